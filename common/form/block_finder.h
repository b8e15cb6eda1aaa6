// The block finder of a module: the searches, copies and extractions every
// module's search tools make on the RecordTable, by blocks of the module's
// record types (a student's 41 with its 42s, a teacher's 31 with its 32s, a
// laboratory's 11 with its 12s).
//
// Runs. A tool that looks up or extracts many blocks (a batch list, a walk
// over the table) opens a Run. Inside it an extraction only marks the
// block's rows; every later look-up and walk sees the table as if they were
// already gone, and the run deletes them all in one pass at its end, then
// sends the frame's RefreshSummary and UpdateCounts once. Row numbers inside
// a run are grid rows (marked rows included); `Follow` brings a row the tool
// keeps to the final numbering when the run ends. Rows must not be inserted
// or deleted by other means while a run lasts. Outside a run every
// operation is a run of its own.
#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/form/grid_index.h"
#include "common/form/pending_rows.h"
#include "common/form/record_blocks.h"
#include "common/memo_model.h"
#include "common/string_grid.h"

namespace quiralto {

class ModuleFrame;

// The item of an "Operação:" choice: locate only, also copy the block into
// the found-records memo, or move the block there out of the RecordTable.
enum Operation : int { OpLocate = 0, OpCopy = 1, OpExtract = 2 };

// Text search of the look-ups: an empty key is part of no text, so a search
// for nothing finds nothing (and extracts nothing).
inline bool ContainsKey(std::string_view text, std::string_view key) {
    return !key.empty() && text.find(key) != std::string_view::npos;
}

// The rows a block is made of: its main record and the rows after it up to
// the next main record. With linksOnly, only the link records right after it
// (a student: a 41 and every 42 that follows it, however many courses).
struct BlockShape {
    BlockTypes types;
    bool linksOnly = false;
};

// How a cell is compared with a search key.
enum class KeyMatch {
    Contains,        // the key anywhere in the cell (ContainsKey)
    ContainsFolded,  // the key, given folded, anywhere in the cell without accents and case (FoldAccentsAndCase)
    Whole,           // the cell equals the key
    WholeTrimmed,    // the trimmed cell equals the key
};

// Where the one-at-a-time searches of a tab stand (the teacher's and the
// course's "Pesquisar" buttons): the next search starts after SearchPos.
struct SearchCursor {
    int SearchPos = 0;
    int SearchHits = 0;
};

class BlockFinder {
public:
    BlockFinder(ModuleFrame& frame, BlockShape shape);
    BlockFinder(const BlockFinder&) = delete;
    BlockFinder& operator=(const BlockFinder&) = delete;

    const BlockShape& Shape() const { return shape_; }

    // --- walking, as if extracted rows were gone
    bool Extracted(int row) const { return pending_.Marked(row); }
    // The next row after `row` that was not extracted; RowCount() when none.
    int NextRow(int row) const {
        // Nothing extracted (every walk outside a run): simply the next row.
        if (!pending_.Any() && row >= 0) return std::min(row + 1, table_.RowCount());
        return RowAt(NumberOf(row + 1));
    }
    int PreviousRow(int row) const;
    int LastRow() const;
    // The row that has `number` once extracted rows are gone; RowCount() when none.
    int RowAt(int number) const { return pending_.RowAt(number, table_.RowCount()); }
    // The number of `row` once extracted rows are gone.
    int NumberOf(int row) const { return pending_.NumberOf(row); }
    // The row standing at `row` once extracted rows are gone.
    int Resolve(int row) const;

    // --- blocks
    bool IsMain(int row) const { return table_.CellIs(1, row, shape_.types.main); }
    bool IsLink(int row) const { return table_.CellIs(1, row, shape_.types.link); }
    // The rows of the block whose main record is at `row`.
    std::vector<int> BlockRows(int row) const;
    // The nearest main record at or above `row`; 0 when there is none.
    int MainRowOf(int row) const;
    // The first main record after `row`; RowCount() when there is none.
    int NextMainRow(int row) const;
    // The main record whose block holds the link record at `link`: the
    // nearest main record above it with only link records between; 0 when
    // there is none.
    int MainOfLink(int link) const;

    // --- look-ups (RowCount() when nothing is found)
    // The first row after `after` whose field matches the key.
    int FindNext(int field, std::string_view key, KeyMatch match, int after) const;
    // Every matching row in table order; with `wholeBlocks` a match inside a
    // block already hit is skipped (the block goes as one).
    std::vector<int> FindAll(int field, std::string_view key, KeyMatch match, bool wholeBlocks) const;
    // The first row of `type` whose field (trimmed or as written) equals the
    // key. Inside a run an index is built at the first call of each field and
    // serves every later key: the batch searches over long lists.
    int FirstWithKey(std::string_view type, int field, bool trimmed, std::string_view key);
    // The one-at-a-time search: the next match after cursor.SearchPos; moves
    // the cursor and counts the hit. 0 when none (the cursor then stands on the
    // last row; past it the search starts again from the top).
    int FindNextFrom(SearchCursor& cursor, int field, std::string_view key, KeyMatch match);

    // --- showing, copying, extracting
    // Moves the main grid to a found row so that its whole block is in view,
    // and runs the frame's SelectCell on it.
    void ShowFind(int row);
    // Appends the block at `row` to a memo, each line as the writer builds it,
    // with the frame's header line first when the memo has none. Copying into
    // the frame's found-records memo marks it unsaved.
    void CopyBlock(int row, MemoModel& memo);
    // Moves the block at `row` into the found-records memo and out of the
    // table (at the end of the run); marks the table and the memo unsaved.
    // Returns the row that takes the block's place: inside a caller's run a
    // grid row of the run, outside one its number once the block is gone.
    int ExtractBlock(int row);

    // A run of many look-ups and extractions (see above). Runs nest; the
    // outermost one deletes the marked rows.
    class Run {
    public:
        explicit Run(BlockFinder& finder) : finder_(finder), exceptions_(std::uncaught_exceptions()) {
            finder_.BeginRun();
        }
        ~Run() noexcept(false);
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        BlockFinder& finder_;
        int exceptions_;
    };
    bool InRun() const { return runDepth_ > 0; }
    // A row the tool keeps across the run (its "current" row): brought to the
    // final numbering when the run ends. Null to stop following.
    void Follow(int* row) { followed_ = row; }

private:
    // Rows of one record type by the value of one field.
    struct KeyIndex {
        std::string type;
        int field;
        bool trimmed;
        ColumnIndex rows;
    };

    void BeginRun();
    void EndRun();
    StringGrid& Grid() const { return table_; }
    bool Matches(std::string_view cell, std::string_view key, KeyMatch match) const;
    bool HeaderPresent(const MemoModel& memo, const std::string& header);

    ModuleFrame& frame_;
    StringGrid& table_;  // the frame's RecordTable
    BlockShape shape_;
    int runDepth_ = 0;
    bool extractedInRun_ = false;
    PendingRows pending_;
    int* followed_ = nullptr;
    std::vector<KeyIndex> indexes_;  // built inside a run, dropped at its end
    // Where a memo's header line was last seen: the check stays cheap while
    // a batch appends thousands of blocks.
    const MemoModel* headerMemo_ = nullptr;
    int headerLine_ = -1;
};

}  // namespace quiralto
