#include "common/form/title_sort.h"

#include <algorithm>
#include <numeric>

#include "common/text_utils.h"

namespace quiralto {

void TitleSort::Click(StringGrid& grid, int col, Compare compare, StringGrid* alongside) {
    if (col < 0 || col >= grid.ColCount()) return;
    descending_ = col == col_ && !descending_;
    col_ = col;
    const int first = grid.FixedRows();
    if (first >= grid.RowCount()) return;
    std::vector<int> order(static_cast<std::size_t>(grid.RowCount() - first));
    std::iota(order.begin(), order.end(), first);
    const bool descending = descending_;
    std::stable_sort(order.begin(), order.end(), [&grid, col, compare, descending](int a, int b) {
        const int o = compare(grid.Cell(col, a), grid.Cell(col, b));
        return descending ? o > 0 : o < 0;
    });
    grid.ReorderRows(first, order);
    if (!alongside) return;
    if (alongside->RowCount() < grid.RowCount()) alongside->SetRowCount(grid.RowCount());
    alongside->ReorderRows(first, order);
}

int CompareNumbersThenText(std::string_view a, std::string_view b) {
    const auto na = ParseInt32(a);
    const auto nb = ParseInt32(b);
    const std::int64_t va = na.value_or(0);
    const std::int64_t vb = nb.value_or(0);
    if (va != vb) return va < vb ? -1 : 1;
    if (na.has_value() != nb.has_value()) return na ? -1 : 1;
    return na ? 0 : CompareIgnoreCase(a, b);
}

}  // namespace quiralto
