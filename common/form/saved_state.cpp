#include "common/form/saved_state.h"

namespace quiralto {

bool SavedState::MemoSaved() const {
    if (!memo_) return true;
    if (!memoSaved_) return false;
    if (memo_->LineCount() <= 1) return true;
    const MemoModel::Snapshot now = memo_->Take();
    // The same lines shared, or the same lines again (an undo, a paste of what was there).
    return now == memoMark_ || (memoMark_ && *now == *memoMark_);
}

void SavedState::SetTableSaved(bool saved) {
    tableSaved_ = saved;
    tableMark_ = table_.ChangeCount();
}

void SavedState::MarkMemoSaved() {
    memoSaved_ = true;
    memoMark_ = memo_ ? memo_->Take() : nullptr;
}

}  // namespace quiralto
