#include "student/qt/courses_page.h"

namespace quiralto::student {

CoursesPage::CoursesPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
