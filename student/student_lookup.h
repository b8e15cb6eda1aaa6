// The student look-ups and block operations every tool of the student
// module uses: find a student by CPF, RA, name or course, show it, copy its
// block into a memo or extract it from the RecordTable.
//
// A student block is a record 41 followed by its records 42 (one, or two
// after an internal transfer).
//
// Runs. A tool that looks up or extracts many students (a batch list, a walk
// over the table) opens a Run. Inside it an extraction only marks the block's
// rows; every later look-up and walk sees the table as if they were already
// gone, and the run deletes them all in one pass at its end, then refreshes
// the summary and the counts once. Row numbers inside a run are grid rows
// (marked rows included); CurrentStudentRow is brought to the final
// numbering when the run ends. Rows must not be inserted or deleted by other
// means while a run lasts. Outside a run every operation is a run of its own.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/memo_model.h"
#include "common/string_grid.h"
#include "common/form/pending_rows.h"
#include "common/form/record_blocks.h"
#include "common/form/grid_index.h"

namespace quiralto::student {

class StudentForm;

// The item of an "Operação:" choice: locate only, also copy the block into
// the found-records memo, or move the block there out of the RecordTable.
// A student: a record 41 and its records 42.
inline constexpr BlockTypes kStudentBlocks{"41", "42"};

enum Operation : int { OpLocate = 0, OpCopy = 1, OpExtract = 2 };

// Text search of the look-ups: an empty key is part of no text, so a search
// for nothing finds nothing (and extracts nothing).
inline bool ContainsKey(std::string_view text, std::string_view key) {
    return !key.empty() && text.find(key) != std::string_view::npos;
}

class StudentLookup {
public:
    explicit StudentLookup(StudentForm& form) : form_(form) {}

    // Each returns the RecordTable row found (0 for none) and sets CurrentStudentRow.
    int FindStudentByCpf(std::string_view key, int operation, bool select);
    int FindStudentByRa(std::string_view key, int operation, bool select);
    // Operation from RGO2; the find is always shown.
    int FindNextByName(std::string_view key, int start);
    int FindNextByCourse(std::string_view key, int start);
    // Exact look-ups of the batch searches (nothing shown); inside a run they
    // use an index built at the first call.
    int BatchFindCpf(std::string_view key, int operation);
    int BatchFindRa(std::string_view key, int operation);

    // Moves the main grid to a found row so that the whole block is in view,
    // and shows the student in the detail grids.
    void ShowFind(int row);
    // Applies an operation to the block at CurrentStudentRow.
    void Apply(int operation);

    // Appends the block at CurrentStudentRow to a memo (with the header line
    // first when the memo has none).
    void CopyStudentBlock(MemoModel& memo);
    // Moves the block at CurrentStudentRow into the found-records memo.
    void ExtractStudent();

    // A run of many look-ups and extractions (see above). Runs nest; the
    // outermost one deletes the marked rows.
    class Run {
    public:
        explicit Run(StudentLookup& lookup) : lookup_(lookup), exceptions_(std::uncaught_exceptions()) {
            lookup_.BeginRun();
        }
        ~Run() noexcept(false);
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        StudentLookup& lookup_;
        int exceptions_;
    };

    // Walking the table inside a run, as if extracted rows were gone.
    bool Extracted(int row) const { return pending_.Marked(row); }
    // The next row after `row` that was not extracted; RowCount() when none.
    int NextRow(int row) const;
    // The row that has `number` once extracted rows are gone; RowCount() when none.
    int RowAt(int number) const;
    // The number of `row` once extracted rows are gone.
    int NumberOf(int row) const { return pending_.NumberOf(row); }
    // True once a file was loaded (the title row numbers the fields).
    bool TableLoaded() const;

    int CurrentStudentRow = 0;

private:
    // Rows of one record type by the value of one field.
    struct KeyIndex {
        const char* type;
        int field;
        bool trimmed;
        std::optional<ColumnIndex> rows;  // built at the first look-up of a run
    };

    void BeginRun();
    void EndRun();
    StringGrid& Grid() const;
    // The row standing at `row` once extracted rows are gone.
    int Resolve(int row) const;
    // The rows of the block that starts at `row`.
    std::vector<int> BlockRows(int row) const;
    int PreviousRow(int row) const;
    int LastRow() const;
    int FirstWithKey(KeyIndex& index, std::string_view key);
    bool HeaderPresent(const MemoModel& memo, const std::string& header);
    int FindNext(int start, int field, bool wholeField, std::string_view key);

    StudentForm& form_;
    int runDepth_ = 0;
    bool extractedInRun_ = false;
    PendingRows pending_;
    KeyIndex cpfIndex_{"41", 4, false, std::nullopt};
    KeyIndex raIndex_{"42", 2, true, std::nullopt};
    // Where a memo's header line was last seen: the check stays cheap while
    // a batch appends thousands of blocks.
    const MemoModel* headerMemo_ = nullptr;
    int headerLine_ = -1;
};

}  // namespace quiralto::student
