// Tab "Associar Lab. Curso": one course linked to a list of laboratories given by name.
#pragma once

#include <QWidget>

#include "common/qt/bindings.h"
#include "common/qt/handler_runner.h"
#include "laboratory/associate_tab.h"

namespace quiralto::laboratory {

class AssociatePage : public QWidget {
    Q_OBJECT
public:
    AssociatePage(AssociateTab& associate, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent = nullptr);
};

}  // namespace quiralto::laboratory
