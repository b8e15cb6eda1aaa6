/*
 * Runs the single searches by CPF, name, RA and course, plus the delayed search of a
 * double-clicked word, and looks after the memo of found records. The finding is left to the
 * StudentLookup; RGO2 says whether a hit is just shown, copied to the memo or extracted.
 * CurrentStudentRow in the lookup links the searches: a new search sets it to 0, while repeated
 * course clicks continue from it. Lookup results of 0 mean not found.
 */
#include "student/search_tab.h"

#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

SearchTab::SearchTab(ModuleFrame& frame, StudentLookup& lookup)
    : MmExtracao(frame.FoundMemo),
      lbErros1(frame.FoundLabel),
      EditCpf(lookup.EditCpf),
      RGO2(lookup.RGO2),
      Timer1(lookup.Timer1),
      SelectedKey(lookup.SelectedKey),
      frame_(frame),
      lookup_(lookup) {
    Timer1.OnTimer = [this] { Timer1StartTimer(); };
    MmExtracao.Subscribe([this](const MemoChange& change) {
        // Appended text is tidied from its first new position on, other changes over the whole
        // memo. ScrollToEnd is left out, as it brings no text to tidy.
        if (change.kind == MemoChange::Appended) NormalizeMemoLineEnds(MmExtracao, change.first);
        else if (change.kind != MemoChange::ScrollToEnd) MmExtracaoChange();
    });
}

// ---------------------------------------------------------------- single searches

void SearchTab::BtPesquisarClick() { lookup_.SearchCpf(); }

void SearchTab::BtPesquisarNomeClick() {
    lookup_.CurrentStudentRow = 0;
    if (lookup_.FindNextByName(EditNome.Get(), 0) == 0) {
        frame_.ui.ShowMessage("Aluno: " + EditNome.Get() + " não foi encontrado!");
        lookup_.CurrentStudentRow = 0;
    }
}

void SearchTab::BtPesquisarRAClick() {
    lookup_.CurrentStudentRow = 0;
    // The cleaned value is written back, so the edit, the search and the message agree: " 12.345 "
    // becomes "12345".
    EditRA.Set(TrimCopy(RemoveAll(EditRA.Get(), '.')));
    if (lookup_.FindStudentByRa(EditRA.Get(), RGO2.Get(), true) == 0)
        frame_.ui.ShowMessage("RA: " + EditRA.Get() + " não foi encontrado!");
}

void SearchTab::BtPesquisarRAKeyPress() { BtPesquisarRAClick(); }

void SearchTab::BtPesquisarCursoClick() {
    const int operation = RGO2.Get();
    // Asked before anything is touched, so a refusal leaves the grid, the memo and the edit as
    // they were.
    if (operation == OpExtract && !ConfirmExtraction(frame_.ui)) return;
    if (operation == OpCopy || operation == OpExtract) {
        CourseWalk(operation);
        return;
    }
    // Each click moves on to the next record of the course; past the last one
    // the next click starts again at the top.
    if (lookup_.FindNextByCourse(EditCurso.Get(), lookup_.CurrentStudentRow) == 0) {
        // A miss with the row at 0 means that nothing was found from the top. With a row left from
        // an earlier hit, the return to the top is silent.
        if (lookup_.CurrentStudentRow == 0) frame_.ui.ShowMessage("Aluno: " + EditCurso.Get() + " não foi encontrado!");
        lookup_.CurrentStudentRow = 0;
    }
}

void SearchTab::CourseWalk(int operation) {
    // Bars go first, so blanks beside them are trimmed too: "| abc |" becomes "ABC". The result
    // also replaces the text in the edit.
    const std::string key = UpperCase(Trim(RemoveAll(EditCurso.Get(), '|')));
    EditCurso.Set(key);
    const StringGrid& g = frame_.Table;
    int count = 0;
    {
        BusyCursor busy(frame_.ui);
        // Stays alive for the whole walk and ends with the block, before the closing message.
        StudentLookup::Run run(lookup_);
        // Extracted rows stay in the grid until the run ends, so the walk
        // simply goes on after them: no row is skipped and none is seen twice.
        // A record 42 met before any record 41, or after its student was
        // extracted, has no student of its own: nothing left from an earlier
        // search or the next student may be taken for it.
        lookup_.CurrentStudentRow = 0;
        for (int row = lookup_.NextRow(0); row < g.RowCount(); row = lookup_.NextRow(row)) {
            if (g.CellIs(1, row, "41")) {
                lookup_.CurrentStudentRow = row;
                continue;
            }
            // A record 42 counts when column 4 contains the key and column 7 is not "5". Counting
            // is by record: two matches under one student add 2.
            if (!g.CellIs(1, row, "42") || !ContainsKey(g.Cell(4, row), key) || Trim(g.Cell(7, row)) == "5") continue;
            ++count;
            if (operation == OpCopy) {
                lookup_.CopyStudentBlock(MmExtracao);
            } else {
                lookup_.ExtractStudent();
                // Forgets the extracted student, so a further record 42 of the same block cannot
                // refer to that row again.
                lookup_.CurrentStudentRow = 0;
            }
        }
    }
    // Shown after the block, so the busy cursor is gone while the dialog waits.
    if (count > 0) frame_.ui.CenteredMessage("Total de registros encontrados: " + ToString(count), kAviso, Buttons::Ok);
}

// ---------------------------------------------------------------- edits

void SearchTab::EditCpfEnter(TextProperty& edit) { edit.Set(""); }

void SearchTab::EditNomeEnter() { EditNome.Set(""); }

void SearchTab::EditCpfKeyPress() {
    // A blank edit starts no search.
    if (!Trim(EditCpf.Get()).empty()) BtPesquisarClick();
}

void SearchTab::EditNomeKeyPress() {
    if (!Trim(EditNome.Get()).empty()) BtPesquisarNomeClick();
}

// ---------------------------------------------------------------- found-records memo

void SearchTab::MmExtracaoChange() { NormalizeMemoLineEnds(MmExtracao); }

void SearchTab::BrCorrigirMemoClick() { frame_.RepairFoundMemo(); }

void SearchTab::Button1Click() {
    if (frame_.ui.CenteredMessage("Deseja apagar todos os dados do editor abaixo!", kAviso, Buttons::YesNo) ==
        Answer::Yes)
        MmExtracao.Clear();
}

void SearchTab::BtSalvarErrosClick() { frame_.SaveFoundRecords(); }

void SearchTab::MmExtracaoKeyUp(bool ctrlC, bool ctrlW) {
    if (ctrlC) {
        const std::string copied = TrimCopy(RemoveAll(frame_.ui.ClipboardText(), '|'));
        // Copied text starts a search if it is a whole number of more than 10 characters:
        // "|12345678901|" passes with 11, while a ten-digit number is ignored. Other text stays on
        // the clipboard without effect here.
        if (IsInt64(copied) && copied.size() > 10) {
            EditCpf.Set(copied);
            BtPesquisarClick();
        }
    }
    if (ctrlW) BrCorrigirMemoClick();
}

// ---------------------------------------------------------------- double-click search

int SearchTab::MmExtracaoDblClick(std::string_view selectedText) { return lookup_.PickKey(selectedText); }

void SearchTab::Timer1StartTimer() {
    // Switched off first, so one double-click gives one search and the early return below leaves
    // no timer running.
    Timer1.Enabled.Set(false);
    const std::string key = SelectedKey;
    if (!IsInt64(key)) return;
    // Eleven characters are taken as a CPF, any other length as an RA. Both branches pass the
    // operation chosen at this moment, not at the double-click.
    if (key.size() == 11) {
        EditCpf.Set(key);
        lookup_.CurrentStudentRow = 0;
        lookup_.FindStudentByCpf(EditCpf.Get(), RGO2.Get(), true);
    } else {
        EditRA.Set(key);
        lookup_.FindStudentByRa(key, RGO2.Get(), true);
    }
}

}  // namespace quiralto::student
