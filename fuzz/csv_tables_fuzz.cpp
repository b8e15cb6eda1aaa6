// The comma-separated tables the suite reads: a table loaded into a grid
// (e-MEC course list, database exports), a layout file, the area-of-entry
// and campus tables. Nothing but a clear refusal may come out; a grid saved
// as the programs save it and loaded again gives the same cells; the e-MEC
// look-up finds every code the list holds.
//
// Input: byte 0 the delimiter (bits 0-1) and the title row (bit 2); then
// the file's bytes.
#include <string>

#include "common/delimited_reader.h"
#include "common/emec_course_list.h"
#include "common/grid_text.h"
#include "common/layout_table.h"
#include "common/text_utils.h"
#include "fuzz/fuzz_support.h"
#include "launcher/campus_table.h"
#include "student/area_table.h"

using namespace quiralto;

namespace {

std::string CsvText(const StringGrid& grid, char delimiter) {
    std::string text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        AppendCsvLine(text, grid, r, delimiter);
        text.append("\r\n");
    }
    return text;
}

void CheckTheTablesOfTheModules(const std::string& path) {
    try {
        const student::AreaTable areas = student::ReadAreaTable(path);
        for (const auto& entry : areas.entries) {
            FUZZ_CHECK(!entry.caption.empty() && !entry.sourceCodes.empty() && !entry.targetCode.empty());
        }
        student::SpecialCourseCodes(areas);
        const launcher::CampusTable campuses = launcher::ReadCampusTable(path);
        for (const auto& pair : campuses.pairs) FUZZ_CHECK(!launcher::CampusName(campuses, pair.placeText).empty());
    } catch (const FileError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static constexpr char kDelimiters[] = {',', ';', '|', '\t'};
    const char delimiter = kDelimiters[data[0] & 3];
    const bool titleRow = data[0] & 4;
    const std::string path = fuzz::AsFile(fuzz::AsText(data + 1, size - 1));

    StringGrid grid;
    try {
        LoadCsvIntoGrid(grid, path, delimiter, titleRow);
    } catch (const FileError&) {
        return 0;
    }
    // Saved and loaded again, the cells come back, unless a line is empty (a
    // table of one column with an empty cell) or the first bytes would be
    // read as a byte-order mark.
    const std::string saved = CsvText(grid, delimiter);
    bool holds = DecodeFileBytes(saved) == saved;
    for (int r = 0; r < grid.RowCount() && holds; ++r) holds = !(grid.ColCount() == 1 && grid.Cell(0, r).empty());
    if (holds) {
        StringGrid again;
        LoadCsvIntoGrid(again, fuzz::AsFile(saved, 1), delimiter, titleRow);
        FUZZ_CHECK(again.RowCount() == grid.RowCount());
        FUZZ_CHECK(again.ColCount() == grid.ColCount());
        for (int r = 0; r < grid.RowCount(); ++r) FUZZ_CHECK(again.RowStrings(r) == grid.RowStrings(r));
    }

    // As an e-MEC course list: every code in it is found, at its first row.
    if (titleRow) {
        for (int r = 1; r < grid.RowCount(); ++r) {
            const std::string code = TrimCopy(grid.Cell(0, r));
            const int found = FindEmecRow(grid, code);
            FUZZ_CHECK(found >= 1 && found <= r && Trim(grid.Cell(0, found)) == code);
            FindEmecCourse(grid, code);
        }
    }

    // As a layout file.
    try {
        StringGrid layout;
        LoadLayoutTable(layout, path, titleRow);
        FUZZ_CHECK(LayoutFieldCount(layout) == ReadLayoutFieldCount(path) - (titleRow ? 0 : 1));
        ClearLayoutValues(layout);
    } catch (const FileError&) {
    }
    CheckTheTablesOfTheModules(path);
    return 0;
}
