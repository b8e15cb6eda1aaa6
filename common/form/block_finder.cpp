/*
 * Walks a module's table by blocks of records and searches, shows, copies and extracts them.
 * Extraction only marks rows in pending_; the walking methods convert between grid rows and final
 * numbers to step over the marked ones. When the outermost run ends, EndRun deletes the marked
 * rows together and then refreshes the frame. The key indexes and the remembered header line spare
 * long batches repeated scans.
 */
#include "common/form/block_finder.h"

#include <algorithm>

#include "common/form/module_frame.h"
#include "common/text_utils.h"

namespace quiralto {

// The frame and its table are held by reference, so the frame must outlive the finder.
BlockFinder::BlockFinder(ModuleFrame& frame, BlockShape shape) : frame_(frame), table_(frame.Table), shape_(shape) {}

// ---------------------------------------------------------------- walking

int BlockFinder::PreviousRow(int row) const { return RowAt(NumberOf(row) - 1); }

// RowCount() is one past the end, so the row before it is the last one left. With 10 rows and rows
// 8 and 9 marked, its number is 8, and number 7 is row 7.
int BlockFinder::LastRow() const { return PreviousRow(Grid().RowCount()); }

int BlockFinder::Resolve(int row) const { return Extracted(row) ? NextRow(row) : row; }

// ---------------------------------------------------------------- blocks

std::vector<int> BlockFinder::BlockRows(int row) const {
    const int rows = Grid().RowCount();
    std::vector<int> block{row};
    // A main record always starts the next block: a block never takes the next one along.
    for (int r = NextRow(row); r < rows && !IsMain(r); r = NextRow(r)) {
        // With main type 41 and link type 42, the types 41, 42, 42, 51, 42 give a block of three
        // rows: the 51 ends it and the last 42 stays out.
        if (shape_.linksOnly && !IsLink(r)) break;
        block.push_back(r);
    }
    return block;
}

int BlockFinder::MainRowOf(int row) const {
    // Resolve gives RowCount() when no unmarked row is left from `row` on; the bound check passes
    // over that and the walk goes on upwards. Row 0, the titles, ends it.
    for (int r = Resolve(row); r > 0; r = PreviousRow(r))
        if (r < Grid().RowCount() && IsMain(r)) return r;
    return 0;
}

int BlockFinder::MainOfLink(int link) const {
    for (int r = PreviousRow(link); r > 0; r = PreviousRow(r)) {
        // Tested before the link check, since a main record is no link and would otherwise end a
        // linksOnly walk with 0.
        if (IsMain(r)) return r;
        if (!IsLink(r) && shape_.linksOnly) return 0;
    }
    return 0;
}

int BlockFinder::NextMainRow(int row) const {
    int r = NextRow(row);
    while (r < Grid().RowCount() && !IsMain(r)) r = NextRow(r);
    return r;
}

// ---------------------------------------------------------------- runs

void BlockFinder::BeginRun() { ++runDepth_; }

void BlockFinder::EndRun() {
    // Inner runs only lower the depth; their marks wait for the outermost one.
    if (--runDepth_ > 0) return;
    if (pending_.Any()) {
        // Must come before the marks are cleared, as they give the new number: with rows 4 and 5
        // marked, a followed row 10 becomes 8.
        if (followed_) *followed_ = pending_.NumberOf(*followed_);
        Grid().DeleteRowsWhere(pending_.Mask());
        pending_.Clear();
    }
    // The indexes hold grid rows, which a deletion shifts, so none may outlive the run.
    indexes_.clear();
    if (!extractedInRun_) return;
    extractedInRun_ = false;
    frame_.RefreshSummary();
    frame_.UpdateCounts();
}

BlockFinder::Run::~Run() noexcept(false) {
    // Leaving on an error of its own, the run still deletes what it extracted
    // (the blocks are in the memo already); that error is the one reported.
    if (std::uncaught_exceptions() <= exceptions_) {
        finder_.EndRun();
        return;
    }
    // A second exception leaving a destructor during unwinding would end the program through
    // std::terminate, so it is swallowed.
    try {
        finder_.EndRun();
    } catch (...) {}
}

// ---------------------------------------------------------------- look-ups

bool BlockFinder::Matches(std::string_view cell, std::string_view key, KeyMatch match) const {
    // An empty key matches nothing under the two Contains kinds, but under the two Whole kinds it
    // matches an empty cell.
    switch (match) {
        case KeyMatch::Contains: return ContainsKey(cell, key);
        case KeyMatch::ContainsFolded: return ContainsKey(FoldAccentsAndCase(cell), key);
        case KeyMatch::Whole: return cell == key;
        case KeyMatch::WholeTrimmed: return Trim(cell) == key;
    }
    return false;
}

int BlockFinder::FindNext(int field, std::string_view key, KeyMatch match, int after) const {
    const StringGrid& g = Grid();
    // A negative `after` counts as 0, so the search starts below the title row.
    for (int r = NextRow(std::max(after, 0)); r < g.RowCount(); r = NextRow(r))
        if (Matches(g.Cell(field, r), key, match)) return r;
    return g.RowCount();
}

std::vector<int> BlockFinder::FindAll(int field, std::string_view key, KeyMatch match, bool wholeBlocks) const {
    const StringGrid& g = Grid();
    std::vector<int> hits;
    for (int r = NextRow(0); r < g.RowCount(); r = NextRow(r)) {
        if (!Matches(g.Cell(field, r), key, match)) continue;
        hits.push_back(r);
        // Goes to the block's last row, from which the loop steps on: a hit at row 5 in a block
        // that ends at row 8 continues at row 9.
        if (wholeBlocks) r = BlockRows(r).back();
    }
    return hits;
}

// Outside a run one scan is cheapest; inside one, the index is built at the
// first call and serves every later key.
int BlockFinder::FirstWithKey(std::string_view type, int field, bool trimmed, std::string_view key) {
    const StringGrid& g = Grid();
    if (runDepth_ == 0) {
        for (int r = NextRow(0); r < g.RowCount(); r = NextRow(r)) {
            const std::string_view cell = g.Cell(field, r);
            if (g.CellIs(1, r, type) && (trimmed ? Trim(cell) : cell) == key) return r;
        }
        return g.RowCount();
    }
    // Used within this call only: a later emplace_back can move the entries and leave the pointer
    // dangling.
    KeyIndex* index = nullptr;
    for (KeyIndex& i : indexes_)
        if (i.type == type && i.field == field && i.trimmed == trimmed) index = &i;
    if (!index)
        index = &indexes_.emplace_back(KeyIndex{std::string(type), field, trimmed, ColumnIndex(g, field, 1, trimmed)});
    // The index is built without regard to the record type and is not updated by extractions, so
    // both are checked for each row here.
    for (int r : index->rows.Rows(key))
        if (!Extracted(r) && g.CellIs(1, r, type)) return r;
    return g.RowCount();
}

int BlockFinder::FindNextFrom(SearchCursor& cursor, int field, std::string_view key, KeyMatch match) {
    const StringGrid& g = Grid();
    if (g.RowCount() < 2 || g.Cell(1, 1).empty()) return 0;
    // The call that finds the cursor at the end only rewinds it. With 6 rows and one match at row
    // 3, successive calls return 3, 0 (cursor to 5), 0 (cursor to 0), then 3 again.
    if (NextRow(cursor.SearchPos) >= g.RowCount()) {
        cursor.SearchPos = 0;
        return 0;
    }
    const int row = FindNext(field, key, match, cursor.SearchPos);
    if (row >= g.RowCount()) {
        cursor.SearchPos = LastRow();
        return 0;
    }
    ShowFind(row);
    ++cursor.SearchHits;
    cursor.SearchPos = row;
    return row;
}

// ---------------------------------------------------------------- showing and block operations

void BlockFinder::ShowFind(int row) {
    StringGrid& g = Grid();
    if (row <= 0 || row >= g.RowCount()) return;
    // First past the block, then back to the find: the whole block scrolls into view.
    const int next = NextMainRow(row);
    g.SetRow(next < g.RowCount() ? next : LastRow());
    g.SetRow(row);
    frame_.SelectCell(g.Col(), row);
}

bool BlockFinder::HeaderPresent(const MemoModel& memo, const std::string& header) {
    // The remembered line is read again each time, as the memo may have changed since; if the
    // header is not there, the full scan decides.
    if (headerMemo_ == &memo && headerLine_ < memo.LineCount() && Contains(memo.Line(headerLine_), header)) return true;
    for (int i = 0; i < memo.LineCount(); ++i) {
        if (Contains(memo.Line(i), header)) {
            headerMemo_ = &memo;
            headerLine_ = i;
            return true;
        }
    }
    return false;
}

void BlockFinder::CopyBlock(int row, MemoModel& memo) {
    const int first = Resolve(row);
    if (row <= 0 || first >= Grid().RowCount()) return;
    std::vector<std::string> lines;
    const std::string header = frame_.HeaderLine();
    if (!HeaderPresent(memo, header)) {
        headerMemo_ = &memo;
        // The header is the first line appended, so its index will be the memo's present line
        // count.
        headerLine_ = memo.LineCount();
        lines.push_back(header);
    }
    // Each line as the writer builds it, so no field of any record is cut off.
    for (int r : BlockRows(first)) lines.push_back(frame_.RecordLine(r));
    memo.AppendLines(lines);
}

int BlockFinder::ExtractBlock(int row) {
    // Raises the depth to 1 when the caller has no run, so the rows are deleted as this method
    // returns; inside a caller's run they stay marked.
    Run run(*this);
    StringGrid& g = Grid();
    const int first = Resolve(row);
    if (row <= 0 || first >= g.RowCount()) return row;
    const std::vector<int> block = BlockRows(first);
    // Copied before marking: once its rows are marked, Resolve would step past this block and copy
    // what follows it.
    CopyBlock(first, frame_.FoundMemo);
    for (int r : block) pending_.Mark(r, g.RowCount());
    extractedInRun_ = true;
    // With rows 4 to 6 extracted this is row 7, whose number after the deletion is 4. That number
    // is worked out while the marks still exist, before `run` is destroyed.
    const int next = NextRow(block.back());
    // Outside a caller's run the block goes when this one ends: give the row its number after that.
    return runDepth_ > 1 ? next : NumberOf(next);
}

}  // namespace quiralto
