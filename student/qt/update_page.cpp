#include "student/qt/update_page.h"

namespace quiralto::student {

UpdatePage::UpdatePage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
