#include "student/qt/search_page.h"

namespace quiralto::student {

SearchPage::SearchPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
