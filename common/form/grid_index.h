// Look-ups into a grid that a tool repeats for every student or every export
// row: built once per run, each answer the same as a walk over the rows.
//
// The indexes keep hashes and row numbers, not texts: cells of other columns
// may change while they are in use (a row is re-encoded when any cell of it
// changes). The indexed column itself must not change, nor rows move.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

// Rows by the text of one column (trimmed or as written).
class ColumnIndex {
public:
    ColumnIndex(const StringGrid& grid, int col, int firstRow, bool trimmed);

    // Rows whose cell equals the key, in row order.
    std::vector<int> Rows(std::string_view key) const;
    // The first and the last of them; -1 when none.
    int First(std::string_view key) const;
    int Last(std::string_view key) const;

private:
    std::string_view KeyOf(int row) const;
    // The first row of the key's chain; rows of one chain are in row order.
    int Head(std::string_view key) const;

    const StringGrid& grid_;
    int col_;
    bool trimmed_;
    std::uint64_t mask_ = 0;
    std::vector<int> head_;  // per hash slot, the first row; -1 for none
    std::vector<int> next_;  // per row, the next row of its slot; -1 at the end
};

// The rows of a RecordTable whose field 4 (the CPF of a student or a
// teacher) contains a key, any record type,
// in table order: the matches of FindStudentByCpf. A field longer than the
// key can hold it anywhere, so those rows are tried one by one; in a
// well-formed file (eleven-digit CPFs, shorter course codes) there are none.
// When many fields are longer than a key (a placeholder CPF such as "0"),
// each key is tried against them once.
class Field4Index {
public:
    explicit Field4Index(const StringGrid& grid);

    std::vector<int> RowsContaining(std::string_view key) const;  // none for an empty key

private:
    std::vector<int> InLongerFields(std::string_view key) const;

    const StringGrid& grid_;
    ColumnIndex exact_;
    std::vector<std::vector<int>> rowsByLength_;  // rows by the length of their field 4, each in row order
    mutable std::unordered_map<std::string, std::vector<int>> inLongerFields_;  // by key
};

}  // namespace quiralto
