// Several cells of one grid row changed and the row written back once: a
// row is re-encoded whenever a cell of it changes, so a tool that sets many
// fields of a million records edits each record in one go.
#pragma once

#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

class RowEdit {
public:
    RowEdit(StringGrid& grid, int row) : grid_(grid), row_(row) { grid.RowCells(row, cells_); }

    std::string_view Get(int col) const {
        const auto c = static_cast<std::size_t>(col);
        return c < cells_.size() ? cells_[c] : std::string_view{};
    }
    // The text must stay alive until Commit(); the column must exist in the grid.
    void Set(int col, std::string_view text) {
        const auto c = static_cast<std::size_t>(col);
        if (c >= cells_.size()) {
            if (text.empty()) return;
            cells_.resize(c + 1);
        }
        if (cells_[c] == text) return;
        cells_[c] = text;
        changed_ = true;
    }
    // Writes the row when a cell changed; true when it did.
    bool Commit() {
        if (changed_) grid_.SetRowCells(row_, cells_);
        return changed_;
    }

private:
    StringGrid& grid_;
    int row_;
    std::vector<std::string_view> cells_;
    bool changed_ = false;
};

}  // namespace quiralto
