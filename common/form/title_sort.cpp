#include "common/form/title_sort.h"

namespace quiralto {

void TitleSort::Click(StringGrid& grid, int col, Compare compare) {
    if (col < 0 || col >= grid.ColCount()) return;
    descending_ = col == col_ && !descending_;
    col_ = col;
    const bool descending = descending_;
    grid.SortRows(grid.FixedRows(), [&grid, col, compare, descending](int a, int b) {
        const int order = compare(grid.Cell(col, a), grid.Cell(col, b));
        return descending ? order > 0 : order < 0;
    });
}

}  // namespace quiralto
