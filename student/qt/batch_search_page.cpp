#include "student/qt/batch_search_page.h"

namespace quiralto::student {

BatchSearchPage::BatchSearchPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
