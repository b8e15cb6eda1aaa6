#include "student/block_sort.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/text_utils.h"
#include "student/student_form.h"

namespace quiralto::student {

std::string SortKeyText(std::string_view field, KeyForm form) {
    if (form == KeyForm::AsWritten) return std::string(field);
    // Four digits from the third on, then the first two; shorter texts give
    // what they have, an empty field stays empty.
    const std::string_view year = field.substr(std::min<std::size_t>(2, field.size()), 4);
    return std::string(year) + std::string(field.substr(0, 2));
}

void SortStudentBlocks(StringGrid& grid, std::string_view recordType, int field, bool numeric, bool ascending,
                       KeyForm form) {
    struct Block {
        int first;
        int end;
        std::int32_t number;
        std::string text;
    };
    const int rows = grid.RowCount();
    std::vector<Block> blocks;
    for (int r = 1; r < rows; ++r) {
        if (!grid.CellIs(1, r, "41")) continue;
        if (!blocks.empty()) blocks.back().end = r;
        // The row after the record 41 is read as its first record 42, whatever it holds.
        const int keyRow = recordType == "41" ? r : r + 1;
        std::string key = SortKeyText(grid.Cell(field, keyRow), form);
        const std::int32_t number = IntOr(key);
        blocks.push_back({r, rows, number, numeric ? std::string() : std::move(key)});
    }
    if (blocks.size() < 2) return;

    std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) {
        if (numeric) return ascending ? a.number < b.number : a.number > b.number;
        return ascending ? a.text < b.text : a.text > b.text;
    });
    const int first = std::min_element(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
                          return a.first < b.first;
                      })->first;
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(rows - first));
    for (const Block& b : blocks)
        for (int r = b.first; r < b.end; ++r) order.push_back(r);
    grid.ReorderRows(first, order);
}

void SortByMenuItem(StringGrid& grid, const SortMenuItem& item) {
    SortStudentBlocks(grid, item.recordType, item.field, /*numeric=*/true, /*ascending=*/true, item.form);
}

void BlockSort::SortBy(const SortMenuItem& item) {
    StringGrid& grid = form_.sgAlunoAtual;
    {
        BusyCursor busy(form_.ui);
        SortByMenuItem(grid, item);
    }
    // The cursor keeps its row number: show the student now standing there.
    if (grid.RowCount() > 1) form_.detail.sgAlunoAtualSelectCell(grid.Col(), grid.Row());
}

}  // namespace quiralto::student
