#include "student/error_report_tab.h"

#include "student/student_form.h"

namespace quiralto::student {

ErrorReportTab::ErrorReportTab(StudentForm& form) : form_(form) {}

}  // namespace quiralto::student
