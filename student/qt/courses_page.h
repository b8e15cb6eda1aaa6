// Tab "Cursos": the e-MEC course list and per-course counts.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/student_form.h"

namespace quiralto::student {

class CoursesPage : public QWidget {
    Q_OBJECT
public:
    CoursesPage(StudentForm& form, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
