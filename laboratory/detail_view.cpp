/*
 * Keeps the main grid, the detail grid and the course list in step. Selecting a main-grid row
 * finds its laboratory, fills the detail grid and, for a link, moves the course list; selecting a
 * detail row moves the main grid back to that field. ShownLabRow remembers the laboratory on show
 * for the way back. DetailReady gates both select handlers and starts false, so they do nothing
 * until code outside this class sets it.
 */
#include "laboratory/detail_view.h"

#include "common/form/detail_grid.h"
#include "common/text_utils.h"
#include "laboratory/lab_records.h"

namespace quiralto::laboratory {

namespace {

constexpr unsigned kPaleYellow = 0xFFFF80;
constexpr int kFieldOffset = 1;     // detail row k shows field k + 1
constexpr int kTownDetailRow = 17;  // field 18: the municipality's IBGE code

}  // namespace

DetailView::DetailView(ModuleFrame& frame) : sgParte1(frame.sgParte1), frame_(frame) {
    sgParte1.SetColCount(3);
    sgParte1.SetColWidths({34, 443, 87});
}

void DetailView::sgLabSelectCell(int col, int row) {
    if (!DetailReady) return;
    ShowLabDetail(col, row);
    // Lowered while the course cursor moves, so that a selection event raised meanwhile finds the
    // handlers closed.
    DetailReady = false;
    try {
        const StringGrid& table = frame_.Table;
        if (table.RowCount() > 2 && table.CellIs(1, row, kLinkType)) {
            // The course list follows a link row to its course.
            StringGrid& courses = frame_.EmecCourses;
            const std::string_view code = table.Cell(kFieldName, row);
            for (int r = 1; r < courses.RowCount(); ++r) {
                if (Trim(courses.Cell(0, r)) == code) {
                    courses.SetRow(r);
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro: sgAlunoAtualSelectCell");
        return;
    }
    DetailReady = true;
}

void DetailView::ShowLabDetail(int col, int row) {
    try {
        const StringGrid& table = frame_.Table;
        // The starting value stays for any other record type, and for a link with no laboratory
        // above it: the laboratory already on show remains.
        int labRow = ShownLabRow;
        const std::string_view type = table.Cell(1, row);
        if (type == kLabType) {
            labRow = row;
        } else if (type == kLinkType) {
            for (int r = row; r >= 1; --r) {
                if (table.CellIs(1, r, kLabType)) {
                    labRow = r;
                    break;
                }
            }
        }
        ShowRecordValues(sgParte1, table, labRow, kFieldOffset);
        ShownLabRow = labRow;
        // The refill above has just put the raw code in this row, so the lookup must come after
        // it; the name then replaces the code on display only, not in the table. The test covers a
        // layout with too few rows.
        if (kTownDetailRow < sgParte1.RowCount()) {
            const std::string code = sgParte1.CellText(kValueColumn, kTownDetailRow);
            sgParte1.SetCell(kValueColumn, kTownDetailRow, TownName(Towns, code));
        }
        FollowField(sgParte1, col, kFieldOffset);
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro: AtualizaDados");
    }
}

void DetailView::sgParte1SelectCell(int row) {
    if (!DetailReady) return;
    DetailReady = false;
    // The reverse of the detail mapping: detail row 17 selects column 18 of the laboratory's row.
    frame_.Table.SetCurrent(row + kFieldOffset, ShownLabRow);
    DetailReady = true;
}

std::string DetailView::sgParte1GetCellHint(int col, int row) const { return LayoutCellHint(sgParte1, col, row); }

void DetailView::sgLabValidateEntry(int col, int row, const std::string& text) {
    StringGrid& table = frame_.Table;
    if (table.Cell(col, row) == text) return;
    table.SetCell(col, row, text);
}

std::optional<unsigned> DetailView::sgLabDrawCell(int col, int row) const {
    const StringGrid& table = frame_.Table;
    if (frame_.TableAdjusting || row < table.FixedRows() || col < table.FixedCols()) return std::nullopt;
    if (table.CellIs(1, row, kLabType)) return kPaleYellow;
    return std::nullopt;
}

void DetailView::Clear() {
    ClearLayoutValues(sgParte1);
    // Closes both select handlers until the flag is raised again for a new table.
    DetailReady = false;
}

}  // namespace quiralto::laboratory
