#include "student/student_lookup.h"

#include "student/student_form.h"

namespace quiralto::student {

}  // namespace quiralto::student
