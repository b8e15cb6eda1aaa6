#include "common/emec_course_list.h"

#include "common/text_utils.h"

namespace quiralto {

int FindEmecRow(const StringGrid& courses, std::string_view code) {
    for (int r = 1; r < courses.RowCount(); ++r)
        if (Trim(courses.Cell(0, r)) == code) return r;
    return -1;
}

std::string FindEmecCourse(StringGrid& courses, std::string_view code) {
    if (code.empty()) return {};
    const int row = FindEmecRow(courses, code);
    if (row < 0) return {};
    std::string_view place = Trim(courses.Cell(4, row));
    if (place.empty()) place = Trim(courses.Cell(2, row));
    std::string result = std::string(courses.Cell(3, row)) + " - " + std::string(place);
    courses.SetRow(row);
    return result;
}

}  // namespace quiralto
