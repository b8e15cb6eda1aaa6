// The "Busca Est." tab: a pasted list of CPFs or names; each teacher found
// has its block copied into the found-records memo and, with "Excluir
// docente", removed from the RecordTable.
#pragma once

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
    // The memo is emptied for the new run; unsaved records in it are offered for saving first.
    void StartFoundMemo();
    void Conclude(int found);

    ModuleFrame& frame_;
    TeacherLookup& lookup_;
};

}  // namespace quiralto::teacher
