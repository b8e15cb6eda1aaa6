/*
 * Keeps the two layout grids in step with the cursor of the main grid, in both directions.
 * Selecting a main-grid row fills the teacher grid and, for a link row, the link grid, then moves
 * to the matching field. Selecting a field in a layout grid moves the main cursor to that column
 * and runs the same handler again. The lookup object holds the current teacher and link rows, and
 * DetailReady decides whether layout selections are acted on.
 */
#include "teacher/detail_view.h"

#include "common/emec_course_list.h"
#include "common/form/detail_grid.h"
#include "common/form/module_frame.h"
#include "common/layout_table.h"
#include "teacher/teacher_lookup.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

namespace {

constexpr unsigned kPaleYellow = 0xFFFF80;

std::string CellHint(const StringGrid& grid, int col, int row) {
    if (row < 0 || row >= grid.RowCount()) return {};
    return grid.CellText(col, row);
}

}  // namespace

DetailView::DetailView(ModuleFrame& frame, TeacherLookup& lookup)
    : sgParte1(frame.sgParte1), SgParte2(frame.SgParte2), frame_(frame), lookup_(lookup) {
    // The teacher's decoded values are long ("4-Afastado por outros motivos"): a wide value column.
    PrepareLayoutGrid(sgParte1, {24, 150, 150});
    PrepareLayoutGrid(SgParte2, {25, 150, 85});
}

void DetailView::sgDocenteAtualSelectCell(int col, int row) {
    if (frame_.CurrentFileName.empty()) return;
    ShowRecordDetail(row);
    // While this is false SelectField returns at once, so a layout selection raised by FollowField
    // cannot move the main grid again. After an exception it stays false until a later main-grid
    // selection succeeds.
    DetailReady = false;
    try {
        const StringGrid& table = frame_.Table;
        if (table.RowCount() > 2) {
            if (IsTeacherRow(table, row)) FollowField(sgParte1, col);
            else if (IsLinkRow(table, row)) FollowField(SgParte2, col);
        }
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro: sgAlunoAtualSelectCell");
        return;
    }
    DetailReady = true;
}

void DetailView::ShowRecordDetail(int row) {
    const StringGrid& table = frame_.Table;
    if (!IsTeacherRow(table, 1)) return;
    // A failure leaves what was already shown; the officer simply picks again.
    try {
        // Starts from the rows already on show, so a row that is neither teacher nor link shows
        // the earlier teacher again.
        int teacherRow = lookup_.CurrentTeacherRow;
        int linkRow = lookup_.CurrentLinkRow;
        if (IsTeacherRow(table, row)) {
            teacherRow = row;
            // A link row of 0 makes SelectField ignore selections in the link grid until a link is
            // picked.
            linkRow = 0;
            for (int k = 1; k <= 2 && k < SgParte2.RowCount(); ++k) SgParte2.SetCell(kValueColumn, k, "");
        } else if (IsLinkRow(table, row)) {
            // The course list follows the link's course.
            FindEmecCourse(frame_.EmecCourses, table.Cell(kLinkCourseField, row));
            linkRow = row;
            ShowRecordValues(SgParte2, table, row);
            // The owner of a link is the nearest teacher row above it: with teachers in rows 2 and
            // 5, a link in row 7 belongs to row 5.
            for (int r = row; r >= 1; --r) {
                if (IsTeacherRow(table, r)) {
                    teacherRow = r;
                    break;
                }
            }
        }
        // Rejects 0, when no teacher has been chosen yet, and a remembered row past the end of a
        // table that has since become shorter.
        if (teacherRow < 1 || teacherRow >= table.RowCount()) return;
        ShowRecordValues(sgParte1, table, teacherRow);
        // Stored only once the teacher's values are in the grid, so an exception before this point
        // keeps the earlier pair.
        lookup_.CurrentTeacherRow = teacherRow;
        lookup_.CurrentLinkRow = linkRow;
        LbDocente.Set("Docente: " + table.CellText(FieldName, teacherRow) + " (" + table.CellText(FieldCpf, teacherRow) +
                      ")");
        // Works from the grid alone, so ShowRecordValues must have filled in the values first.
        DecodeTeacherDetail(sgParte1);
    } catch (const std::exception&) {
    }
}

void DetailView::SelectField(int recordRow, int field) {
    StringGrid& table = frame_.Table;
    if (!DetailReady || recordRow < 1 || recordRow >= table.RowCount() || field < 1) return;
    // The row number in a layout grid is the column number in the main grid. Fields past the last
    // column stop there: field 40 in a table of 32 columns selects column 31.
    table.SetCurrent(std::min(field, table.ColCount() - 1), recordRow);
    // Moving the cursor from here is not a click: the main grid's handler runs as after one.
    sgDocenteAtualSelectCell(table.Col(), table.Row());
}

void DetailView::sgParte1SelectCell(int row) { SelectField(lookup_.CurrentTeacherRow, row); }
void DetailView::SgParte2SelectCell(int row) { SelectField(lookup_.CurrentLinkRow, row); }

std::string DetailView::sgParte1GetCellHint(int col, int row) const { return CellHint(sgParte1, col, row); }
std::string DetailView::SgParte2GetCellHint(int col, int row) const { return CellHint(SgParte2, col, row); }

std::optional<unsigned> DetailView::sgDocenteAtualDrawCell(int col, int row) const {
    const StringGrid& table = frame_.Table;
    // The current row gets no colour from here, even when it holds a teacher.
    if (frame_.TableAdjusting || row < table.FixedRows() || col < table.FixedCols() || row == table.Row())
        return std::nullopt;
    if (IsTeacherRow(table, row)) return kPaleYellow;
    return std::nullopt;
}

void DetailView::sgDocenteAtualValidateEntry(int col, int row, const std::string& text) {
    StringGrid& table = frame_.Table;
    if (table.Cell(col, row) == text) return;
    table.SetCell(col, row, text);
}

void DetailView::Clear() {
    ClearLayoutValues(sgParte1);
    ClearLayoutValues(SgParte2);
    LbDocente.Set("");
    // The remembered rows in the lookup object are not reset here; this flag keeps layout
    // selections from using them.
    DetailReady = false;
}

}  // namespace quiralto::teacher
