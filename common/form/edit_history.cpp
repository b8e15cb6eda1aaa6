#include "common/form/edit_history.h"

#include <algorithm>
#include <unordered_set>

#include "common/text_utils.h"

namespace quiralto {

namespace {

// The button's caption as a menu item shows it: no accelerator mark, no blanks around.
std::string OperationName(std::string_view caption) {
    std::string name;
    for (char c : caption)
        if (c != '&') name += c;
    name = TrimCopy(name);
    return name.empty() ? std::string(EditHistory::kUnnamedOperation) : name;
}

bool SameLines(const MemoModel::Snapshot& a, const MemoModel::Snapshot& b) { return a == b || (a && b && *a == *b); }

}  // namespace

EditHistory::EditHistory(StringGrid& grid, SavedState& saved, MemoModel* memo)
    : grid_(grid), saved_(saved), memo_(memo) {
    Publish();
}

void EditHistory::Begin(std::string_view operation) {
    if (recording_) return;
    FollowGrid();
    recording_ = true;
    operation_ = OperationName(operation);
    savedAtBegin_ = saved_.TableSaved();
    if (memo_) memoAtBegin_ = memo_->Take();
    grid_.BeginStep();
}

void EditHistory::End() {
    if (!recording_) return;
    recording_ = false;
    const MemoModel::Snapshot memoAfter = memo_ ? memo_->Take() : nullptr;
    const bool memoChanged = memo_ && !SameLines(memoAtBegin_, memoAfter);
    // A step that changed only the memo leaves the grid's state (and its saved flag) as it was.
    const bool gridChanged = grid_.StepChanged();
    if (grid_.EndStep(/*keepUnchanged=*/memoChanged)) {
        Step step;
        step.operation = std::move(operation_);
        step.state = gridChanged ? ++nextState_ : State();
        // A sort the program does not count as a change stays none when undone or redone.
        step.keepsSaved = !gridChanged || (savedAtBegin_ && saved_.TableSaved());
        if (memoChanged) {
            step.memoBefore = std::move(memoAtBegin_);
            step.memoAfter = memoAfter;
        }
        undo_.push_back(std::move(step));
        redo_.clear();
        Trim();
    }
    memoAtBegin_.reset();
    Publish();
}

void EditHistory::Reset() {
    grid_.ClearHistory();
    undo_.clear();
    redo_.clear();
    recording_ = false;
    memoAtBegin_.reset();
    baseState_ = savedState_ = ++nextState_;
    Publish();
}

void EditHistory::MarkSaved() {
    savedState_ = State();
    saved_.SetTableSaved(true);
}

bool EditHistory::Undo() {
    FollowGrid();
    if (recording_ || undo_.empty() || !grid_.Undo()) return false;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    Moved(redo_.back(), /*undone=*/true);
    return true;
}

bool EditHistory::Redo() {
    FollowGrid();
    if (recording_ || redo_.empty() || !grid_.Redo()) return false;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    Moved(undo_.back(), /*undone=*/false);
    return true;
}

void EditHistory::Moved(const Step& step, bool undone) {
    if (memo_ && step.memoBefore) {
        const MemoModel::Snapshot& from = undone ? step.memoAfter : step.memoBefore;
        const MemoModel::Snapshot& to = undone ? step.memoBefore : step.memoAfter;
        // Lines the officer typed after the step stay: the memo is not the step's any more.
        if (SameLines(memo_->Take(), from)) memo_->Restore(to);
    }
    // The memo's saved state follows its lines by itself.
    saved_.SetTableSaved(AtSavedState());
    Publish();
}

bool EditHistory::AtSavedState() const {
    // The states in order: the oldest kept, then after each step that can be
    // undone, then after each that can be redone.
    std::vector<const Step*> path;
    for (const Step& step : undo_) path.push_back(&step);
    for (auto it = redo_.rbegin(); it != redo_.rend(); ++it) path.push_back(&*it);
    const auto stateAt = [&](std::size_t i) { return i == 0 ? baseState_ : path[i - 1]->state; };
    std::size_t saved = 0;
    while (saved <= path.size() && stateAt(saved) != savedState_) ++saved;
    if (saved > path.size()) return false;
    // Between the saved state and this one only steps the program left saved.
    const std::size_t now = undo_.size();
    for (std::size_t i = std::min(now, saved); i < std::max(now, saved); ++i)
        if (!path[i]->keepsSaved) return false;
    return true;
}

std::size_t EditHistory::Budget() const { return std::max(grid_.TableBytes(), kMinimumBudget); }

std::size_t EditHistory::MemoBytes() const {
    // Snapshots are shared (one step's memo after is often the next one's
    // before) and the memo on show costs the history nothing.
    std::unordered_set<const void*> counted{memo_ ? memo_->Take().get() : nullptr};
    std::size_t bytes = 0;
    const auto count = [&](const MemoModel::Snapshot& lines) {
        if (!lines || !counted.insert(lines.get()).second) return;
        for (const std::string& line : *lines) bytes += sizeof(std::string) + line.capacity();
    };
    for (const Step& step : undo_) {
        count(step.memoBefore);
        count(step.memoAfter);
    }
    for (const Step& step : redo_) {
        count(step.memoBefore);
        count(step.memoAfter);
    }
    return bytes;
}

void EditHistory::Trim() {
    std::size_t used = grid_.HistoryBytes() + MemoBytes();
    const bool tooMany = undo_.size() > static_cast<std::size_t>(kMaxSteps);
    if (!tooMany && used <= kMinimumBudget) return;
    const std::size_t budget = Budget();
    bool dropped = false;
    // The last step always stays: it is the one the officer most wants back.
    while (undo_.size() > 1 && (undo_.size() > static_cast<std::size_t>(kMaxSteps) || used > budget)) {
        grid_.DropOldestStep();
        if (savedState_ == baseState_ && undo_.front().keepsSaved) savedState_ = undo_.front().state;
        baseState_ = undo_.front().state;
        undo_.pop_front();
        used = grid_.HistoryBytes() + MemoBytes();
        dropped = true;
    }
    if (dropped) {
        Note.Set("");
        Note.Set(std::string(kDroppedNote));
    }
}

void EditHistory::FollowGrid() {
    if (grid_.UndoSteps() == UndoSteps() && grid_.RedoSteps() == RedoSteps()) return;
    // A change outside a step: the steps no longer lead to this table.
    grid_.ClearHistory();
    undo_.clear();
    redo_.clear();
    baseState_ = ++nextState_;
    Publish();
}

void EditHistory::Publish() {
    CanUndo.Set(!undo_.empty());
    CanRedo.Set(!redo_.empty());
    UndoCaption.Set(undo_.empty() ? "Desfazer" : "Desfazer " + undo_.back().operation);
    RedoCaption.Set(redo_.empty() ? "Refazer" : "Refazer " + redo_.back().operation);
}

}  // namespace quiralto
