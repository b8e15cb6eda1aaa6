// Undo and redo of a program's operations. Each handler run is one step: a
// cell edit, or a whole bulk operation however many rows it touched, with the
// lines the same operation put into the found-records memo. Opening,
// clearing or closing a file starts the history afresh.
//
// The grid keeps the rows each step replaced (StringGrid's own history);
// this side names the steps, keeps the memo as it was around each, tells the
// program's saved state when an undo or redo comes back to the state last
// written, and holds the history within its memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/form/saved_state.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto {

class EditHistory {
public:
    // The steps the history keeps at most; fewer when they hold more memory
    // than the table itself (or kMinimumBudget, for a small table).
    static constexpr int kMaxSteps = 100;
    static constexpr std::size_t kMinimumBudget = std::size_t{64} << 20;
    static constexpr std::string_view kUnnamedOperation = "última operação";
    static constexpr std::string_view kDroppedNote =
        "Histórico cheio: as operações mais antigas já não podem ser desfeitas.";

    // `saved` is the program's saved state of the grid (and of the memo,
    // which it compares by its lines). The memo may be null.
    EditHistory(StringGrid& grid, SavedState& saved, MemoModel* memo = nullptr);
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // The menu's items: "Desfazer <operação>" and "Refazer <operação>", and whether each can be chosen.
    TextProperty UndoCaption;
    TextProperty RedoCaption;
    FlagProperty CanUndo;
    FlagProperty CanRedo;
    // For the status bar: said when the oldest steps had to go.
    TextProperty Note;

    // Around every handler run. `operation` names it in the menu (the
    // button's caption); the step is kept only when it changed something.
    void Begin(std::string_view operation);
    void End();
    // A file opened, cleared or closed: nothing to undo or redo (a step
    // being recorded is dropped; the changes after this are not recorded).
    void Reset();
    // The grid was written to a file: its state now is the saved one (the
    // program's saved state says so too).
    void MarkSaved();
    // False when there was nothing to undo (or to redo).
    bool Undo();
    bool Redo();

    int UndoSteps() const { return static_cast<int>(undo_.size()); }
    int RedoSteps() const { return static_cast<int>(redo_.size()); }
    // Memory the history may hold before its oldest steps go: the table's own.
    std::size_t Budget() const;

private:
    struct Step {
        std::string operation;
        std::uint64_t state = 0;  // the state of the grid this step leads to
        bool keepsSaved = false;  // the program left the table saved (or the grid alone)
        MemoModel::Snapshot memoBefore;
        MemoModel::Snapshot memoAfter;  // both null when the step left the memo alone
    };

    std::uint64_t State() const { return undo_.empty() ? baseState_ : undo_.back().state; }
    // After the grid moved a step back (or again): the memo and the saved state follow.
    void Moved(const Step& step, bool undone);
    void Trim();
    // True when the grid is back at the state last written, or differs from
    // it only by steps the program left saved (a sort).
    bool AtSavedState() const;
    std::size_t MemoBytes() const;
    void Publish();
    // A change outside a step made the grid forget its steps.
    void FollowGrid();

    StringGrid& grid_;
    SavedState& saved_;
    MemoModel* memo_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    bool recording_ = false;
    std::string operation_;
    bool savedAtBegin_ = false;
    MemoModel::Snapshot memoAtBegin_;
    std::uint64_t nextState_ = 0;
    std::uint64_t baseState_ = 0;   // the state before the oldest step kept
    std::uint64_t savedState_ = 0;  // the state last written to a file
};

}  // namespace quiralto
