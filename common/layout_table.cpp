/*
 * Reads layout files into a grid of its own, prepares that grid fully and only then swaps it with
 * the caller's, so an exception on the way leaves the caller's grid alone.
 */
#include "common/layout_table.h"

#include "common/delimited_reader.h"

namespace quiralto {

namespace {

StringGrid ReadGrid(const std::string& path) {
    StringGrid grid(3, 0);
    DelimitedReader reader(path, ',', SideFileOptions());
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) grid.AppendRow(fields);
    if (grid.RowCount() == 0) throw FileError("O arquivo de leiaute " + path + " está vazio.");
    return grid;
}

}  // namespace

void LoadLayoutTable(StringGrid& grid, const std::string& path, bool insertTitleRow) {
    StringGrid loaded = ReadGrid(path);
    if (insertTitleRow) {
        loaded.InsertRow(0);
        loaded.SetRowCells(0, std::vector<std::string>{"#", "Nome", "Valor"});
    }
    loaded.SetFixedRows(1);
    loaded.SetFixedCols(0);
    loaded.SetColWidthsLike(grid);
    // The current cell is on the first data row, or on row 0 when there is none.
    loaded.SetCurrent(0, loaded.RowCount() > 1 ? 1 : 0);
    grid.SwapContents(loaded);
}

// Counts every line of the file, which equals LayoutFieldCount of a grid loaded with an inserted
// title row.
int ReadLayoutFieldCount(const std::string& path) { return ReadGrid(path).RowCount(); }

void ClearLayoutValues(StringGrid& grid) {
    if (grid.ColCount() <= 2) return;
    GridUpdate update(grid);
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) grid.SetCell(2, r, "");
}

}  // namespace quiralto
