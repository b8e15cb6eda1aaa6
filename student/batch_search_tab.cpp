/*
 * Runs the keys listed in the memo through the shared StudentLookup and writes the marked lines
 * back into the same memo. Both searches reset the current student and NotFoundKeys, disable the
 * panel, tidy the list, look up its lines inside a StudentLookup::Run while ShowProgress updates
 * the labels, and end in Conclude. The operation is read from RGO once before the loop, so one run
 * applies the same operation throughout.
 */
#include "student/batch_search_tab.h"

#include <algorithm>

#include "common/cpf.h"
#include "common/form/batch_list.h"
#include "common/form/long_run.h"
#include "common/form/memo_tools.h"
#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

// RGO is declared before lookup_ and so is initialized first; it must bind through the parameter,
// not through the member.
BatchSearchTab::BatchSearchTab(ModuleFrame& frame, StudentLookup& lookup)
    : RGO(lookup.RGO), frame_(frame), lookup_(lookup) {
    MmBucaLote.Subscribe([this](const MemoChange&) { MmBucaLoteChange(); });
}

void BatchSearchTab::ShowProgress(ProgressLabel& progress, std::size_t done, int notFound) {
    frame_.ui.ProcessEvents();
    progress.Show(static_cast<std::int64_t>(done));
    LbCasos.Set("Não localizados: " + ToString(notFound));
}

void BatchSearchTab::Conclude(Outcome& outcome, int operation, std::string_view messageEnd) {
    if (CBLimpar.Get()) DropFoundLines(outcome.lines);
    MmBucaLote.SetLines(outcome.lines);
    const bool moved = operation != OpLocate && outcome.found > 0;
    frame_.ui.ShowMessage("Concluído! Total Pesquisado: " + ToString(MmBucaLote.LineCount()) + "\r" +
                          "Econtrados: " + ToString(outcome.found) + (moved ? " - Veja na outra abra." : "") + "\r" +
                          "Não encontrados: " + ToString(outcome.notFound) + std::string(messageEnd));
    if (moved) frame_.PageIndex.Set(TabBusca);
}

void BatchSearchTab::BtPesquisarCPFClick() {
    lookup_.CurrentStudentRow = 0;
    NotFoundKeys.clear();
    DisabledPanel panel(Panel1Enabled);
    Outcome outcome{SortedWithoutRepeats(MmBucaLote.Lines())};
    // The tidied list goes back before the question below, so answering No still leaves it sorted
    // and without repeats.
    MmBucaLote.SetLines(outcome.lines);
    const int operation = RGO.Get();
    if (operation == OpExtract && !ConfirmExtraction(frame_.ui)) return;
    {
        // This scope ends the run and the busy cursor before Conclude opens its message.
        BusyCursor busy(frame_.ui);
        StudentLookup::Run run(lookup_);
        std::vector<std::string>& lines = outcome.lines;
        ProgressLabel progress(LbProcessado, static_cast<std::int64_t>(lines.size()));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string key = CpfListKey(BatchKey(lines[i]));
            // A key of ten characters or fewer is not searched: its line stays as it was and adds
            // to neither count, though the progress still moves on.
            if (key.size() > 10) {
                if (lookup_.BatchFindCpf(key, operation) > 0) {
                    lines[i] = key + "\t" + "  OK";
                    ++outcome.found;
                } else {
                    ++outcome.notFound;
                    NotFoundKeys.push_back(key);
                }
            }
            ShowProgress(progress, i + 1, outcome.notFound);
        }
    }
    Conclude(outcome, operation, "");
}

void BatchSearchTab::BtPesquisarRA2Click() {
    lookup_.CurrentStudentRow = 0;
    NotFoundKeys.clear();
    DisabledPanel panel(Panel1Enabled);
    const int operation = RGO.Get();
    // Asked before the memo is touched, so a No leaves the list as it was pasted.
    if (operation == OpExtract && !ConfirmExtraction(frame_.ui)) return;
    // Lines whose key is not a whole number leave the list here, so each line that remains ends up
    // either found or not found.
    Outcome outcome;
    // An RA is a whole number; a line left marked by an earlier run keeps its RA first.
    std::copy_if(MmBucaLote.Lines().begin(), MmBucaLote.Lines().end(), std::back_inserter(outcome.lines),
                 [](const std::string& line) { return IsInt64(BatchKey(line)); });
    outcome.lines = SortedWithoutRepeats(std::move(outcome.lines));
    MmBucaLote.SetLines(outcome.lines);
    std::string notFoundList;
    {
        BusyCursor busy(frame_.ui);
        StudentLookup::Run run(lookup_);
        std::vector<std::string>& lines = outcome.lines;
        ProgressLabel progress(LbProcessado, static_cast<std::int64_t>(lines.size()));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string key = BatchKey(lines[i]);
            // The CPF is read before the operation: once the block is
            // extracted, its row holds the next student.
            const int row = lookup_.BatchFindRa(key, OpLocate);
            if (row > 0) {
                // The RA stays in front of the tab, with the CPF and the mark after it, so
                // BatchKey can read the same RA again in a later run.
                lines[i] = key + "\t" + frame_.Table.CellText(4, row) + "  OK";
                ++outcome.found;
                lookup_.Apply(operation);
            } else {
                ++outcome.notFound;
                NotFoundKeys.push_back(key);
                notFoundList += key + "\r\n";
            }
            ShowProgress(progress, i + 1, outcome.notFound);
        }
    }
    frame_.ui.SetClipboardText(notFoundList);
    Conclude(outcome, operation, " copiados para o clipboard!");
}

void BatchSearchTab::CBLimparChange() {
    if (!CBLimpar.Get()) return;
    std::vector<std::string> lines = MmBucaLote.Lines();
    DropFoundLines(lines);
    // Nothing was dropped when the counts agree, and the memo is then not rewritten, which spares
    // a needless change notice.
    if (static_cast<int>(lines.size()) != MmBucaLote.LineCount()) MmBucaLote.SetLines(std::move(lines));
}

void BatchSearchTab::MmBucaLoteChange() { LbRegLote.Set("Registros: " + ToString(MmBucaLote.LineCount())); }

int BatchSearchTab::MmBucaLoteDblClick(std::string_view selectedText) { return lookup_.PickKey(selectedText); }

void BatchSearchTab::MmBucaLoteKeyUp(bool ctrlW) {
    if (ctrlW) NormalizeMemoLineEnds(MmBucaLote);
}

}  // namespace quiralto::student
