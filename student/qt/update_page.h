// Tab "Atualiza": the group update, the field update of every record and the
// group "Casos específicos".
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/grid_view.h"
#include "common/qt/handler_runner.h"
#include "student/update_tab.h"

class QBoxLayout;

namespace quiralto::student {

class UpdatePage : public QWidget {
public:
    UpdatePage(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);

    qt::GridView* List() { return SGCorrigir_; }

private:
    QWidget* BuildGroupUpdate(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run);
    QWidget* BuildFieldUpdate(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run);
    QWidget* BuildSpecificCases(UpdateTab& u, qt::Bindings& bindings, qt::HandlerRunner& run);

    qt::GridView* SGCorrigir_ = nullptr;
};

}  // namespace quiralto::student
