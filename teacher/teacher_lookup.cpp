/*
 * Searches the teacher table onward from a kept cursor, and gives the staff data its starting
 * state: two one-cell grids and an academic year fitted to the calendar.
 */
#include "teacher/teacher_lookup.h"

#include "common/day_dates.h"
#include "common/form/module_frame.h"
#include "teacher/teacher_search.h"

namespace quiralto::teacher {

TeacherLookup::TeacherLookup(ModuleFrame& frame) : BlockFinder(frame, kTeacherBlockShape) {}

int TeacherLookup::FindNext(std::string_view text, int column) {
    return FindNextFrom(cursor, column, NormalizeSearchText(text, column), SearchMatch(column));
}

// A negative last row is raised to 0.
int TeacherLookup::LastTableRow() const { return std::max(LastRow(), 0); }

StaffTables::StaffTables() {
    for (StringGrid* grid : {&SG1, &SG2}) {
        grid->SetColCount(1);
        grid->SetRowCount(1);
        grid->SetFixedRows(1);
    }
    const AcademicYear year = AdjustedAcademicYear(CurrentCalendarYear());
    // TeacherForm::ReadSettings passes these as the defaults for dates absent from the settings.
    AcademicYearStart.Set(year.start);
    AcademicYearEnd.Set(year.end);
}

AcademicYear AdjustedAcademicYear(int currentYear) {
    AcademicYear year{"14/05/2024", "10/02/2025"};
    const int census = currentYear - 1;
    const std::string y = std::to_string(census);
    // Run in 2025, both dates stay; in 2026 they become 01/01/2025 and 31/12/2025.
    if (*ParseDayMonthYear(year.start, currentYear) < DayNumber(census, 1, 1)) year.start = "01/01/" + y;
    if (*ParseDayMonthYear(year.end, currentYear) < DayNumber(census, 12, 31)) year.end = "31/12/" + y;
    return year;
}

}  // namespace quiralto::teacher
