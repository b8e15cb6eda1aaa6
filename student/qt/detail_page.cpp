#include "student/qt/detail_page.h"

namespace quiralto::student {

DetailPage::DetailPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
