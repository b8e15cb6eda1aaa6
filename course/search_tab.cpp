#include "course/search_tab.h"

#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto::course {

SearchTab::SearchTab(ModuleFrame& frame, BlockFinder& finder, CourseLookup& lookup)
    : MmErros(frame.FoundMemo), lbErros(frame.FoundLabel), frame_(frame), finder_(finder), lookup_(lookup) {}

// ---------------------------------------------------------------- code search

void SearchTab::BtPesquisarCodigoClick() {
    const std::string typed = EditNome.Get();
    if (Trim(typed).empty()) return;
    // Codes are digits; a pasted field keeps no bar and no blank.
    const std::string key = AsciiUpperCase(Trim(RemoveAll(typed, '|')));
    const int row = finder_.FindNextFrom(Cursor, 2, key, KeyMatch::Contains);
    if (row != 0) {
        FoundRow = row;
    } else if (SearchHits > 0) {
        // The end of a series of hits: the next click starts again from the top.
        SearchHits = 0;
    } else {
        frame_.ui.ShowMessage("Curso: " + typed + " não encontrado!");
    }
    if (SearchPos >= frame_.Table.RowCount() - 1) {
        SearchPos = 0;
        EditNome.Set("");
    }
}

void SearchTab::EditNomeEditingDone() {
    SearchPos = 0;
    SearchHits = 0;
}

void SearchTab::Forget() {
    FoundRow = 0;
    SearchPos = 0;
    SearchHits = 0;
}

// ---------------------------------------------------------------- copy and extraction

void SearchTab::AppendFoundRecord() {
    if (FoundRow == 0) return;
    const std::string header = frame_.HeaderLine();
    if (!MmErros.Contains(header)) MmErros.Append(header);
    MmErros.Append(frame_.RecordLine(FoundRow));
    lookup_.SelectRow(1);
}

void SearchTab::CopiarAlunoClick() {
    if (FoundRow != 0 && FoundRow < frame_.Table.RowCount()) {
        AppendFoundRecord();
        EditNome.Set("");
    }
    FoundRow = 0;
}

void SearchTab::ExtrairAlunoClick() {
    StringGrid& table = frame_.Table;
    try {
        if (FoundRow != 0 && FoundRow < table.RowCount()) {
            AppendFoundRecord();
            EditNome.Set("");
            table.DeleteRow(FoundRow);
            // The course after the one taken out moved up into its row: the
            // next search of the series starts there.
            if (SearchPos >= FoundRow) SearchPos = FoundRow - 1;
            lookup_.SelectRow(1);
        }
        frame_.UpdateCounts();
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro ao remover linha " + std::to_string(FoundRow));
    }
    FoundRow = 0;
}

// ---------------------------------------------------------------- the memo

void SearchTab::BrCorrigirMemoClick() { frame_.RepairFoundMemo(); }

void SearchTab::BtClipboardErrosClick() { frame_.PasteFoundRecords(); }

bool SearchTab::SaveMemo() {
    const auto path = frame_.ui.SaveFile(
        {std::string(frame_.profile.saveTitle), std::string(frame_.profile.saveMask), frame_.MigrationFolder, ""});
    return path && frame_.WriteFoundMemo(*path);
}

}  // namespace quiralto::course
