#include "teacher/teacher_search.h"

#include <unordered_map>

#include "common/form/pending_rows.h"
#include "common/form/substring_keys.h"
#include "common/migration_table.h"
#include "common/text_utils.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

namespace {

constexpr std::size_t kCpfLength = 11;

// The distinct keys of a list and, per line, the index of its key.
struct ListKeys {
    std::vector<std::string> distinct;
    std::vector<int> ofLine;
};

ListKeys DistinctKeys(const std::vector<std::string>& keys) {
    ListKeys out;
    std::unordered_map<std::string, int> ids;
    out.ofLine.reserve(keys.size());
    for (const std::string& key : keys) {
        const auto [it, added] = ids.try_emplace(key, static_cast<int>(out.distinct.size()));
        if (added) out.distinct.push_back(key);
        out.ofLine.push_back(it->second);
    }
    return out;
}

// The look-ups of a batch run as the row-by-row searches see the table:
// each from the top, a removed block gone for the lines after it. The
// removed rows stay in the grid, marked, until the run deletes them in one pass.
class BatchRun {
public:
    BatchRun(const StringGrid& grid, const std::vector<std::string>& keys, int column)
        : grid_(grid), keys_(DistinctKeys(keys)),
          rows_(RowsContainingEach(grid, column, 1, keys_.distinct)),
          next_(keys_.distinct.size(), 0) {}

    // FindNext from the top for the key of list line `line`: the row, or 0.
    int Find(std::size_t line, SearchState& state) {
        state.SearchPos = 0;
        state.SearchHits = 0;
        state.FoundRow = 0;
        const int rowCount = grid_.RowCount();
        const int viewRows = removed_.NumberOf(rowCount);
        if (viewRows < 2 || grid_.Cell(1, removed_.RowAt(1, rowCount)).empty()) return 0;
        const auto id = static_cast<std::size_t>(keys_.ofLine[line]);
        const std::vector<int>& hits = rows_[id];
        std::size_t& next = next_[id];
        // Rows are only ever removed: those skipped once stay skipped.
        while (next < hits.size() && removed_.Marked(hits[next])) ++next;
        if (next == hits.size()) {
            state.SearchPos = viewRows - 1;
            return 0;
        }
        const int row = hits[next];
        state.SearchHits = 1;
        state.SearchPos = removed_.NumberOf(row);
        state.FoundRow = state.SearchPos;
        return row;
    }

    // The rows of the block at `row` that are still in the table; the last
    // teacher's links run to the end of the table.
    std::vector<int> BlockRows(int row) const {
        std::vector<int> block{row};
        for (int r = row + 1; r < grid_.RowCount(); ++r) {
            if (removed_.Marked(r)) continue;
            if (IsTeacherRow(grid_, r)) break;
            block.push_back(r);
        }
        return block;
    }

    void Remove(const std::vector<int>& rows) {
        for (int r : rows) removed_.Mark(r, grid_.RowCount());
    }
    const PendingRows& Removed() const { return removed_; }

private:
    const StringGrid& grid_;
    ListKeys keys_;
    std::vector<std::vector<int>> rows_;  // per distinct key, the rows holding it
    std::vector<std::size_t> next_;       // per distinct key, its first hit not yet removed
    PendingRows removed_;
};

void AppendBlock(BatchOutcome& out, const StringGrid& grid, const std::vector<int>& rows, LayoutFields fields,
                 std::string_view header) {
    if (out.memo.empty()) out.memo.emplace_back(header);
    out.memo.push_back(RecordLine(grid, rows.front(), fields.teacher));
    for (std::size_t i = 1; i < rows.size(); ++i) out.memo.push_back(RecordLine(grid, rows[i], fields.link));
}

}  // namespace

std::string NormalizeSearchText(std::string_view text, int column) {
    std::string key = AsciiUpperCase(Trim(RemoveAll(text, '|')));
    if (column == FieldCpf && key.size() > kCpfLength) key.erase(0, 1);
    return key;
}

int NextTeacherRow(const StringGrid& grid, int row) {
    for (int r = row + 1; r < grid.RowCount(); ++r)
        if (IsTeacherRow(grid, r)) return r;
    return row;
}

int FindNext(const StringGrid& grid, SearchState& state, std::string_view text, int column) {
    if (grid.RowCount() < 2 || grid.Cell(1, 1).empty()) return 0;
    const std::string key = NormalizeSearchText(text, column);
    const int last = grid.RowCount() - 1;
    if (state.SearchPos + 1 > last) {
        state.SearchPos = 0;
        return 0;
    }
    if (!key.empty()) {
        for (int r = std::max(state.SearchPos + 1, 1); r <= last; ++r) {
            if (!Contains(grid.Cell(column, r), key)) continue;
            ++state.SearchHits;
            state.SearchPos = r;
            return r;
        }
    }
    state.SearchPos = last;
    return 0;
}

BatchOutcome BatchCpfSearch(StringGrid& grid, std::vector<std::string> list, bool remove, LayoutFields fields,
                            std::string_view header) {
    BatchOutcome out;
    out.list = std::move(list);
    if (grid.RowCount() < 2) return out;
    std::vector<std::string> keys;
    keys.reserve(out.list.size());
    for (const std::string& line : out.list)
        keys.push_back(NormalizeSearchText(Trim(line).substr(0, kCpfLength), FieldCpf));
    BatchRun run(grid, keys, FieldCpf);
    for (std::size_t i = 0; i < out.list.size(); ++i) {
        const int row = run.Find(i, out.state);
        if (row == 0) continue;
        const std::vector<int> block = run.BlockRows(row);
        AppendBlock(out, grid, block, fields, header);
        ++out.found;
        out.list[i] += " - Ok";
        if (remove) run.Remove(block);
    }
    if (run.Removed().Any()) grid.DeleteRowsWhere(run.Removed().Mask());
    return out;
}

BatchOutcome BatchNameSearch(const StringGrid& grid, std::vector<std::string> list, LayoutFields fields,
                             std::string_view header) {
    BatchOutcome out;
    out.list = std::move(list);
    if (grid.RowCount() < 2) return out;
    std::vector<std::string> keys;
    keys.reserve(out.list.size());
    for (const std::string& line : out.list) {
        const std::string key = ReplaceAll(AsciiUpperCase(RemoveAccents(Trim(line))), "  ", " ");
        keys.push_back(NormalizeSearchText(key, FieldName));
    }
    BatchRun run(grid, keys, FieldName);
    for (std::size_t i = 0; i < out.list.size(); ++i) {
        const int row = run.Find(i, out.state);
        if (row == 0) continue;
        AppendBlock(out, grid, run.BlockRows(row), fields, header);
        ++out.found;
        out.list[i] += " - Ok";
    }
    return out;
}

}  // namespace quiralto::teacher
