#include "student/qt/copy_page.h"

namespace quiralto::student {

CopyPage::CopyPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
