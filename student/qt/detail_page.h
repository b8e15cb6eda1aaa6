// Tab "Detalhes": the two detail grids side by side.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/student_form.h"

namespace quiralto::student {

class DetailPage : public QWidget {
    Q_OBJECT
public:
    DetailPage(StudentForm& form, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
