// Tab "Atualiza": bulk field update.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/student_form.h"

namespace quiralto::student {

class UpdatePage : public QWidget {
    Q_OBJECT
public:
    UpdatePage(StudentForm& form, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
