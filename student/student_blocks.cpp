/*
 * Both scans go down the grid once from row 1, reading just the record type in column 1.
 */
#include "student/student_blocks.h"

namespace quiralto::student {

std::vector<StudentBlock> FindStudentBlocks(const StringGrid& grid) {
    std::vector<StudentBlock> blocks;
    const int rows = grid.RowCount();
    for (int r = 1; r < rows; ++r) {
        if (!grid.CellIs(1, r, "41")) continue;
        int end = r + 1;
        while (end < rows && grid.CellIs(1, end, "42")) ++end;
        blocks.push_back({r, end});
        // The loop's ++r then lands on end: a 41 at row 1 with 42s at 2 and 3 gives {1, 4}.
        r = end - 1;
    }
    return blocks;
}

std::vector<int> StudentRowOfEachRow(const StringGrid& grid) {
    std::vector<int> student(static_cast<std::size_t>(grid.RowCount()), 0);
    int current = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.CellIs(1, r, "41")) current = r;
        student[static_cast<std::size_t>(r)] = current;
    }
    return student;
}

}  // namespace quiralto::student
