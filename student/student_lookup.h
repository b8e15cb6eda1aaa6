// The student look-ups and block operations every tool of the student
// module uses: find a student by CPF, RA, name or course, show it, copy its
// block into a memo or extract it from the RecordTable.
//
// A student block is a record 41 followed by its records 42 (one, or two
// after an internal transfer).
#pragma once

#include <string>
#include <string_view>

#include "common/memo_model.h"

namespace quiralto::student {

class StudentForm;

// The item of an "Operação:" choice: locate only, also copy the block into
// the found-records memo, or move the block there out of the RecordTable.
enum Operation : int { OpLocate = 0, OpCopy = 1, OpExtract = 2 };

class StudentLookup {
public:
    explicit StudentLookup(StudentForm& form) : form_(form) {}

    // Each returns the RecordTable row found (0 for none) and sets CurrentStudentRow.
    int FindStudentByCpf(std::string_view key, int operation, bool select);
    int FindStudentByRa(std::string_view key, int operation, bool select);
    int FindNextByName(std::string_view key, int start);
    int FindNextByCourse(std::string_view key, int start);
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

    int CurrentStudentRow = 0;

private:
    StudentForm& form_;
};

}  // namespace quiralto::student
