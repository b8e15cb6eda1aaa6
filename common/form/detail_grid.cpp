/*
 * Fills the three-column detail grids from a row of the main table. DecodeValue and
 * InsertSeparators rewrite the value cell in place, so they have to run again after each
 * ShowRecordValues, and only once per copy.
 */
#include "common/form/detail_grid.h"

#include "common/text_utils.h"

namespace quiralto {

void PrepareLayoutGrid(StringGrid& grid, std::vector<int> widths) {
    grid.SetColCount(3);
    grid.SetRowCount(1);
    grid.SetFixedRows(1);
    grid.SetRowCells(0, std::vector<std::string>{"#", "Nome", "Valor"});
    grid.SetColWidths(std::move(widths));
}

void ShowRecordValues(StringGrid& detail, const StringGrid& table, int row, int fieldOffset) {
    // With offset 0, detail row 0 is the title row and is skipped; with offset 1 it is a field's
    // line and gets field 1.
    for (int k = fieldOffset > 0 ? 0 : 1; k < detail.RowCount(); ++k)
        detail.SetCell(kValueColumn, k, table.Cell(k + fieldOffset, row));
}

void FollowField(StringGrid& detail, int field, int fieldOffset) {
    const int row = field - fieldOffset;
    // Columns past the record's fields have no line in its layout.
    if (field >= 1 && row >= 0 && row < detail.RowCount()) detail.SetRow(row);
}

std::string LayoutCellHint(const StringGrid& grid, int col, int row) {
    if ((col != 1 && col != 2) || row < 0 || row >= grid.RowCount()) return {};
    return grid.CellText(col, row);
}

void DecodeValue(StringGrid& detail, int row, std::span<const CodeLabel> codes, std::string_view unknown) {
    const int value = IntOr(detail.Cell(kValueColumn, row));
    std::string_view label = unknown;
    // The loop runs to the end, so of two entries with the same value the last one wins.
    for (const CodeLabel& code : codes)
        if (code.value == value) label = code.label;
    detail.SetCell(kValueColumn, row, label);
}

void InsertSeparators(StringGrid& detail, int row, std::initializer_list<Insertion> insertions) {
    std::string text(detail.Cell(kValueColumn, row));
    // Later positions count the separators already put in: "31122000" with "/" at 3 and then at 6
    // becomes "31/12/2000".
    for (const Insertion& i : insertions) text = InsertAt(text, i.what, i.position);
    detail.SetCell(kValueColumn, row, text);
}

}  // namespace quiralto
