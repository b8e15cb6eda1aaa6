// The tab "Associar Lab. Curso": a secondary migration file that links one
// course to a list of laboratories given by name.
#pragma once

#include <string>

#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto::laboratory {

class AssociateTab {
public:
    AssociateTab(UiPort& ui, const StringGrid& table, const StringGrid& courses, const std::string& institutionCode);
    AssociateTab(const AssociateTab&) = delete;
    AssociateTab& operator=(const AssociateTab&) = delete;

    MemoModel MmLabs1;       // "Nomes de Laboratrórios", one a line
    MemoModel MmLabs2;       // the secondary migration file
    TextProperty EditCurso4;  // "Curso:"

    void BtAssociarLabsClick();

private:
    UiPort& ui_;
    const StringGrid& table_;
    const StringGrid& courses_;
    const std::string& institutionCode_;
};

}  // namespace quiralto::laboratory
