/*
 * Answers repeated look-ups by cell text without walking the whole grid each time. ColumnIndex
 * chains the rows whose hashes fall into the same slot and compares the real text on each look-up.
 * Field4Index combines such an index, for exact matches, with rows grouped by field length, for
 * keys found inside longer fields.
 */
#include "common/form/grid_index.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "common/text_utils.h"

namespace quiralto {

namespace {

std::uint64_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

}  // namespace

// With trimmed set, only the cells are trimmed, so a key passed with blanks around it finds
// nothing.
ColumnIndex::ColumnIndex(const StringGrid& grid, int col, int firstRow, bool trimmed)
    : grid_(grid), col_(col), trimmed_(trimmed) {
    const int rows = grid.RowCount();
    // Twice as many slots as rows keeps the chains short.
    const std::uint64_t slots = std::bit_ceil(static_cast<std::uint64_t>(std::max(rows, 1)) * 2);
    // The slot count is a power of two, so the mask can stand in for a division: 1000 rows give
    // 2048 slots and a mask of 2047.
    mask_ = slots - 1;
    head_.assign(slots, -1);
    next_.assign(static_cast<std::size_t>(std::max(rows, 0)), -1);
    // From the last row up, so each chain lists its rows in row order.
    for (int r = rows - 1; r >= std::max(firstRow, 0); --r) {
        int& slot = head_[HashOf(KeyOf(r)) & mask_];
        // Each row is put in front of the chain built so far, which is why the loop counts down.
        next_[static_cast<std::size_t>(r)] = slot;
        slot = r;
    }
}

std::string_view ColumnIndex::KeyOf(int row) const {
    const std::string_view cell = grid_.Cell(col_, row);
    return trimmed_ ? Trim(cell) : cell;
}

int ColumnIndex::Head(std::string_view key) const { return head_[HashOf(key) & mask_]; }

// Different texts can share a slot, so each row of the chain is compared with the key before it
// counts.
std::vector<int> ColumnIndex::Rows(std::string_view key) const {
    std::vector<int> rows;
    for (int r = Head(key); r >= 0; r = next_[static_cast<std::size_t>(r)])
        if (KeyOf(r) == key) rows.push_back(r);
    return rows;
}

int ColumnIndex::First(std::string_view key) const {
    for (int r = Head(key); r >= 0; r = next_[static_cast<std::size_t>(r)])
        if (KeyOf(r) == key) return r;
    return -1;
}

// Chains run forward only, so the whole chain is walked and the latest match kept.
int ColumnIndex::Last(std::string_view key) const {
    int last = -1;
    for (int r = Head(key); r >= 0; r = next_[static_cast<std::size_t>(r)])
        if (KeyOf(r) == key) last = r;
    return last;
}

Field4Index::Field4Index(const StringGrid& grid) : grid_(grid), exact_(grid, 4, 1, /*trimmed=*/false) {
    for (int r = 1; r < grid.RowCount(); ++r) {
        const std::size_t length = grid.Cell(4, r).size();
        // The list at index n holds the rows whose field has n bytes; lengths that do not occur
        // have empty lists.
        if (length >= rowsByLength_.size()) rowsByLength_.resize(length + 1);
        rowsByLength_[length].push_back(r);
    }
}

// The rows come out grouped by length, not in table order; RowsContaining sorts them afterwards.
std::vector<int> Field4Index::InLongerFields(std::string_view key) const {
    std::vector<int> rows;
    for (std::size_t length = key.size() + 1; length < rowsByLength_.size(); ++length)
        for (int row : rowsByLength_[length])
            if (Contains(grid_.Cell(4, row), key)) rows.push_back(row);
    return rows;
}

std::vector<int> Field4Index::RowsContaining(std::string_view key) const {
    if (key.empty()) return {};
    std::vector<int> rows = exact_.Rows(key);
    std::size_t longer = 0;
    // Fields of the key's own length can match only by being equal, and exact_ has already found
    // those, so the count starts one byte longer.
    for (std::size_t length = key.size() + 1; length < rowsByLength_.size(); ++length)
        longer += rowsByLength_[length].size();
    if (longer == 0) return rows;
    // A few longer fields are tried again for each key; many, once per key.
    constexpr std::size_t kWorthKeeping = 1024;
    std::vector<int> inLonger;
    if (longer < kWorthKeeping) {
        inLonger = InLongerFields(key);
    } else {
        // The answer is kept per key, even when empty, so a repeated key does not scan the longer
        // fields again.
        auto known = inLongerFields_.find(std::string(key));
        if (known == inLongerFields_.end()) known = inLongerFields_.emplace(key, InLongerFields(key)).first;
        inLonger = known->second;
    }
    if (inLonger.empty()) return rows;
    rows.insert(rows.end(), inLonger.begin(), inLonger.end());
    // Exact and longer matches differ in length, so no row appears twice; sorting brings the
    // joined list back to table order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace quiralto
