/*
 * Counts the laboratories linked to each course and shows the result as grid columns, memo text, a
 * CSV file or clipboard text. The count writes into the course grid itself, and the memo text is
 * then read back from that grid, so counting has to come first. The tab holds a reference to the
 * frame's course list, not a copy, so the rest of the frame sees the same columns.
 */
#include "laboratory/courses_tab.h"

#include <cstdio>
#include <unordered_map>

#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/text_utils.h"
#include "laboratory/lab_records.h"

namespace quiralto::laboratory {

namespace {

constexpr std::string_view kCountTitle = "# Lab.";
constexpr std::string_view kListTitle = "Lista de Lab.";

// Pads but never cuts: 3 gives "03" and 120 gives "120".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// A cell such as a"b leaves as "a""b", while one without special characters passes unchanged.
std::string TabCell(std::string_view cell) {
    if (cell.find_first_of("\r\n\t\"") == std::string_view::npos) return std::string(cell);
    return "\"" + ReplaceAll(cell, "\"", "\"\"") + "\"";
}

}  // namespace

void PrepareEmecCourseList(StringGrid& courses) {
    GridUpdate update(courses);
    // Narrowing to five first drops whatever the list held in columns 5 and 6; going straight to
    // seven could leave that old content under the count titles.
    courses.SetColCount(5);
    courses.SetColCount(kCourseGridColumns);
    // Rows are marked first and deleted in one go, so row numbers don't shift during the scan. Row
    // 0, the titles, is never marked.
    std::vector<char> retired(static_cast<std::size_t>(courses.RowCount()), 0);
    for (int r = 1; r < courses.RowCount(); ++r) {
        const std::string_view modality = courses.Cell(ColModality, r);
        retired[static_cast<std::size_t>(r)] = Contains(modality, "EXTINTO") || Contains(modality, "ZERO");
    }
    courses.DeleteRowsWhere(retired);
}

// The map keeps views into the cells of table, not copies, so table must stay unchanged until the
// last row is filled, and the two grids must not be the same object.
void CountLabsPerCourse(StringGrid& courses, const StringGrid& table) {
    // The names of the laboratories linked to each code, one per link, in table order.
    std::unordered_map<std::string_view, std::vector<std::string_view>> labsByCode;
    for (const LabLink& link : LinksWithTheirLabs(table))
        labsByCode[Trim(table.Cell(kFieldName, link.row))].push_back(table.Cell(kFieldName, link.labRow));

    GridUpdate update(courses);
    if (courses.ColCount() < kCourseGridColumns) courses.SetColCount(kCourseGridColumns);
    if (courses.RowCount() == 0) courses.SetRowCount(1);
    courses.SetCell(ColLabCount, 0, kCountTitle);
    courses.SetCell(ColLabList, 0, kListTitle);
    std::vector<std::string> cells;
    for (int r = 1; r < courses.RowCount(); ++r) {
        cells = courses.RowStrings(r);
        // Makes sure indexes 5 and 6 exist before they are assigned, even if the row came back
        // shorter than the grid is wide.
        cells.resize(static_cast<std::size_t>(courses.ColCount()));
        const std::string_view code = Trim(courses.Cell(ColCourseCode, r));
        // An empty code skips the lookup, or a course without a code would collect the links whose
        // code field is blank.
        const auto labs = code.empty() ? labsByCode.end() : labsByCode.find(code);
        std::string list;
        if (labs != labsByCode.end()) {
            for (std::string_view name : labs->second) {
                list += "   ";
                list += name;
                list += "\r\n";
            }
        }
        // Counts links, not distinct laboratories: one link from A and two from B give "03" and
        // three lines in the list.
        cells[ColLabCount] = TwoDigits(labs == labsByCode.end() ? 0 : static_cast<int>(labs->second.size()));
        cells[ColLabList] = std::move(list);
        courses.SetRowCells(r, cells);
    }
}

std::vector<std::string> LabsPerCourseLines(const StringGrid& courses) {
    std::vector<std::string> lines;
    for (int r = 1; r < courses.RowCount(); ++r) {
        const std::string_view labs = courses.Cell(ColLabList, r);
        // An empty list is how a course without laboratories is known here; the number column is
        // not read.
        if (labs.empty()) continue;
        std::string_view place = Trim(courses.Cell(ColPlace, r));
        if (place.empty()) place = "EAD";
        lines.emplace_back();
        lines.push_back(std::string(Trim(courses.Cell(ColCourseCode, r))) + " - " +
                        std::string(Trim(courses.Cell(ColCourseName, r))) + " - " +
                        std::string(Trim(courses.Cell(ColDegree, r))) + " - " + std::string(place));
        for (std::string& lab : SplitLines(labs)) lines.push_back(std::move(lab));
    }
    return lines;
}

std::string TabSeparatedText(const StringGrid& grid) {
    std::string text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        // The break goes before each row but the first, so the text has no trailing line break.
        // Row 0 is included, which gives the titles to the spreadsheet.
        if (r > 0) text += "\r\n";
        for (int c = 0; c < grid.ColCount(); ++c) {
            if (c > 0) text += '\t';
            text += TabCell(grid.Cell(c, r));
        }
    }
    return text;
}

// ---------------------------------------------------------------- the tab

CoursesTab::CoursesTab(ModuleFrame& frame) : sgCursosEmec(frame.EmecCourses), frame_(frame) {}

void CoursesTab::BtContagemLabClick() {
    BusyCursor busy(frame_.ui);
    CountLabsPerCourse(sgCursosEmec, frame_.Table);
    MemoLabs.SetLines(LabsPerCourseLines(sgCursosEmec));
}

void CoursesTab::BtSalvarCursoContagemClick() {
    // A comma-separated count, not a migration file: the dialog lists and names CSV files.
    const auto path =
        frame_.ui.SaveFile({std::string(frame_.profile.saveTitle), "CSV|*.csv", frame_.MigrationFolder, ""});
    // No path means that no file was chosen, so nothing is written or reported.
    if (!path) return;
    try {
        SaveGridAsCsv(sgCursosEmec, *path);
    } catch (const FileError& e) {
        frame_.ui.ShowMessage(e.what());
    }
}

void CoursesTab::BtClipboardCursosClick() { frame_.ui.SetClipboardText(TabSeparatedText(sgCursosEmec)); }

void CoursesTab::sgCursosEmecTitleClick(int col) { sort_.Click(sgCursosEmec, col, CompareText); }

}  // namespace quiralto::laboratory
