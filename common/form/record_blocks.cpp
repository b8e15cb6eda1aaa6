/*
 * Groups a table's rows into blocks by the record type in column 1, in one pass from row 1.
 */
#include "common/form/record_blocks.h"

namespace quiralto {

std::vector<RecordBlock> FindRecordBlocks(const StringGrid& grid, BlockTypes types) {
    std::vector<RecordBlock> blocks;
    const int rows = grid.RowCount();
    for (int r = 1; r < rows; ++r) {
        if (!grid.CellIs(1, r, types.main)) continue;
        int end = r + 1;
        while (end < rows && grid.CellIs(1, end, types.link)) ++end;
        blocks.push_back({r, end});
        // The loop's own ++r then lands on `end`, the first row not yet looked at.
        r = end - 1;
    }
    return blocks;
}

std::vector<int> MainRowOfEachRow(const StringGrid& grid, std::string_view mainType) {
    std::vector<int> main(static_cast<std::size_t>(grid.RowCount()), 0);
    // Row 0 is never scanned, so 0 is free to mean "none".
    int current = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.CellIs(1, r, mainType)) current = r;
        main[static_cast<std::size_t>(r)] = current;
    }
    return main;
}

}  // namespace quiralto
