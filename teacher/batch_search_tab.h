// The "Busca Est." tab: a pasted list of CPFs or names; each teacher found
// has its block copied into the found-records memo and, with "Excluir
// docente", removed from the RecordTable.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/memo_model.h"
#include "common/observable.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

class TeacherLookup;

class BatchSearchTab {
public:
    BatchSearchTab(ModuleFrame& frame, TeacherLookup& lookup);
    BatchSearchTab(const BatchSearchTab&) = delete;
    BatchSearchTab& operator=(const BatchSearchTab&) = delete;

    MemoModel MmCPF2;       // one CPF or one name a line
    FlagProperty cbExluir;  // "Excluir docente"

    void BtPesquisarCPF2Click();
    void BtPesquisarNome2Click();

private:
    // The memo is emptied for the new run; unsaved records in it are offered
    // for saving first. False when it must stay as it is: the run does not start.
    bool StartFoundMemo();
    // Each line of the list looked up from the top in `field` (its key made by `keyOf`); `take`
    // copies or removes the block of each find. Returns how many were found.
    int SearchList(int field, const std::function<std::string(std::string_view)>& keyOf,
                   const std::function<void(int)>& take);
    void Conclude(int found);

    ModuleFrame& frame_;
    TeacherLookup& lookup_;
};

}  // namespace quiralto::teacher
