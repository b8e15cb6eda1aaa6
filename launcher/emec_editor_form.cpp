#include "launcher/emec_editor_form.h"

#include <vector>

#include "common/emec_course_list.h"
#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/text_utils.h"

namespace quiralto::launcher {

namespace {

bool RowIsEmpty(const StringGrid& grid, int row) {
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (!grid.Cell(c, row).empty()) return false;
    }
    return true;
}

// Deletes, below the title row, every row the test picks, in one pass.
template <typename Test> void DeleteDataRowsWhere(StringGrid& grid, Test test) {
    std::vector<char> remove(static_cast<std::size_t>(grid.RowCount()), 0);
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) remove[static_cast<std::size_t>(r)] = test(r);
    grid.DeleteRowsWhere(remove);
}

// Writes the grade and year of every indicator line into the columns
// `gradeCol` and `gradeCol + 1` of the course row `rowsUp` rows above it.
// A line too near the top would write into the title row: it is left alone.
void MoveIndicators(StringGrid& grid, std::string_view label, int rowsUp, int gradeCol) {
    for (int r = grid.RowCount() - 1; r - rowsUp >= grid.FixedRows(); --r) {
        if (auto indicator = ParseIndicatorLine(label, grid.Cell(0, r))) {
            grid.SetCell(gradeCol, r - rowsUp, indicator->grade);
            grid.SetCell(gradeCol + 1, r - rowsUp, indicator->year);
        }
    }
}

}  // namespace

std::optional<Indicator> ParseIndicatorLine(std::string_view label, std::string_view text) {
    if (!Contains(text, label) || Contains(text, "-")) return std::nullopt;
    return Indicator{TrimCopy(TextBetween(text, ':', '(')), TrimCopy(TextBetween(text, '(', ')'))};
}

EmecEditorForm::EmecEditorForm(UiPort& ui, SharedSettings& shared, const CampusTable& campi)
    : SGMec(kEmecColumns, 1, 0, 1), ui_(ui), shared_(shared), campi_(campi) {
    SGMec.SetColWidths({70, 110, 90, 240, 220, 100, 100, 50, 50, 50, 50});
    saved_.SetTableSaved(true);
}

void EmecEditorForm::ShowCount() { StatusBar1.Set("Cursos: " + std::to_string(SGMec.RowCount() - SGMec.FixedRows())); }

bool EmecEditorForm::LoadList(const std::string& path) {
    try {
        LoadEmecCourseList(SGMec, path);
    } catch (const FileError& e) {
        ui_.ShowMessage(e.what());
        return false;
    }
    // Another list: nothing of the last one to undo.
    History.Reset();
    saved_.SetTableSaved(true);
    sortCol_ = -1;
    ShowCount();
    return true;
}

void EmecEditorForm::FormShow() {
    const std::string path = EmecListPath(shared_);
    if (!shared_.EmecFileName.empty() && FileExists(path)) LoadList(path);
    ShowCount();
}

bool EmecEditorForm::FormCloseQuery() {
    if (Saved()) return true;
    switch (ui_.CenteredMessage("Deseja salvar os dados atuais antes de sair?", "AVISO", Buttons::YesNoCancel)) {
        case Answer::Yes: return SaveList();
        case Answer::No: return true;
        default: return false;
    }
}

void EmecEditorForm::Button1Click() {
    // Another list takes this one's place: its changes are saved or given up first.
    if (!Saved()) {
        switch (ui_.CenteredMessage(kUnsavedQuestion, "AVISO", Buttons::YesNoCancel)) {
            case Answer::Yes:
                if (!SaveList()) return;
                break;
            case Answer::No: break;
            default: return;
        }
    }
    const auto path = ui_.OpenFile({"", std::string(kEmecFilter), shared_.EmecFolder, ""});
    if (!path || !LoadList(*path)) return;
    shared_.EmecFolder = FolderOf(*path);
    shared_.EmecFileName = FileNameOf(*path);
}

void EmecEditorForm::Button2Click() { SaveList(); }

bool EmecEditorForm::SaveList() {
    const auto path = ui_.SaveFile({"", std::string(kEmecFilter), shared_.EmecFolder, shared_.EmecFileName});
    if (!path) return false;
    try {
        SaveGridAsCsv(SGMec, *path);
    } catch (const FileError& e) {
        ui_.ShowMessage(e.what());
        return false;
    }
    shared_.EmecFolder = FolderOf(*path);
    shared_.EmecFileName = FileNameOf(*path);
    History.MarkSaved();
    return true;
}

void EmecEditorForm::Button3Click() {
    const std::string text = ui_.ClipboardText();
    if (!Contains(text, "Código")) {
        ui_.CenteredMessage(kNotEmecMessage, "Erro", Buttons::Ok);
        Button4Enabled.Set(false);
        return;
    }
    try {
        // Built apart and swapped in whole: the list on show stays as it was if anything fails.
        StringGrid pasted(kEmecColumns, 0, 0, 0);
        pasted.SetColWidths(SGMec.ColWidths());
        PasteTabText(pasted, text, 0, /*titleRow=*/false, ui_);
        // Every row counts here, the first too: a copy that starts with an
        // empty line still gets the page's header line as its title row.
        DeleteDataRowsWhere(pasted, [&](int r) { return RowIsEmpty(pasted, r); });
        if (pasted.RowCount() == 0) pasted.SetRowCount(1);
        pasted.SetCell(7, 0, "CPC");
        pasted.SetCell(8, 0, "Ano");
        pasted.SetCell(9, 0, "Enade");
        pasted.SetCell(10, 0, "Ano");
        pasted.SetFixedRows(1);
        SGMec.SwapContents(pasted);
    } catch (const std::exception&) {
        ui_.ShowMessage("Conteúdo imcompatível!");
        return;
    }
    Button4Enabled.Set(true);
    sortCol_ = -1;
    ShowCount();
}

void EmecEditorForm::Button4Click() {
    if (!Button4Enabled.Get()) return;
    GridUpdate update(SGMec);
    // A list read from an older file may be narrower than the pasted table.
    if (SGMec.ColCount() < kEmecColumns) SGMec.SetColCount(kEmecColumns);
    const int first = SGMec.FixedRows();
    for (int r = first; r < SGMec.RowCount(); ++r) {
        if (Contains(SGMec.Cell(2, r), "A Distância")) SGMec.SetCell(2, r, "EAD");
    }
    MoveIndicators(SGMec, "CPC", 1, 7);
    MoveIndicators(SGMec, "ENADE:", 2, 9);
    DeleteDataRowsWhere(SGMec, [&](int r) {
        const std::string_view code = SGMec.Cell(0, r);
        return Contains(code, "CPC") || Contains(code, "ENADE");
    });
    for (int r = first; r < SGMec.RowCount(); ++r) {
        if (Contains(SGMec.Cell(7, r), "CC: -")) SGMec.SetCell(7, r, "");
        SGMec.SetCell(4, r, CampusName(campi_, SGMec.Cell(4, r)));
    }
    DeleteDataRowsWhere(SGMec, [&](int r) { return RowIsEmpty(SGMec, r); });
    ShowCount();
}

void EmecEditorForm::Button6Click() {
    const int row = SGMec.Row();
    if (row < SGMec.FixedRows() || row >= SGMec.RowCount()) return;
    if (ui_.CenteredMessage("Apagar a linha selecionada?", "Aviso", Buttons::YesNo) != Answer::Yes) return;
    SGMec.DeleteRow(row);
    ShowCount();
}

void EmecEditorForm::SGMecCtrlV() {
    Button3Click();
    Button4Click();
}

void EmecEditorForm::SGMecCellEdited(int col, int row, std::string_view text) {
    if (SGMec.Cell(col, row) == text) return;
    SGMec.SetCell(col, row, text);
}

void EmecEditorForm::Undo() {
    if (!History.Undo()) return;
    sortCol_ = -1;
    ShowCount();
}

void EmecEditorForm::Redo() {
    if (!History.Redo()) return;
    sortCol_ = -1;
    ShowCount();
}

void EmecEditorForm::SGMecTitleClick(int col) {
    sortDescending_ = col == sortCol_ && !sortDescending_;
    sortCol_ = col;
    const bool descending = sortDescending_;
    SGMec.SortRows(SGMec.FixedRows(), [this, col, descending](int a, int b) {
        const int order = CompareIgnoreCase(SGMec.Cell(col, a), SGMec.Cell(col, b));
        return descending ? order > 0 : order < 0;
    });
}

}  // namespace quiralto::launcher
