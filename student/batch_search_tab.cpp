#include "student/batch_search_tab.h"

#include "student/student_form.h"

namespace quiralto::student {

BatchSearchTab::BatchSearchTab(StudentForm& form) : form_(form) {}

}  // namespace quiralto::student
