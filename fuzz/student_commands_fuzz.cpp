// The command-line operations on a student file of any bytes, run as
// quiralto-cli runs them (the file opened as Pelmora opens it): the
// summary, the per-course counts and the sorts. Nothing but a clear refusal
// may come out; a sort only reorders whole rows, keeps every row, and a
// second sort by the same key changes nothing.
//
// Input: byte 0 the sort (0-4) and the census year; then the e-MEC course
// list, "\n\x01", the student file.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/migration_table.h"
#include "fuzz/fuzz_support.h"
#include "student/block_sort.h"
#include "student/courses_tab.h"
#include "student/summary_tab.h"

using namespace quiralto;

namespace {

std::vector<std::vector<std::string>> Rows(const StringGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid.RowCount(); ++r) rows.push_back(grid.RowStrings(r));
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto& item = student::kSortMenu[data[0] % std::size(student::kSortMenu)];
    const int year = 2020 + data[0] / 16;
    const auto parts = fuzz::Parts(fuzz::AsText(data + 1, size - 1), "\n\x01", 2);
    if (parts.size() < 2) return 0;

    StringGrid table;
    StringGrid courses;
    try {
        MigrationRead read = ReadMigrationFile(fuzz::AsFile(parts[1]));
        if (read.rows.RowCount() == 0) return 0;
        const int widest = read.widestRecord;
        LoadMigrationTable(table, std::move(read));
        if (IsPreviousStudentLayout(widest)) AdjustPreviousLayout(table, data[0] & 1);
        LoadCsvIntoGrid(courses, fuzz::AsFile(parts[0], 1), ',', /*titleRow=*/true);
    } catch (const FileError&) {
        return 0;
    }

    student::SummaryLines(table, year);
    const std::vector<std::string> missing = student::CountStudentsPerCourse(courses, table, year);
    student::CoursesNotFoundMessage(missing);

    // A record 41 without its 42 takes the key of the row after it, which the
    // sort itself changes: only blocks that hold their key row sort once for all.
    bool keysInTheirBlocks = !table.CellIs(1, table.RowCount() - 1, "41");
    for (int r = 1; r + 1 < table.RowCount(); ++r)
        if (table.CellIs(1, r, "41") && table.CellIs(1, r + 1, "41")) keysInTheirBlocks = false;
    auto before = Rows(table);
    student::SortByMenuItem(table, item);
    auto sorted = Rows(table);
    student::SortByMenuItem(table, item);
    if (keysInTheirBlocks || std::string_view(item.recordType) == "41") FUZZ_CHECK(Rows(table) == sorted);
    FUZZ_CHECK(sorted[0] == before[0]);
    std::sort(before.begin(), before.end());
    std::sort(sorted.begin(), sorted.end());
    FUZZ_CHECK(before == sorted);
    MigrationText(table, StudentWriteRules(23, 73), "1234");
    return 0;
}
