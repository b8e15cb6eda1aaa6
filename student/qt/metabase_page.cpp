#include "student/qt/metabase_page.h"

namespace quiralto::student {

MetabasePage::MetabasePage(StudentForm&, qt::Bindings&, qt::HandlerRunner&, QWidget* parent) : QWidget(parent) {}

}  // namespace quiralto::student
