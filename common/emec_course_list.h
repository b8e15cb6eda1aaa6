// Look-ups in the institution's e-MEC course list (EmecCourseList), held in a
// grid with a title row: column 0 the course code, 1 the academic degree,
// 2 the modality, 3 the course name, 4 the place of offer.
#pragma once

#include <string>
#include <string_view>

#include "common/string_grid.h"

namespace quiralto {

// Loads an EmecCourseList (or a copy of it with more columns) into the grid,
// read as every side file is. A file that is no such list is refused and the
// grid keeps what it held: its first line must be the titles, the first one
// "Código", and at least one course must follow. Throws FileError.
void LoadEmecCourseList(StringGrid& courses, const std::string& path);

// Row of the first course whose trimmed code equals `code`, or -1.
int FindEmecRow(const StringGrid& courses, std::string_view code);

// "name - place" (or "name - modality" when the place is empty) of the course
// `code`; the course's row becomes the grid's current row. Empty when the
// code is empty or not in the list.
std::string FindEmecCourse(StringGrid& courses, std::string_view code);

}  // namespace quiralto
