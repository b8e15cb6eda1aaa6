/*
 * Loads and saves the course grid that the frame owns, and runs the teacher indicators over it.
 * The run reads that grid together with the teacher table, writes its counters back into it and
 * returns the lines for the memo. The cell painter later reads those same counters, so its colours
 * follow the latest grid contents.
 */
#include "teacher/courses_tab.h"

#include "common/day_dates.h"
#include "common/emec_course_list.h"
#include "common/file_io.h"
#include "common/form/module_frame.h"
#include "common/grid_text.h"
#include "teacher/cpc_indicators.h"
#include "teacher/teacher_lookup.h"

namespace quiralto::teacher {

namespace {

constexpr std::string_view kCourseMask = "curso|*.csv";
constexpr unsigned kPaleYellow = 0xFFFF80;
constexpr int kTeachersColumn = 5;

}  // namespace

CoursesTab::CoursesTab(ModuleFrame& frame, StaffTables& staff, const char& decimalSeparator)
    : sgCursosEMEC(frame.EmecCourses), frame_(frame), staff_(staff), decimalSeparator_(decimalSeparator) {}

void CoursesTab::BtAbrirCursosEmecClick() {
    const auto path = frame_.ui.OpenFile({"", std::string(kCourseMask), frame_.SuiteFolder, ""});
    if (!path) return;
    try {
        // A FileError returns before the shared folder, the shared name and the label are set, so
        // all three keep their earlier values.
        LoadEmecCourseList(sgCursosEMEC, *path);
    } catch (const FileError& e) {
        frame_.ui.ShowMessage(e.what());
        return;
    }
    // The list the suite reads at start-up is its folder and its name.
    frame_.Shared.EmecFolder = FolderOf(*path);
    frame_.Shared.EmecFileName = FileNameOf(*path);
    LbCursos.Set(*path);
}

void CoursesTab::BtSalvarDadosCursosClick() {
    const auto path = frame_.ui.SaveFile({"", std::string(kCourseMask), frame_.SuiteFolder, ""});
    if (!path) return;
    try {
        SaveGridAsCsv(sgCursosEMEC, *path, ',');
    } catch (const FileError& e) {
        frame_.ui.ShowMessage(e.what());
        return;
    }
    // Saving changes the label only; the shared start-up folder and name stay as they were.
    LbCursos.Set(*path);
}

void CoursesTab::BtENADEClick() {
    BusyCursor busy(frame_.ui);
    // Both choices are existing grids, so the reference binds without copying the staff table. The
    // empty one leaves the departments blank.
    static const StringGrid kNoStaff;
    const StringGrid& staff = staff_.StaffDataLoaded() ? staff_.SG2 : kNoStaff;
    MmEnade.SetLines(RunCpcIndicators(
        sgCursosEMEC, frame_.Table, staff,
        {.cpfAndName = cbCPF.Get(), .decimalSeparator = decimalSeparator_, .currentYear = CurrentCalendarYear()}));
}

std::optional<unsigned> CoursesTab::sgCursosEMECDrawCell(int col, int row) const {
    if (col < kTeachersColumn || row < sgCursosEMEC.FixedRows() || row >= sgCursosEMEC.RowCount()) return std::nullopt;
    // Column 5 decides for the columns to its right as well: "0" there colours columns 5 to 8,
    // while "12" leaves them plain.
    if (sgCursosEMEC.CellIs(kTeachersColumn, row, "0")) return kPaleYellow;
    return std::nullopt;
}

}  // namespace quiralto::teacher
