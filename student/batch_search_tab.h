// The "Busca Est." tab: a pasted list of CPFs or RAs searched in one run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/form/long_run.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "student/student_lookup.h"

namespace quiralto::student {

class BatchSearchTab {
public:
    BatchSearchTab(ModuleFrame& frame, StudentLookup& lookup);
    BatchSearchTab(const BatchSearchTab&) = delete;
    BatchSearchTab& operator=(const BatchSearchTab&) = delete;

    MemoModel MmBucaLote;
    TextProperty LbRegLote{"Registros: 0"};
    TextProperty LbProcessado;
    TextProperty LbCasos;
    IndexProperty& RGO;  // "Operação:" 0 Buscar, 1 Copiar, 2 Extrair (the look-ups' choice)
    FlagProperty CBLimpar;
    FlagProperty Panel1Enabled{true};

    void BtPesquisarCPFClick();
    void BtPesquisarRA2Click();
    void CBLimparChange();
    void MmBucaLoteChange();
    void MmBucaLoteKeyUp(bool ctrlW);
    // The delayed search of the double-clicked word; the length the selection gets.
    int MmBucaLoteDblClick(std::string_view selectedText);

private:
    // What a run found: the list's lines (found ones marked) and the counts.
    struct Outcome {
        std::vector<std::string> lines;
        int found = 0;
        int notFound = 0;
    };
    void ShowProgress(ProgressLabel& progress, std::size_t done, int notFound);
    // Puts the lines back into the list (without the found ones when
    // CBLimpar is ticked), shows the closing message and, when students were
    // copied or extracted, the "Busca" tab.
    void Conclude(Outcome& outcome, int operation, std::string_view messageEnd);

    ModuleFrame& frame_;
    StudentLookup& lookup_;
};

}  // namespace quiralto::student
