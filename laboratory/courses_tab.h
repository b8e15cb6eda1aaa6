// The tabs "Cursos  " and "Lab. por Curso": the institution's e-MEC course
// list with the laboratories counted per course, and the same count as text.
#pragma once

#include <string>
#include <vector>

#include "common/form/module_frame.h"
#include "common/form/title_sort.h"
#include "common/memo_model.h"
#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto::laboratory {

// Columns of the course grid: 0 to 4 come from the e-MEC list, 5 and 6 from the count.
enum CourseColumn : int {
    ColCourseCode = 0,
    ColDegree = 1,
    ColModality = 2,
    ColCourseName = 3,
    ColPlace = 4,
    ColLabCount = 5,  // "# Lab.": laboratories linked to the course, two digits at least
    ColLabList = 6,   // "Lista de Lab.": three blanks, a laboratory's name and CR LF, per link
};
inline constexpr int kCourseGridColumns = 7;

// The e-MEC list as the program shows it: only its first five columns, two
// empty ones for the count, and no retired course (column 2 holding
// "EXTINTO" or "ZERO", case as written).
void PrepareEmecCourseList(StringGrid& courses);

// "Contagem de Lab.": for every course, the links of the RecordTable to its
// code, each counted and listed with its laboratory's name (a laboratory
// linked twice is listed twice). A row without a code keeps "00".
void CountLabsPerCourse(StringGrid& courses, const StringGrid& table);

// The "Lab. por Curso" text: for each course with laboratories, an empty
// line, "code - name - degree - place" ("EAD" when it has no place) and the
// laboratories, one a line.
std::vector<std::string> LabsPerCourseLines(const StringGrid& courses);

// The grid as the clipboard gets it: cells joined by tabs, one line per row.
// A cell holding a line break, a tab or a double quote is put in double
// quotes (inner quotes doubled), so that a spreadsheet keeps a course's list
// of laboratories in one cell.
std::string TabSeparatedText(const StringGrid& grid);

class CoursesTab {
public:
    explicit CoursesTab(ModuleFrame& frame);
    CoursesTab(const CoursesTab&) = delete;
    CoursesTab& operator=(const CoursesTab&) = delete;

    StringGrid& sgCursosEmec;  // the frame's e-MEC list, as prepared at start-up
    MemoModel MemoLabs;        // tab "Lab. por Curso"

    void BtContagemLabClick();
    void BtSalvarCursoContagemClick();
    void BtClipboardCursosClick();
    void sgCursosEmecTitleClick(int col);

private:
    ModuleFrame& frame_;
    TitleSort sort_;
};

}  // namespace quiralto::laboratory
