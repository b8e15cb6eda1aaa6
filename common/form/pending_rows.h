// Rows of a grid marked for deletion while a run of look-ups lasts: the
// rows stay in place (row numbers held by the run stay valid) and go in one
// pass at the end.
#pragma once

#include <vector>

namespace quiralto {

// Rows marked for deletion while a run lasts. Row numbers "once the marked
// rows are gone" come from a Fenwick tree, built at the first mark.
class PendingRows {
public:
    bool Any() const { return marked_ > 0; }
    bool Marked(int row) const { return row < static_cast<int>(mask_.size()) && mask_[static_cast<std::size_t>(row)]; }
    void Mark(int row, int rowCount);
    void Clear();
    const std::vector<char>& Mask() const { return mask_; }

    // The number the row (or, for a marked row, the row that takes its place) gets.
    int NumberOf(int row) const;
    // The unmarked row that gets `number`; `rowCount` when there is none.
    int RowAt(int number, int rowCount) const;

private:
    std::vector<char> mask_;
    std::vector<int> tree_;  // unmarked rows, 1-based Fenwick tree
    int marked_ = 0;
};

}  // namespace quiralto
