// Tab "Atualização": a list of CPFs or names applied to the teachers'
// activity flags or to a course link.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "teacher/update_tab.h"

namespace quiralto::teacher {

class UpdatePage : public QWidget {
    Q_OBJECT
public:
    UpdatePage(UpdateTab& update, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::teacher
