/*
 * Finds the rows of a grid column that hold a given text without scanning the column for each
 * search. ColumnIndex keeps pairs of hash and row, sorted, and compares the cell itself before it
 * reports a row. Field4Index adds a list by length to find texts that contain the key. Both are
 * filled once, when constructed, so a later change to the column calls for a new index.
 */
#include "student/grid_index.h"

#include <algorithm>
#include <functional>

#include "common/text_utils.h"

namespace quiralto::student {

namespace {

std::uint64_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

ColumnIndex::ColumnIndex(const StringGrid& grid, int col, int firstRow, bool trimmed)
    : grid_(grid), col_(col), trimmed_(trimmed) {
    entries_.reserve(static_cast<std::size_t>(std::max(0, grid.RowCount() - firstRow)));
    for (int r = std::max(firstRow, 0); r < grid.RowCount(); ++r) {
        const std::string_view cell = grid.Cell(col, r);
        entries_.emplace_back(HashOf(trimmed ? Trim(cell) : cell), r);
    }
    std::sort(entries_.begin(), entries_.end());
}

// Different texts can share a hash, so the cell decides. The key is not trimmed: in a trimmed
// index the cell " 12 " is found by "12" but not by " 12".
bool ColumnIndex::Matches(int row, std::string_view key) const {
    const std::string_view cell = grid_.Cell(col_, row);
    return (trimmed_ ? Trim(cell) : cell) == key;
}

auto ColumnIndex::Range(std::string_view key) const
    -> std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator> {
    const std::uint64_t h = HashOf(key);
    // Indexed rows start at 0, so row -1 sorts before every entry with this hash and the search
    // lands on the lowest row.
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), Entry{h, -1});
    auto last = first;
    while (last != entries_.end() && last->first == h) ++last;
    return {first, last};
}

std::vector<int> ColumnIndex::Rows(std::string_view key) const {
    std::vector<int> rows;
    const auto [first, last] = Range(key);
    for (auto it = first; it != last; ++it)
        if (Matches(it->second, key)) rows.push_back(it->second);
    return rows;
}

int ColumnIndex::First(std::string_view key) const {
    const auto [first, last] = Range(key);
    for (auto it = first; it != last; ++it)
        if (Matches(it->second, key)) return it->second;
    return -1;
}

int ColumnIndex::Last(std::string_view key) const {
    const auto [first, last] = Range(key);
    // Entries of one hash are in row order, so the first match from the end is the highest row.
    for (auto it = last; it != first;) {
        --it;
        if (Matches(it->second, key)) return it->second;
    }
    return -1;
}

Field4Index::Field4Index(const StringGrid& grid) : grid_(grid), exact_(grid, 4, 1, /*trimmed=*/false) {
    for (int r = 1; r < grid.RowCount(); ++r) byLength_.emplace_back(static_cast<int>(grid.Cell(4, r).size()), r);
    std::sort(byLength_.begin(), byLength_.end(), std::greater<>());
}

std::vector<int> Field4Index::RowsContaining(std::string_view key) const {
    // An empty key would be contained in every cell.
    if (key.empty()) return {};
    std::vector<int> rows = exact_.Rows(key);
    const std::size_t exactCount = rows.size();
    for (const auto& [length, row] : byLength_) {
        // Lengths run downwards: for a key of 11 characters, cells of 14 and 12 are tested and the
        // first of 11 ends the loop, as exact matches are already in.
        if (static_cast<std::size_t>(length) <= key.size()) break;
        if (Contains(grid_.Cell(4, row), key)) rows.push_back(row);
    }
    // The longer cells were added in order of length; exact matches alone are already in row
    // order.
    if (rows.size() > exactCount) std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace quiralto::student
