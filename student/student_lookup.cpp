#include "student/student_lookup.h"

#include <algorithm>
#include <exception>

#include "common/text_utils.h"
#include "student/student_form.h"

namespace quiralto::student {

// ---------------------------------------------------------------- walking

StringGrid& StudentLookup::Grid() const { return form_.sgAlunoAtual; }

bool StudentLookup::TableLoaded() const {
    const StringGrid& g = Grid();
    return g.ColCount() > 1 && g.RowCount() > 0 && !g.Cell(1, 0).empty();
}

int StudentLookup::RowAt(int number) const { return pending_.RowAt(number, Grid().RowCount()); }

int StudentLookup::NextRow(int row) const { return RowAt(NumberOf(row + 1)); }

int StudentLookup::PreviousRow(int row) const { return RowAt(NumberOf(row) - 1); }

int StudentLookup::LastRow() const { return PreviousRow(Grid().RowCount()); }

int StudentLookup::Resolve(int row) const { return Extracted(row) ? NextRow(row) : row; }

// The record at `row`, the row after it, and the row after that when it is a
// record 42. A record 41 always starts the next student: a student without
// records 42 (a faulty file) is a block of one row, and copying or extracting
// it never takes the next student along.
std::vector<int> StudentLookup::BlockRows(int row) const {
    const StringGrid& g = Grid();
    std::vector<int> rows{row};
    const int second = NextRow(row);
    if (second >= g.RowCount() || g.CellIs(1, second, "41")) return rows;
    rows.push_back(second);
    const int third = NextRow(second);
    if (third < g.RowCount() && g.CellIs(1, third, "42")) rows.push_back(third);
    return rows;
}

void StudentLookup::BeginRun() { ++runDepth_; }

void StudentLookup::EndRun() {
    if (--runDepth_ > 0) return;
    StringGrid& g = Grid();
    if (pending_.Any()) {
        CurrentStudentRow = pending_.NumberOf(CurrentStudentRow);
        g.DeleteRowsWhere(pending_.Mask());
        pending_.Clear();
    }
    cpfIndex_.rows.reset();
    raIndex_.rows.reset();
    if (!extractedInRun_) return;
    extractedInRun_ = false;
    form_.RefreshSummary();
    form_.UpdateCounts();
}

StudentLookup::Run::~Run() noexcept(false) {
    // Leaving on an error of its own, the run still deletes what it extracted
    // (the blocks are in the memo already); that error is the one reported.
    if (std::uncaught_exceptions() <= exceptions_) {
        lookup_.EndRun();
        return;
    }
    try {
        lookup_.EndRun();
    } catch (...) {
    }
}

// ---------------------------------------------------------------- showing and block operations

void StudentLookup::ShowFind(int row) {
    StringGrid& g = Grid();
    if (row <= 0 || row >= g.RowCount()) return;
    // First past the block, then back to the find: the whole block scrolls into view.
    int next = NextRow(row);
    while (next < g.RowCount() && !g.CellIs(1, next, "41")) next = NextRow(next);
    g.SetRow(next < g.RowCount() ? next : LastRow());
    g.SetRow(row);
    form_.detail.sgAlunoAtualSelectCell(g.Col(), row);
}

void StudentLookup::Apply(int operation) {
    if (operation == OpCopy) CopyStudentBlock(form_.search.MmExtracao);
    else if (operation == OpExtract) ExtractStudent();
}

bool StudentLookup::HeaderPresent(const MemoModel& memo, const std::string& header) {
    if (headerMemo_ == &memo && headerLine_ < memo.LineCount() && Contains(memo.Line(headerLine_), header))
        return true;
    for (int i = 0; i < memo.LineCount(); ++i) {
        if (Contains(memo.Line(i), header)) {
            headerMemo_ = &memo;
            headerLine_ = i;
            return true;
        }
    }
    return false;
}

void StudentLookup::CopyStudentBlock(MemoModel& memo) {
    const int row = Resolve(CurrentStudentRow);
    if (CurrentStudentRow <= 0 || row >= Grid().RowCount()) return;
    std::vector<std::string> lines;
    const std::string header = form_.HeaderLine();
    if (!HeaderPresent(memo, header)) {
        headerMemo_ = &memo;
        headerLine_ = memo.LineCount();
        lines.push_back(header);
    }
    // Each line as the writer builds it, so no field of any record is cut off.
    for (int r : BlockRows(row)) lines.push_back(form_.RecordLine(r));
    memo.AppendLines(lines);
    if (&memo == &form_.search.MmExtracao) form_.FoundMemoSaved = false;
}

void StudentLookup::ExtractStudent() {
    Run run(*this);
    StringGrid& g = Grid();
    const int row = Resolve(CurrentStudentRow);
    if (CurrentStudentRow <= 0 || row >= g.RowCount()) return;
    CurrentStudentRow = row;
    const std::vector<int> block = BlockRows(row);
    CopyStudentBlock(form_.search.MmExtracao);
    for (int r : block) pending_.Mark(r, g.RowCount());
    extractedInRun_ = true;
    form_.MigrationSaved = false;
    form_.FoundMemoSaved = false;
    form_.search.EditCpf.Set("");
    // The row that takes the block's place.
    CurrentStudentRow = NextRow(block.back());
}

// ---------------------------------------------------------------- look-ups

int StudentLookup::FindStudentByCpf(std::string_view key, int operation, bool select) {
    if (!TableLoaded()) return 0;
    const std::string cpf = TrimCopy(RemoveAll(key, '|'));
    form_.search.EditCpf.Set(cpf);
    CurrentStudentRow = 0;
    // The matches are known before anything changes: an extraction removes
    // the block in front of the walk, which goes on after it.
    const StringGrid& g = Grid();
    std::vector<int> hits;
    for (int r = NextRow(0); r < g.RowCount(); r = NextRow(r)) {
        if (!ContainsKey(g.Cell(4, r), cpf)) continue;
        hits.push_back(r);
        if (operation == OpExtract) r = BlockRows(r).back();
    }
    {
        Run run(*this);
        for (int r : hits) {
            if (select) ShowFind(r);
            CurrentStudentRow = r;
            Apply(operation);
        }
    }
    return CurrentStudentRow;
}

int StudentLookup::FindStudentByRa(std::string_view key, int operation, bool select) {
    if (!TableLoaded()) return 0;
    const std::string ra = UpperCase(Trim(RemoveAll(key, '|')));
    CurrentStudentRow = 0;
    StringGrid& g = Grid();
    int match = g.RowCount();
    for (int r = NextRow(0); r < g.RowCount(); r = NextRow(r)) {
        if (g.CellIs(1, r, "42") && g.Cell(2, r) == ra) {
            match = r;
            break;
        }
    }
    if (match == g.RowCount()) return 0;
    CurrentStudentRow = std::max(0, PreviousRow(match));
    if (CurrentStudentRow == 0) return 0;
    if (select) {
        // The row-number column cannot hold the cursor: the first field shows the row from its start.
        g.SetCol(g.FixedCols());
        ShowFind(CurrentStudentRow);
    }
    Apply(operation);
    return CurrentStudentRow;
}

int StudentLookup::FindNext(int start, int field, bool wholeField, std::string_view key) {
    if (!TableLoaded()) return 0;
    const std::string wanted = UpperCase(Trim(key));
    CurrentStudentRow = start;
    const StringGrid& g = Grid();
    for (int r = NextRow(std::max(start, 0)); r < g.RowCount(); r = NextRow(r)) {
        const std::string_view cell = g.Cell(field, r);
        if (wholeField ? Trim(cell) == wanted : ContainsKey(cell, wanted)) {
            ShowFind(r);
            CurrentStudentRow = r;
            Apply(form_.search.RGO2.Get());
            break;
        }
    }
    return CurrentStudentRow > start ? CurrentStudentRow : 0;
}

int StudentLookup::FindNextByName(std::string_view key, int start) { return FindNext(start, 3, false, key); }

int StudentLookup::FindNextByCourse(std::string_view key, int start) { return FindNext(start, 4, true, key); }

// The first row, in table order, of the index's record type whose field holds
// the key. Outside a run one scan is cheapest; inside one, the index is built
// at the first call and serves every later key.
int StudentLookup::FirstWithKey(KeyIndex& index, std::string_view key) {
    const StringGrid& g = Grid();
    if (runDepth_ == 0) {
        for (int r = NextRow(0); r < g.RowCount(); r = NextRow(r)) {
            const std::string_view cell = g.Cell(index.field, r);
            if (g.CellIs(1, r, index.type) && (index.trimmed ? Trim(cell) : cell) == key) return r;
        }
        return g.RowCount();
    }
    if (!index.rows) index.rows.emplace(g, index.field, 1, index.trimmed);
    for (int r : index.rows->Rows(key))
        if (!Extracted(r) && g.CellIs(1, r, index.type)) return r;
    return g.RowCount();
}

int StudentLookup::BatchFindCpf(std::string_view key, int operation) {
    CurrentStudentRow = 0;
    if (!TableLoaded()) return 0;
    const int row = FirstWithKey(cpfIndex_, key);
    if (row >= Grid().RowCount()) return 0;
    CurrentStudentRow = row;
    Apply(operation);
    return CurrentStudentRow;
}

int StudentLookup::BatchFindRa(std::string_view key, int operation) {
    CurrentStudentRow = 0;
    if (!TableLoaded()) return 0;
    const int match = FirstWithKey(raIndex_, key);
    if (match >= Grid().RowCount()) return 0;
    CurrentStudentRow = std::max(0, PreviousRow(match));
    if (CurrentStudentRow > 0) Apply(operation);
    return CurrentStudentRow;
}

}  // namespace quiralto::student
