/*
 * Both methods work on grids owned by the frame, so a lookup or a cursor move here is seen by
 * every tab.
 */
#include "course/course_lookup.h"

#include <algorithm>

#include "common/emec_course_list.h"
#include "common/text_utils.h"

namespace quiralto::course {

std::string CourseLookup::CourseLabel(std::string_view code) {
    StringGrid& list = frame_.EmecCourses;
    const int row = FindEmecRow(list, Trim(code));
    // Set on success too, so a hit clears an earlier miss's warning.
    PNAvisoVisible.Set(row < 0);
    if (row < 0) return std::string(kCourseNotFound);
    list.SetRow(row);
    return "Curso " + list.CellText(3, row) + " - " + list.CellText(1, row) + " - " + list.CellText(2, row);
}

void CourseLookup::SelectRow(int row) {
    StringGrid& table = frame_.Table;
    // With only row 0 present, SelectRow(1) does nothing and the handler is not run.
    if (row < 1 || row >= table.RowCount()) return;
    // A cursor in a fixed column moves to the first column after them.
    const int col = std::max(table.Col(), table.FixedCols());
    table.SetCurrent(col, row);
    frame_.SelectCell(col, row);
}

}  // namespace quiralto::course
