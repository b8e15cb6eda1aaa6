// Whether a program's table (and its found-records memo) hold only what was
// last read or written. A change is unsaved because it is a change: any
// change to the table, and any line of the memo that differs from what was
// read or written, makes them unsaved without a word from the code that made
// it. Only the program's frame says "saved": after an open, a save, a clear,
// and an undo or redo that comes back to the state last written.
#pragma once

#include <cstdint>

#include "common/memo_model.h"
#include "common/string_grid.h"

namespace quiralto {

class SavedState {
public:
    // The memo may be null (a program without a found-records memo). The
    // table starts unsaved, as a window before it is shown; an empty memo
    // holds nothing to lose, and one filled before any mark is unsaved.
    explicit SavedState(const StringGrid& table, const MemoModel* memo = nullptr) : table_(table), memo_(memo) {}
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    bool TableSaved() const { return tableSaved_ && table_.ChangeCount() == tableMark_; }
    // A memo changed to one line at most holds nothing to keep (no record under its header).
    bool MemoSaved() const;
    bool AllSaved() const { return TableSaved() && MemoSaved(); }

    // The table as it stands is the one last read or written (or not).
    void SetTableSaved(bool saved);
    // The memo's lines as they stand are the ones last read or written.
    void MarkMemoSaved();
    void MarkMemoUnsaved() { memoSaved_ = false; }
    void MarkAllSaved() {
        SetTableSaved(true);
        MarkMemoSaved();
    }

private:
    const StringGrid& table_;
    const MemoModel* memo_;
    bool tableSaved_ = false;
    std::uint64_t tableMark_ = 0;
    bool memoSaved_ = true;
    MemoModel::Snapshot memoMark_;
};

// An operation that only reorders the table (a sort) leaves it saved when it
// was: closing after it asks nothing.
class OrderOnly {
public:
    explicit OrderOnly(SavedState& state) : state_(state), wasSaved_(state.TableSaved()) {}
    ~OrderOnly() {
        if (wasSaved_) state_.SetTableSaved(true);
    }
    OrderOnly(const OrderOnly&) = delete;
    OrderOnly& operator=(const OrderOnly&) = delete;

private:
    SavedState& state_;
    bool wasSaved_;
};

}  // namespace quiralto
