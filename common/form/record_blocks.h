// The blocks of a RecordTable: a main record (a student's 41, a teacher's 31,
// a laboratory's 11) and the link records right after it (42, 32, 12),
// however many there are, so a block is always taken or left whole.
#pragma once

#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

// The record types of one module's blocks.
struct BlockTypes {
    std::string_view main;  // "41", "31", "11"
    std::string_view link;  // "42", "32", "12"
};

struct RecordBlock {
    int first;  // the main record
    int end;    // one past its last link record
};

// In table order. Link records that follow no main record belong to no block.
std::vector<RecordBlock> FindRecordBlocks(const StringGrid& grid, BlockTypes types);

// For each row, the nearest main record at or above it; 0 when there is none.
std::vector<int> MainRowOfEachRow(const StringGrid& grid, std::string_view mainType);

}  // namespace quiralto
