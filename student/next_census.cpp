/*
 * Turns last year's student grid into the start of the next census, in place. A first pass rejects
 * bad situations before anything is touched; a second marks rows in one flag vector, transfers
 * first and then ended links or whole students block by block. The kept records 42 are then
 * cleared, and the marked rows are deleted last, because the flags are indexed by the row numbers
 * from before the deletion.
 */
#include "student/next_census.h"

#include <vector>

#include "common/text_utils.h"
#include "student/metabase_codes.h"
#include "student/student_lookup.h"
#include "common/form/row_edit.h"
#include "common/form/record_blocks.h"

namespace quiralto::student {

namespace {

constexpr int kLastClearedField = 60;

bool IsTransferRecord(const StringGrid& grid, int row) { return grid.CellIs(7, row, "5"); }

bool HasEnded(const StringGrid& grid, int row) {
    const int situation = IntOr(grid.Cell(7, row));
    return situation == 4 || situation == 6 || situation == 7;
}

void ClearYearlyFields(StringGrid& grid, int row) {
    RowEdit edit(grid, row);
    edit.Set(8, "");
    // This range also covers 24, 40 and 47, so their "0" has to be written after it.
    for (int field = 24; field <= 55; ++field) edit.Set(field, "");
    edit.Set(60, "");
    for (int field : {24, 40, 47}) edit.Set(field, "0");
    // Field 58 keeps a value it already has.
    if (edit.Get(58).empty()) edit.Set(58, "0");
    edit.Commit();
}

}  // namespace

void ClearForNextCensus(StringGrid& grid) {
    const int rows = grid.RowCount();
    for (int r = 1; r < rows; ++r) {
        // Transfer records are let through unparsed, as the next pass drops them whatever else
        // they hold.
        if (!grid.CellIs(1, r, "42") || IsTransferRecord(grid, r) || ParseInt32(grid.Cell(7, r))) continue;
        throw InputError("A situação \"" + grid.CellText(7, r) + "\" do aluno de RA " + grid.CellText(2, r) +
                         " não é um número. Corrigir!");
    }

    std::vector<char> drop(static_cast<std::size_t>(rows), 0);
    for (int r = 1; r < rows; ++r)
        if (grid.CellIs(1, r, "42") && IsTransferRecord(grid, r)) drop[static_cast<std::size_t>(r)] = 1;
    // Example: situations 5, 2 and 6 keep the block's first row and the 2. With 5, 4 and 6 the 5
    // is already flagged, allEnded stays true, and the first row goes too.
    for (const RecordBlock& block : FindRecordBlocks(grid, kStudentBlocks)) {
        bool hadCourses = false;
        bool allEnded = true;
        for (int r = block.first + 1; r < block.end; ++r) {
            hadCourses = true;
            if (!drop[static_cast<std::size_t>(r)] && !HasEnded(grid, r)) allEnded = false;
        }
        // A block without course rows would otherwise leave allEnded true and be dropped.
        if (!hadCourses) continue;
        // An ended link (graduated, unlinked, deceased) is not carried into
        // next year's file; the student goes with the last of them.
        for (int r = allEnded ? block.first : block.first + 1; r < block.end; ++r)
            if (allEnded || HasEnded(grid, r)) drop[static_cast<std::size_t>(r)] = 1;
    }

    GridUpdate update(grid);
    // Field 60 needs 61 columns, so a narrower grid is widened before the clearing writes to it.
    if (grid.ColCount() <= kLastClearedField) grid.SetColCount(kLastClearedField + 1);
    for (int r = 1; r < rows; ++r)
        if (!drop[static_cast<std::size_t>(r)] && grid.CellIs(1, r, "42")) ClearYearlyFields(grid, r);
    grid.DeleteRowsWhere(drop);
}

}  // namespace quiralto::student
