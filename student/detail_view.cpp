#include "student/detail_view.h"

#include "student/student_form.h"

namespace quiralto::student {

DetailView::DetailView(StudentForm& form) : form_(form) {}

}  // namespace quiralto::student
