// Tab "Cursos": the e-MEC course list with the per-course counts.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "student/courses_tab.h"

namespace quiralto::student {

class CoursesPage : public QWidget {
public:
    CoursesPage(CoursesTab& c, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Courses() { return SGCursosEMEC_; }

private:
    qt::GridView* SGCursosEMEC_;
};

}  // namespace quiralto::student
