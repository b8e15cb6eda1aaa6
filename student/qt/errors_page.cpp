#include "student/qt/errors_page.h"

namespace quiralto::student {

ErrorsPage::ErrorsPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
