// Tab "Busca": single searches and the found-records memo.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "student/student_form.h"

namespace quiralto::student {

class SearchPage : public QWidget {
    Q_OBJECT
public:
    SearchPage(StudentForm& form, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::student
