/*
 * Marks rows for deletion and translates row numbers between the grid as it stands and the grid
 * once the marked rows are gone. The first mark sizes the mask and the tree, so later marks must
 * come with the same row count until Clear().
 */
#include "common/form/pending_rows.h"

#include <algorithm>

namespace quiralto {

void PendingRows::Mark(int row, int rowCount) {
    if (row < 0 || row >= rowCount) return;
    if (tree_.empty()) {
        mask_.assign(static_cast<std::size_t>(rowCount), 0);
        tree_.assign(static_cast<std::size_t>(rowCount) + 1, 0);
        // Every row unmarked: each node counts the rows it covers.
        for (int i = 1; i <= rowCount; ++i) tree_[static_cast<std::size_t>(i)] = i & -i;
    }
    // A second decrement for the same row would count it as gone twice.
    if (mask_[static_cast<std::size_t>(row)]) return;
    mask_[static_cast<std::size_t>(row)] = 1;
    ++marked_;
    for (int i = row + 1; i < static_cast<int>(tree_.size()); i += i & -i) --tree_[static_cast<std::size_t>(i)];
}

void PendingRows::Clear() {
    mask_.clear();
    tree_.clear();
    marked_ = 0;
}

int PendingRows::NumberOf(int row) const {
    if (marked_ == 0 || row <= 0) return row;
    const int size = static_cast<int>(tree_.size()) - 1;
    const int covered = std::min(row, size);
    // Rows past the tree were never marked, so they count in full.
    int unmarked = row - covered;
    for (int i = covered; i > 0; i -= i & -i) unmarked += tree_[static_cast<std::size_t>(i)];
    return unmarked;
}

int PendingRows::RowAt(int number, int rowCount) const {
    if (number < 0) return -1;
    if (marked_ == 0) return std::min(number, rowCount);
    // The smallest row whose count of unmarked rows up to it reaches number + 1.
    const int size = static_cast<int>(tree_.size()) - 1;
    int step = 1;
    while (step * 2 <= size) step *= 2;
    // With 5 rows and row 1 marked, number 1 gives target 2: step 4 is refused (3 rows), step 2
    // taken (1 row), step 1 refused, so row 2.
    int pos = 0;
    int target = number + 1;
    for (; step > 0; step /= 2) {
        const int next = pos + step;
        if (next <= size && tree_[static_cast<std::size_t>(next)] < target) {
            pos = next;
            target -= tree_[static_cast<std::size_t>(next)];
        }
    }
    return pos < size ? pos : rowCount;
}

}  // namespace quiralto
