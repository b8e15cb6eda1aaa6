#include "student/courses_tab.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "common/emec_course_list.h"
#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

constexpr unsigned kYellow = 0xFFFF00;
constexpr int kCountWidth = 30;
constexpr std::string_view kTitles[] = {"Total", "CVN",  "CVR",  "CVE",  "Sit2",
                                        "Sit3",  "Sit4", "Sit5", "Sit6", "Sit7"};
constexpr int kCounts = kCourseGridColumns - ColTotal;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Grid row of each trimmed course code: the first row that holds it.
std::unordered_map<std::string, int, TextHash, std::equal_to<>> CourseRows(const StringGrid& courses) {
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> rows;
    for (int r = courses.RowCount() - 1; r >= 1; --r) rows[std::string(Trim(courses.Cell(ColCourseCode, r)))] = r;
    return rows;
}

}  // namespace

std::vector<std::string> CountStudentsPerCourse(StringGrid& courses, const StringGrid& table, int year) {
    const auto courseRows = CourseRows(courses);
    std::vector<std::array<int, kCounts>> counts(static_cast<std::size_t>(std::max(courses.RowCount(), 1)));
    const auto add = [&counts](int row, int col) { ++counts[static_cast<std::size_t>(row)][col - ColTotal]; };
    const std::string entryCode = "01" + std::to_string(year);
    std::vector<std::string> notFound;
    std::unordered_set<std::string, TextHash, std::equal_to<>> reported;

    // Only the year's entrants need the fields past 13: reading the few cells
    // one by one is cheaper than decoding every row whole.
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, "42")) continue;
        const auto field = [&table, r](int k) { return table.Cell(k, r); };
        const std::string_view code = Trim(field(4));
        const auto course = courseRows.find(code);
        const bool found = course != courseRows.end();
        const std::string_view situationText = field(7);
        // An internal transfer counts only in its own situation column.
        if (situationText == "5") {
            if (found) add(course->second, ColSituation5);
            continue;
        }
        if (!found) {
            if (reported.insert(std::string(code)).second) notFound.emplace_back(code);
            continue;
        }
        const int row = course->second;
        const int situation = IntOr(situationText);
        if (situation >= 2 && situation <= 7) add(row, ColSituation2 + situation - 2);
        add(row, ColTotal);
        if (field(13) != entryCode) continue;
        if (field(22) == "1") add(row, ColCvr);
        if (field(23) == "1") add(row, ColCve);
        if (field(14) == "1" || field(15) == "1" || field(16) == "1" || field(17) == "1") add(row, ColCvn);
    }

    // Row by row, not as one reset: the officer's place in the list stays.
    courses.SetColCount(kCourseGridColumns);
    for (int c = ColTotal; c < kCourseGridColumns; ++c) {
        courses.SetColWidth(c, kCountWidth);
        courses.SetCell(c, 0, kTitles[c - ColTotal]);
    }
    std::vector<std::string> cells;
    for (int r = 1; r < courses.RowCount(); ++r) {
        cells = courses.RowStrings(r);
        for (int c = ColTotal; c < kCourseGridColumns; ++c)
            cells[static_cast<std::size_t>(c)] = std::to_string(counts[static_cast<std::size_t>(r)][c - ColTotal]);
        courses.SetRowCells(r, cells);
    }
    return notFound;
}

std::string CoursesNotFoundMessage(const std::vector<std::string>& codes) {
    std::string message = "Cursos não encontrados na lista do e-MEC: \r";
    for (const std::string& code : codes) message += code + "\r";
    return message;
}

// Room for the code, degree, modality, name and place of a course; a list loaded later keeps it.
CoursesTab::CoursesTab(ModuleFrame& frame, const int& censusYear)
    : SGCursosEMEC(frame.EmecCourses), frame_(frame), year_(censusYear) {
    SGCursosEMEC = StringGrid(5, 2, 0, 1);
    SGCursosEMEC.SetColWidths({60, 75, 65, 160, 100});
}

void CoursesTab::BtContagemClick() {
    const std::vector<std::string> notFound = CountStudentsPerCourse(SGCursosEMEC, frame_.Table, year_);
    if (!notFound.empty()) frame_.ui.ShowMessage(CoursesNotFoundMessage(notFound));
}

void CoursesTab::SGCursosEMECTitleClick(int col) { sort_.Click(SGCursosEMEC, col, CompareNumbersThenText); }

std::optional<unsigned> CoursesTab::SGCursosEMECDrawCell(int col, int row) const {
    const StringGrid& g = SGCursosEMEC;
    if (row < g.FixedRows() || row == g.Row()) return std::nullopt;
    const std::string_view cell = g.Cell(col, row);
    bool flagged = false;
    if (col == ColTotal) {
        flagged = cell == "0";  // a course without students
    } else if (col == ColCvn) {
        flagged = cell == "0" && g.Cell(ColTotal, row) != "0";  // students, but none through new vacancies
    } else if (col >= ColSituation4 && col <= ColSituation7) {
        // An area-of-entry course still holding students who left, graduated or died.
        flagged = Contains(g.Cell(ColCourseName, row), "ABI ") && cell != "0";
    }
    return flagged ? std::optional<unsigned>(kYellow) : std::nullopt;
}

void CoursesTab::EdLocalizaCursoEditingDone() {
    const std::string code = TrimCopy(EdLocalizaCurso.Get());
    // Leaving the box empty (it is emptied on entering) is no search.
    if (code.empty()) return;
    if (FindEmecCourse(SGCursosEMEC, code).empty()) frame_.ui.ShowMessage("Curso não localizado!");
}

void CoursesTab::EdLocalizaCursoEnter() { EdLocalizaCurso.Set(""); }

}  // namespace quiralto::student
