// The tab "Associar Lab. Curso": a secondary migration file that links one
// course to a list of laboratories given by name.
#pragma once

#include <string>

#include "common/form/module_frame.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto::laboratory {

class AssociateTab {
public:
    explicit AssociateTab(ModuleFrame& frame);
    AssociateTab(const AssociateTab&) = delete;
    AssociateTab& operator=(const AssociateTab&) = delete;

    MemoModel MmLabs1;        // "Nomes de Laboratrórios", one a line; starts with "Nomes aqui."
    MemoModel MmLabs2;        // the secondary migration file
    TextProperty EditCurso4;  // "Curso:"

    void BtAssociarLabsClick();

private:
    ModuleFrame& frame_;
};

}  // namespace quiralto::laboratory
