// Tab "Cursos  ": the e-MEC course list with the laboratories counted per
// course; tab "Lab. por Curso": the same count as text.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "laboratory/courses_tab.h"

namespace quiralto::laboratory {

class CoursesPage : public QWidget {
    Q_OBJECT
public:
    CoursesPage(CoursesTab& courses, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* Grid() { return sgCursosEmec_; }

private:
    qt::GridView* sgCursosEmec_;
};

class LabsPerCoursePage : public QWidget {
    Q_OBJECT
public:
    LabsPerCoursePage(CoursesTab& courses, qt::Bindings& bindings, QWidget* parent = nullptr);
};

}  // namespace quiralto::laboratory
