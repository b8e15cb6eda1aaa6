#include "student/search_tab.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "student/student_form.h"

namespace quiralto::student {

namespace {

// Characters of UTF-8 text (the memo's selection counts characters, not bytes).
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

SearchTab::SearchTab(StudentForm& form) : form_(form) {
    Timer1.OnTimer = [this] { Timer1StartTimer(); };
    MmExtracao.Subscribe([this](const MemoChange& change) {
        if (change.kind == MemoChange::Appended) NormalizeMemoLineEnds(MmExtracao, change.first);
        else if (change.kind != MemoChange::ScrollToEnd) MmExtracaoChange();
    });
}

// ---------------------------------------------------------------- single searches

void SearchTab::BtPesquisarClick() {
    form_.lookup.CurrentStudentRow = 0;
    if (form_.lookup.FindStudentByCpf(EditCpf.Get(), RGO2.Get(), true) == 0)
        form_.ui.ShowMessage("Aluno CPF: " + EditCpf.Get() + " não foi encontrado!");
}

void SearchTab::BtPesquisarNomeClick() {
    StudentLookup& lookup = form_.lookup;
    lookup.CurrentStudentRow = 0;
    if (lookup.FindNextByName(EditNome.Get(), 0) == 0) {
        form_.ui.ShowMessage("Aluno: " + EditNome.Get() + " não foi encontrado!");
        lookup.CurrentStudentRow = 0;
    }
}

void SearchTab::BtPesquisarRAClick() {
    form_.lookup.CurrentStudentRow = 0;
    EditRA.Set(TrimCopy(RemoveAll(EditRA.Get(), '.')));
    if (form_.lookup.FindStudentByRa(EditRA.Get(), RGO2.Get(), true) == 0)
        form_.ui.ShowMessage("RA: " + EditRA.Get() + " não foi encontrado!");
}

void SearchTab::BtPesquisarRAKeyPress() { BtPesquisarRAClick(); }

void SearchTab::BtPesquisarCursoClick() {
    const int operation = RGO2.Get();
    if (operation == OpExtract && !ConfirmExtraction(form_.ui)) return;
    if (operation == OpCopy || operation == OpExtract) {
        CourseWalk(operation);
        return;
    }
    // Each click moves on to the next record of the course; past the last one
    // the next click starts again at the top.
    StudentLookup& lookup = form_.lookup;
    if (lookup.FindNextByCourse(EditCurso.Get(), lookup.CurrentStudentRow) == 0) {
        if (lookup.CurrentStudentRow == 0) form_.ui.ShowMessage("Aluno: " + EditCurso.Get() + " não foi encontrado!");
        lookup.CurrentStudentRow = 0;
    }
}

void SearchTab::CourseWalk(int operation) {
    const std::string key = UpperCase(Trim(RemoveAll(EditCurso.Get(), '|')));
    EditCurso.Set(key);
    StudentLookup& lookup = form_.lookup;
    const StringGrid& g = form_.sgAlunoAtual;
    int count = 0;
    {
        BusyCursor busy(form_.ui);
        StudentLookup::Run run(lookup);
        // Extracted rows stay in the grid until the run ends, so the walk
        // simply goes on after them: no row is skipped and none is seen twice.
        // A record 42 met before any record 41, or after its student was
        // extracted, has no student of its own: nothing left from an earlier
        // search or the next student may be taken for it.
        lookup.CurrentStudentRow = 0;
        for (int row = lookup.NextRow(0); row < g.RowCount(); row = lookup.NextRow(row)) {
            if (g.CellIs(1, row, "41")) {
                lookup.CurrentStudentRow = row;
                continue;
            }
            if (!g.CellIs(1, row, "42") || !ContainsKey(g.Cell(4, row), key) || Trim(g.Cell(7, row)) == "5") continue;
            ++count;
            if (operation == OpCopy) {
                lookup.CopyStudentBlock(MmExtracao);
            } else {
                lookup.ExtractStudent();
                lookup.CurrentStudentRow = 0;
            }
        }
    }
    if (count > 0) form_.ui.CenteredMessage("Total de registros encontrados: " + ToString(count), kAviso, Buttons::Ok);
}

// ---------------------------------------------------------------- edits

void SearchTab::EditCpfEnter(TextProperty& edit) { edit.Set(""); }

void SearchTab::EditNomeEnter() { EditNome.Set(""); }

void SearchTab::EditCpfKeyPress() {
    if (!Trim(EditCpf.Get()).empty()) BtPesquisarClick();
}

void SearchTab::EditNomeKeyPress() {
    if (!Trim(EditNome.Get()).empty()) BtPesquisarNomeClick();
}

// ---------------------------------------------------------------- found-records memo

void SearchTab::MmExtracaoChange() { NormalizeMemoLineEnds(MmExtracao); }

void SearchTab::BrCorrigirMemoClick() {
    MmExtracaoChange();
    MmExtracao.RequestScrollToEnd();
}

void SearchTab::Button1Click() {
    if (form_.ui.CenteredMessage("Deseja apagar todos os dados do editor abaixo!", kAviso, Buttons::YesNo) ==
        Answer::Yes)
        MmExtracao.Clear();
}

void SearchTab::BtSalvarErrosClick() {
    if (MmExtracao.LineCount() <= 1) return;
    const auto path =
        form_.ui.SaveFile({"Savar arquivo como", "Arquivo|*.txt", form_.ErrorsFolder, form_.FoundRecordsFileName});
    if (!path) return;
    form_.ErrorsFolder = FolderOf(*path);
    try {
        WriteLinesAtomically(*path, MmExtracao.Lines());
    } catch (const FileError& e) {
        form_.ui.ShowMessage(e.what());
        return;
    }
    form_.FoundMemoSaved = true;
    form_.FoundRecordsFileName = *path;
    lbErros1.Set(*path);
}

void SearchTab::MmExtracaoKeyUp(bool ctrlC, bool ctrlW) {
    if (ctrlC) {
        const std::string copied = TrimCopy(RemoveAll(form_.ui.ClipboardText(), '|'));
        if (IsInt64(copied) && copied.size() > 10) {
            EditCpf.Set(copied);
            BtPesquisarClick();
        }
    }
    if (ctrlW) BrCorrigirMemoClick();
}

// ---------------------------------------------------------------- double-click search

int SearchTab::PickKey(std::string_view selectedText) {
    SelectedKey = TrimCopy(RemoveAll(Trim(selectedText), '|'));
    form_.ui.ProcessEvents();
    Timer1.Enabled.Set(true);
    return CharacterCount(SelectedKey);
}

int SearchTab::MmExtracaoDblClick(std::string_view selectedText) { return PickKey(selectedText); }

void SearchTab::Timer1StartTimer() {
    Timer1.Enabled.Set(false);
    const std::string key = SelectedKey;
    if (!IsInt64(key)) return;
    StudentLookup& lookup = form_.lookup;
    if (key.size() == 11) {
        EditCpf.Set(key);
        lookup.CurrentStudentRow = 0;
        lookup.FindStudentByCpf(EditCpf.Get(), RGO2.Get(), true);
    } else {
        EditRA.Set(key);
        lookup.FindStudentByRa(key, RGO2.Get(), true);
    }
}

}  // namespace quiralto::student
