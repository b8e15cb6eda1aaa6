// The "Busca Est." tab: a pasted list of CPFs or RAs searched in one run.
#pragma once

#include "common/memo_model.h"
#include "common/observable.h"

namespace quiralto::student {

class StudentForm;

class BatchSearchTab {
public:
    explicit BatchSearchTab(StudentForm& form);

    MemoModel MmBucaLote;
    TextProperty LbRegLote{"Registros: 0"};
    TextProperty LbProcessado;
    TextProperty LbCasos;
    IndexProperty RGO;  // "Operação:" 0 Buscar, 1 Copiar, 2 Extrair
    FlagProperty CBLimpar;
    FlagProperty Panel1Enabled{true};

    void BtPesquisarCPFClick();
    void BtPesquisarRA2Click();
    void CBLimparChange();
    void MmBucaLoteChange();
    void MmBucaLoteKeyUp(bool ctrlW);

private:
    StudentForm& form_;
};

}  // namespace quiralto::student
