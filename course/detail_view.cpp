#include "course/detail_view.h"

#include "common/form/detail_grid.h"
#include "common/layout_table.h"
#include "common/text_utils.h"

namespace quiralto::course {

namespace {

constexpr CodeLabel kSituation[] = {{1, "1-Curso extinto"},
                                    {2, "2-Curso novo"},
                                    {3, "3-Curso representado por outro código de curso"},
                                    {4, "4-Curso ativo sem demanda"}};

// Fields 7 to 38: eight fields for each shift, morning, afternoon, evening and full-time.
struct ShiftColour {
    int first;
    int last;
    unsigned colour;
};
constexpr ShiftColour kShiftColours[] = {
    {7, 14, 0xC0DCC0},   // 192, 220, 192
    {15, 22, 0xADD8E6},  // 173, 216, 230
    {23, 30, 0x6495ED},  // 100, 149, 237
    {31, 38, 0x00FF00},  // 0, 255, 0
};

}  // namespace

DetailView::DetailView(ModuleFrame& frame, CourseLookup& lookup)
    : sgParte1(frame.sgParte1), frame_(frame), lookup_(lookup) {
    PrepareLayoutGrid(sgParte1, {34, 443, 87});
}

// ---------------------------------------------------------------- selection

void DetailView::sgCursoSelectCell(int col, int row) {
    if (frame_.CurrentFileName.empty()) return;
    ShowCourseDetail(row);
    DetailReady = false;
    try {
        const StringGrid& table = frame_.Table;
        if (table.RowCount() > 2 && table.CellIs(1, row, "21")) FollowField(sgParte1, col);
        DetailReady = true;
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro: sgCursoSelectCell");
    }
}

void DetailView::ShowCourseDetail(int row) {
    const StringGrid& table = frame_.Table;
    if (frame_.TableAdjusting || table.RowCount() <= 1 || !table.CellIs(1, 1, "21")) return;
    try {
        int courseRow = ShownCourseRow;
        if (table.CellIs(1, row, "21")) courseRow = row;
        // The row on show went with a removed or shorter table: nothing to show.
        if (courseRow < 1 || courseRow >= table.RowCount()) return;
        // Fields past the layout's lines have no line to be shown in.
        ShowRecordValues(sgParte1, table, courseRow);
        ShownCourseRow = courseRow;
        DecodeCourseValues();
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro: AtualizaDados");
    }
}

void DetailView::DecodeCourseValues() {
    DecodeValue(sgParte1, 4, kSituation, "");
    LbCurso.Set(lookup_.CourseLabel(sgParte1.Cell(kValueColumn, 2)));
}

void DetailView::sgParte1SelectCell(int row) {
    if (!DetailReady || ShownCourseRow < 1 || row < 1) return;
    StringGrid& table = frame_.Table;
    if (ShownCourseRow >= table.RowCount()) return;
    table.SetCurrent(row, ShownCourseRow);
    // Moving the cursor from here is not a click: the main grid's handler runs as after one.
    sgCursoSelectCell(table.Col(), table.Row());
}

std::string DetailView::sgParte1GetCellHint(int col, int row) const {
    if (col < 0 || col >= sgParte1.ColCount() || row < 0 || row >= sgParte1.RowCount()) return {};
    return sgParte1.CellText(col, row);
}

std::optional<unsigned> DetailView::sgParte1DrawCell(int /*col*/, int row) const {
    if (row < sgParte1.FixedRows() || row == sgParte1.Row()) return std::nullopt;
    for (const ShiftColour& block : kShiftColours)
        if (row >= block.first && row <= block.last) return block.colour;
    return std::nullopt;
}

// ---------------------------------------------------------------- editing

void DetailView::sgCursoValidateEntry(int col, int row, const std::string& text) {
    StringGrid& table = frame_.Table;
    if (table.Cell(col, row) == text) return;
    table.SetCell(col, row, text);
    // The detail shows the course as it now stands.
    if (row == ShownCourseRow) ShowCourseDetail(row);
}

void DetailView::Clear() {
    ClearLayoutValues(sgParte1);
    DetailReady = false;
    ShownCourseRow = 0;
    LbCurso.Set("");
    lookup_.PNAvisoVisible.Set(false);
}

}  // namespace quiralto::course
