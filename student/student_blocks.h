// The student blocks of a RecordTable as the cleaning tools find them: a
// record 41 and the records 42 right after it, however many there are, so a
// block is always taken or left whole.
#pragma once

#include <vector>

#include "common/string_grid.h"

namespace quiralto::student {

struct StudentBlock {
    int first;  // the record 41
    int end;    // one past its last record 42
};

// In table order. Records 42 that follow no record 41 belong to no block.
std::vector<StudentBlock> FindStudentBlocks(const StringGrid& grid);

// For each row, the nearest record 41 at or above it; 0 when there is none.
std::vector<int> StudentRowOfEachRow(const StringGrid& grid);

}  // namespace quiralto::student
