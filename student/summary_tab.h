// The "Dados gerais" tab: the summary of the loaded file, the students
// without a declared race and the reserve-of-vacancies fields.
#pragma once

#include <string>
#include <vector>

#include "common/memo_model.h"
#include "common/string_grid.h"
#include "common/form/module_frame.h"

namespace quiralto::student {

// The summary of a RecordTable for an academic year, one memo line each:
// course links by situation, the year's entrants, PARFOR, distance learning,
// grants, mobility, social support, undeclared race and indigenous students.
std::vector<std::string> SummaryLines(const StringGrid& table, int year);

class SummaryTab {
public:
    SummaryTab(ModuleFrame& frame, const int& censusYear) : frame_(frame), year_(censusYear) {}

    MemoModel MmSituacao;  // "Dados Coletados: "

    // Runs after loading, saving and every change of the table; does nothing
    // before a file was loaded.
    void RefreshSummary();
    void BtAtualizarDadosClick() { RefreshSummary(); }
    // "Cor/Raça não declarado": the RAs of the students without a declared race.
    void BtCorRacaClick();
    // "Reserva de Vagas": how many records 42 fill each reserve-of-vacancies field.
    void Button8Click();

private:
    ModuleFrame& frame_;
    const int& year_;  // the academic year of the census
};

}  // namespace quiralto::student
