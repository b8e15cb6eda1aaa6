#include "student/search_tab.h"

#include "student/student_form.h"

namespace quiralto::student {

SearchTab::SearchTab(StudentForm& form) : form_(form) {}

}  // namespace quiralto::student
