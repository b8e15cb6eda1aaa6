#include "student/qt/summary_page.h"

namespace quiralto::student {

SummaryPage::SummaryPage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
