// The "Cursos" tab: the institution's e-MEC course list with the per-course
// counts of the loaded file, its colouring, sorting and the course locator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observable.h"
#include "common/string_grid.h"
#include "common/form/title_sort.h"
#include "common/form/module_frame.h"

namespace quiralto::student {

// Columns of the course grid: 0 to 4 come from the e-MEC list (0 the course
// code, 3 the name); the counts fill 5 to 14.
enum CourseColumn : int {
    ColCourseCode = 0,
    ColCourseName = 3,
    ColTotal = 5,
    ColCvn = 6,  // entrants of the year through new vacancies
    ColCvr = 7,  // ... through remaining vacancies
    ColCve = 8,  // ... through special vacancies
    ColSituation2 = 9,  // then one column per situation, 2 to 7
    ColSituation4 = 11,
    ColSituation5 = 12,
    ColSituation7 = 14,
};
inline constexpr int kCourseGridColumns = 15;

// Writes into the course grid, for each of its courses, the records 42 of the
// RecordTable per situation and the academic year's entrants per kind of
// vacancy. Returns the course codes that are not in the grid, each once, in
// the order they were met.
std::vector<std::string> CountStudentsPerCourse(StringGrid& courses, const StringGrid& table, int year);

// "Cursos não encontrados na lista do e-MEC: " and the codes, one a line.
std::string CoursesNotFoundMessage(const std::vector<std::string>& codes);

class CoursesTab {
public:
    CoursesTab(ModuleFrame& frame, const int& censusYear);

    StringGrid& SGCursosEMEC;      // the frame's e-MEC course list
    TextProperty EdLocalizaCurso;  // "Localizar curso (código):"

    // "Contagem de alunos por curso": the per-course counts of the loaded file.
    void BtContagemClick();
    void SGCursosEMECTitleClick(int col);
    // Yellow (0xFFFF00) behind the cells that point at a course that looks
    // wrong; nothing for the others and for the current row.
    std::optional<unsigned> SGCursosEMECDrawCell(int col, int row) const;
    void EdLocalizaCursoEditingDone();
    void EdLocalizaCursoEnter();

private:
    ModuleFrame& frame_;
    const int& year_;  // the academic year of the census

    TitleSort sort_;
};

}  // namespace quiralto::student
