// The detail grids of every module: a layout grid ("#", "Nome", "Valor")
// whose value column shows the record under the main grid's cursor, with
// codes decoded and numbers given their separators, following the field the
// cursor stands on.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

// The value column of a detail grid.
inline constexpr int kValueColumn = 2;

// An empty layout grid: three columns with the titles "#", "Nome", "Valor"
// in its one fixed row, and the given column widths.
void PrepareLayoutGrid(StringGrid& grid, std::vector<int> widths);

// The record at `row` of the table into the value column: detail row k gets
// field k + fieldOffset (the laboratory's layout has no title row: offset 1).
void ShowRecordValues(StringGrid& detail, const StringGrid& table, int row, int fieldOffset = 0);

// The detail grid follows the main grid's cursor: its current row becomes the
// line of `field`, when the layout has one.
void FollowField(StringGrid& detail, int field, int fieldOffset = 0);

// The hint of a detail cell: the text of columns 1 and 2, nothing elsewhere.
std::string LayoutCellHint(const StringGrid& grid, int col, int row);

// A code and its label ("1-Branca").
struct CodeLabel {
    int value;
    std::string_view label;
};
// The value read as a whole number (anything else counts as 0) is shown with
// its label; a code not in the list shows `unknown`.
void DecodeValue(StringGrid& detail, int row, std::span<const CodeLabel> codes, std::string_view unknown);

// Separators put into a value ("123.456.789-01", "31/12/2000").
struct Insertion {
    std::string_view what;
    std::size_t position;  // from 1, in the text as it is at that moment
};
void InsertSeparators(StringGrid& detail, int row, std::initializer_list<Insertion> insertions);

}  // namespace quiralto
