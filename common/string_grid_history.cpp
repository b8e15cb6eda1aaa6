// The undo history of a StringGrid: recording the changes of a step, taking
// a step back and making it again.
#include <algorithm>

#include "common/string_grid.h"
#include "common/string_grid_parts.h"

namespace quiralto {

// ---------------------------------------------------------------- steps

void StringGrid::Step::ForEachRef(const std::function<void(RowRef&)>& f) {
    // Walks the blobs the step holds right now, whichever side of the swap they come from: after
    // an undo these are the rows that a redo puts back. History::Release and CountBytes both rely
    // on it, so a new place for rows in Step must be added here too.
    for (Replaced& r : replaced) f(r.ref);
    for (Op& op : ops) {
        for (RowRef& ref : op.rows) f(ref);
    }
}

// Starts the sum afresh, so it may be called again. EndStep, Undo and Redo each call it once the
// ops have settled, because applying an op can change which blobs the step holds. Blobs count by
// their reserved capacity, not by the bytes in use.
void StringGrid::Step::CountBytes() {
    bytes = sizeof(Step) + replaced.capacity() * sizeof(Replaced) + ops.capacity() * sizeof(Op);
    for (const Op& op : ops) {
        bytes += op.rows.capacity() * sizeof(RowRef) + op.indexes.capacity() * sizeof(int);
        if (op.shape) bytes += sizeof(Shape) + op.shape->colWidths.capacity() * sizeof(int);
    }
    ForEachRef([this](RowRef& ref) { bytes += ref.capacity; });
}

// Applying an op swaps the table and the op's copy: the same call takes it
// back and makes it again, except for the direction of a run of replaced
// rows (a row may be replaced twice in one) and of a reordering.
void StringGrid::History::Apply(StringGrid& g, Step& step, Step::Op& op, bool forwards) {
    // The ops hold plain row indexes, so they fit only the table state they were recorded against.
    // Undo must go through them last to first and Redo first to last.
    std::vector<RowRef>& rows = g.rows_;
    switch (op.kind) {
        case Step::Kind::Replace: {
            const auto first = step.replaced.begin() + op.at;
            const auto swap = [&rows](Step::Replaced& r) { std::swap(rows[static_cast<std::size_t>(r.row)], r.ref); };
            // A row changed from A to B to C leaves the entries A, B and the table at C.
            // Backwards, the second swap is done first: the table goes to B, then A, and the
            // entries become B, C. Forwards from there it goes to B, then C. The wrong direction
            // would leave the row at a middle value.
            if (forwards) std::for_each(first, first + op.count, swap);
            else std::for_each(std::make_reverse_iterator(first + op.count), std::make_reverse_iterator(first), swap);
            break;
        }
        case Step::Kind::Splice: {
            const auto at = rows.begin() + op.at;
            // The rows are copied out before the erase. For three rows inserted at 5, `count` is 3
            // and `rows` empty; undoing takes the three out and leaves `count` 0 with three held
            // rows, which is what the next call needs to put them back.
            std::vector<RowRef> taken(at, at + op.count);
            rows.erase(at, at + op.count);
            // The erase has made `at` invalid, so the position is worked out again from begin().
            rows.insert(rows.begin() + op.at, op.rows.begin(), op.rows.end());
            op.count = static_cast<int>(op.rows.size());
            op.rows = std::move(taken);
            break;
        }
        case Step::Kind::Scatter: {
            if (op.applied) {
                // Back in at their places in the fuller table.
                std::vector<RowRef> merged(rows.size() + op.rows.size());
                std::size_t from = 0, back = 0;
                // Counts positions of the fuller table. With indexes 1 and 3, table A C and held
                // rows B D, the result is A B C D. It works only because the indexes ascend.
                for (std::size_t i = 0; i < merged.size(); ++i) {
                    if (back < op.indexes.size() && op.indexes[back] == static_cast<int>(i))
                        merged[i] = op.rows[back++];
                    else merged[i] = rows[from++];
                }
                rows = std::move(merged);
                op.rows.clear();
                // clear() alone keeps the capacity, which CountBytes would go on counting for this
                // op.
                op.rows.shrink_to_fit();
            } else {
                std::size_t kept = 0, out = 0;
                op.rows.reserve(op.indexes.size());
                // Takes the listed rows out and closes the gaps in the same pass. `kept` never
                // runs ahead of `i`, so no row is overwritten before it was read.
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    if (out < op.indexes.size() && op.indexes[out] == static_cast<int>(i)) {
                        op.rows.push_back(rows[i]);
                        ++out;
                    } else {
                        rows[kept++] = rows[i];
                    }
                }
                rows.resize(kept);
            }
            op.applied = !op.applied;
            break;
        }
        case Step::Kind::Reorder: {
            std::vector<RowRef> moved(op.indexes.size());
            const std::size_t first = static_cast<std::size_t>(op.at);
            if (op.applied) {
                // The indexes are positions in the whole table, hence the subtraction. With `at` 1
                // and indexes 3, 1, 2, rows A B C became C A B; here C goes back to slot 2, A to 0
                // and B to 1.
                for (std::size_t i = 0; i < moved.size(); ++i) moved[op.indexes[i] - first] = rows[first + i];
            } else {
                for (std::size_t i = 0; i < moved.size(); ++i) moved[i] = rows[static_cast<std::size_t>(op.indexes[i])];
            }
            std::copy(moved.begin(), moved.end(), rows.begin() + op.at);
            op.applied = !op.applied;
            break;
        }
        // Only the rows are swapped here; the shape that belongs to them is swapped by the case
        // below.
        case Step::Kind::Whole: std::swap(rows, op.rows); [[fallthrough]];
        case Step::Kind::Shape: {
            // The present shape is taken before ApplyShape overwrites it, as it is what the
            // opposite direction will need.
            Shape now = g.CurrentShape();
            g.ApplyShape(*op.shape);
            *op.shape = std::move(now);
            break;
        }
    }
}

void StringGrid::History::Release(StringGrid& g, Step& step) {
    step.ForEachRef([&g](RowRef& ref) { g.Release(ref); });
}

// Recorders call it before they touch the table. Without a step being recorded the old steps must
// go, since their row indexes would no longer fit the changed table.
StringGrid::Step* StringGrid::ChangeStarts() {
    ++changes_;
    if (recording_) return recording_;
    if (history_ && (!history_->undo.empty() || !history_->redo.empty())) ClearHistory();
    return nullptr;
}

StringGrid::Shape StringGrid::CurrentShape() const {
    return Shape{colCount_, fixedCols_, fixedRows_, rowNumbering_, colWidths_, defaultColWidth_};
}

// Keeps the current column inside the new width, or at 0 when there are no columns. The current
// row is left to the callers, which know when the rows are in place.
void StringGrid::ApplyShape(const Shape& shape) {
    colCount_ = shape.colCount;
    fixedCols_ = shape.fixedCols;
    fixedRows_ = shape.fixedRows;
    rowNumbering_ = shape.rowNumbering;
    colWidths_ = shape.colWidths;
    defaultColWidth_ = shape.defaultColWidth;
    col_ = std::clamp(col_, 0, std::max(0, colCount_ - 1));
}

// Must run before the sizes are changed: it stores the shape as it stands at the call.
void StringGrid::RecordShape() {
    if (Step* step = ChangeStarts())
        step->ops.emplace_back(Step::Kind::Shape).shape = std::make_unique<Shape>(CurrentShape());
}

void StringGrid::RecordInserted(int at, int count) {
    Step* step = ChangeStarts();
    if (!step) return;
    // Only the last op is looked at, so any other change in between starts a new splice. One row
    // at 10 followed by one at 11 becomes a single splice of two rows at 10.
    Step::Op* last = step->ops.empty() ? nullptr : &step->ops.back();
    // Rows appended one by one are one change.
    if (last && last->kind == Step::Kind::Splice && last->rows.empty() && last->at + last->count == at)
        last->count += count;
    else step->ops.emplace_back(Step::Kind::Splice, at, count);
}

// Needs a step being recorded, for the new op takes over the old rows and shape. Both are saved
// before the new ones are put in, and the row is clamped last, when the new row count is known.
void StringGrid::ReplaceWhole(std::vector<RowRef> rows, const Shape& shape) {
    Step* step = ChangeStarts();
    Step::Op& whole = step->ops.emplace_back(Step::Kind::Whole);
    whole.rows = std::move(rows_);
    whole.shape = std::make_unique<Shape>(CurrentShape());
    rows_ = std::move(rows);
    ApplyShape(shape);
    row_ = std::clamp(row_, 0, std::max(0, RowCount() - 1));
}

void StringGrid::ForEachStep(const std::function<void(Step&)>& f) {
    if (!history_) return;
    for (Step& step : history_->undo) f(step);
    for (Step& step : history_->redo) f(step);
    if (history_->recording) f(*history_->recording);
}

// ---------------------------------------------------------------- the public side

void StringGrid::BeginStep() {
    // The history is created by the first step, so the other methods must cope with a null
    // `history_`.
    if (!history_) history_ = std::make_unique<History>();
    if (recording_) {
        // An inner step joins the outer one; only the depth is counted, and the matching EndStep
        // takes it down again.
        ++history_->depth;
        return;
    }
    history_->recording = std::make_unique<Step>();
    recording_ = history_->recording.get();
    recording_->colBefore = col_;
    recording_->rowBefore = row_;
    recording_->mark = arena_->Now();
}

bool StringGrid::EndStep(bool keepUnchanged) {
    if (!recording_) return false;
    if (history_->depth > 0) {
        --history_->depth;
        return false;
    }
    // The step is taken out of the history first, so that on each path below the grid is no longer
    // recording.
    std::unique_ptr<Step> step = std::move(history_->recording);
    recording_ = nullptr;
    // A step without changes leaves the undone steps in place: the table is still the one they
    // fit.
    if (step->ops.empty() && !keepUnchanged) return false;
    step->colAfter = col_;
    step->rowAfter = row_;
    step->CountBytes();
    // The undone steps were made for a table that the new step has changed. Their blobs must be
    // released before the list is cleared, as the references are lost with it.
    for (Step& undone : history_->redo) History::Release(*this, undone);
    history_->redo.clear();
    history_->undo.push_back(std::move(*step));
    MaybeCompact();
    return true;
}

bool StringGrid::StepChanged() const { return recording_ && !recording_->ops.empty(); }

int StringGrid::UndoSteps() const { return history_ ? static_cast<int>(history_->undo.size()) : 0; }

int StringGrid::RedoSteps() const { return history_ ? static_cast<int>(history_->redo.size()) : 0; }

bool StringGrid::Undo() {
    // Refused during a recording, since the step being recorded holds indexes of the present
    // table.
    if (recording_ || UndoSteps() == 0) return false;
    // The count goes up here as well instead of returning to its earlier value, so that an undo is
    // seen as a change.
    ++changes_;
    Step step = std::move(history_->undo.back());
    history_->undo.pop_back();
    for (auto op = step.ops.rbegin(); op != step.ops.rend(); ++op) History::Apply(*this, step, *op, false);
    col_ = std::clamp(step.colBefore, 0, std::max(0, colCount_ - 1));
    row_ = std::clamp(step.rowBefore, 0, std::max(0, RowCount() - 1));
    step.CountBytes();
    // The step undone last lies at the back of `redo`, where Redo takes it first.
    history_->redo.push_back(std::move(step));
    NotifyResetAndCurrent();
    return true;
}

bool StringGrid::Redo() {
    if (recording_ || RedoSteps() == 0) return false;
    ++changes_;
    Step step = std::move(history_->redo.back());
    history_->redo.pop_back();
    // Ops run in the order they were recorded, because each one expects the table left by the one
    // before.
    for (Step::Op& op : step.ops) History::Apply(*this, step, op, true);
    col_ = std::clamp(step.colAfter, 0, std::max(0, colCount_ - 1));
    row_ = std::clamp(step.rowAfter, 0, std::max(0, RowCount() - 1));
    step.CountBytes();
    history_->undo.push_back(std::move(step));
    NotifyResetAndCurrent();
    return true;
}

void StringGrid::ClearHistory() {
    if (!history_) return;
    ForEachStep([this](Step& step) { History::Release(*this, step); });
    history_->undo.clear();
    history_->redo.clear();
    history_->recording.reset();
    history_->depth = 0;
    // With the pointer null, an EndStep still to come for the dropped step returns false and does
    // nothing.
    recording_ = nullptr;
    MaybeCompact();
}

void StringGrid::DropOldestStep() {
    if (UndoSteps() == 0) return;
    // The oldest step is undone last, so the newer ones stay usable without it.
    History::Release(*this, history_->undo.front());
    history_->undo.pop_front();
    MaybeCompact();
}

std::size_t StringGrid::HistoryBytes() const {
    // Adds the sums stored by CountBytes; a step still being recorded is not in them.
    std::size_t bytes = 0;
    if (!history_) return 0;
    for (const Step& step : history_->undo) bytes += step.bytes;
    for (const Step& step : history_->redo) bytes += step.bytes;
    return bytes;
}

}  // namespace quiralto
