// Tab "Cursos/Lista": the e-MEC course list with the teacher counters, and
// the teachers of each course.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "teacher/courses_tab.h"

namespace quiralto::teacher {

class CoursesPage : public QWidget {
    Q_OBJECT
public:
    CoursesPage(CoursesTab& courses, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::teacher
