#include "student/block_sort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

// The indexes of the keys in sorted order, equal keys in their first order.
template <typename Key> std::vector<int> StableOrder(const std::vector<Key>& keys, bool ascending) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Key& ka = keys[static_cast<std::size_t>(a)];
        const Key& kb = keys[static_cast<std::size_t>(b)];
        return ascending ? ka < kb : kb < ka;
    });
    return order;
}

}  // namespace

std::string SortKeyText(std::string_view field, KeyForm form) {
    if (form == KeyForm::AsWritten) return std::string(field);
    // Four digits from the third on, then the first two; shorter texts give
    // what they have, an empty field stays empty.
    const std::string_view year = field.substr(std::min<std::size_t>(2, field.size()), 4);
    return std::string(year) + std::string(field.substr(0, 2));
}

void SortStudentBlocks(StringGrid& grid, std::string_view recordType, int field, bool numeric, bool ascending,
                       KeyForm form) {
    const int rows = grid.RowCount();
    std::vector<int> starts;
    for (int r = 1; r < rows; ++r)
        if (grid.CellIs(1, r, "41")) starts.push_back(r);
    if (starts.size() < 2) return;

    // The row after the record 41 is read as its first record 42, whatever it holds.
    const auto keyText = [&](int start) {
        return SortKeyText(grid.Cell(field, recordType == "41" ? start : start + 1), form);
    };
    std::vector<int> order;
    if (numeric) {
        std::vector<std::int32_t> keys(starts.size());
        for (std::size_t b = 0; b < starts.size(); ++b) keys[b] = IntOr(keyText(starts[b]));
        order = StableOrder(keys, ascending);
    } else {
        std::vector<std::string> keys(starts.size());
        for (std::size_t b = 0; b < starts.size(); ++b) keys[b] = keyText(starts[b]);
        order = StableOrder(keys, ascending);
    }

    // Each block runs to the next record 41; the last one to the end of the table.
    std::vector<int> rowsInOrder;
    rowsInOrder.reserve(static_cast<std::size_t>(rows - starts.front()));
    for (int b : order) {
        const auto i = static_cast<std::size_t>(b);
        const int end = i + 1 < starts.size() ? starts[i + 1] : rows;
        for (int r = starts[i]; r < end; ++r) rowsInOrder.push_back(r);
    }
    grid.ReorderRows(starts.front(), rowsInOrder);
}

void SortByMenuItem(StringGrid& grid, const SortMenuItem& item) {
    SortStudentBlocks(grid, item.recordType, item.field, /*numeric=*/true, /*ascending=*/true, item.form);
}

void BlockSort::SortBy(const SortMenuItem& item) {
    StringGrid& grid = frame_.Table;
    {
        // The same records in another order: nothing to ask about on closing.
        const OrderOnly sorting = frame_.ReorderingOnly();
        BusyCursor busy(frame_.ui);
        SortByMenuItem(grid, item);
    }
    // The cursor keeps its row number: show the student now standing there.
    if (grid.RowCount() > 1) frame_.SelectCell(grid.Col(), grid.Row());
}

}  // namespace quiralto::student
