// The "Dados" tab: corrections over every teacher record before saving,
// from the records themselves and from the institution's staff data.
#pragma once

#include "common/memo_model.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

struct StaffTables;

class DataTab {
public:
    DataTab(ModuleFrame& frame, StaffTables& staff);
    DataTab(const DataTab&) = delete;
    DataTab& operator=(const DataTab&) = delete;

    MemoModel MmDados;

    void BtCorRacaClick();           // "Cor/Raça"
    void BtAtualizaCorRacaClick();   // "Atualiza Cor/Raca"
    void Button3Click();             // "Corrige em Exercício"
    void Button4Click();             // "Corrige Deficiência"
    void Button6Click();             // "Ensino sem Curso"
    void Button8Click();             // "Mestres/Doutores"

private:
    ModuleFrame& frame_;
    StaffTables& staff_;
};

}  // namespace quiralto::teacher
