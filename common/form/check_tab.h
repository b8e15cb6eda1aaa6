// The "Verificação" tab every module program has: the check of the open
// table against the structure of the module's files and its rules file,
// the problems found in a grid, a count per problem above it, the report
// saved as CSV, and a double-click that puts the main grid's cursor on the
// record and field of a problem. The check never changes the table.
#pragma once

#include <string>
#include <vector>

#include "common/census_check.h"
#include "common/memo_model.h"
#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto {

class ModuleFrame;

// Columns of the grid of problems.
enum CheckColumn { ColCheckLine, ColCheckType, ColCheckField, ColCheckFieldName, ColCheckValue, ColCheckProblem };

class CheckTab {
public:
    explicit CheckTab(ModuleFrame& frame);

    StringGrid sgVerificacao;  // the problems, a title row first
    MemoModel MmContagem;      // the total and the count of each problem
    TextProperty LbProgresso;  // "Proc.: 12.50%" while the check runs
    TextProperty EdAnoCenso;   // the census year: the limit of dates, the base of ages
    TextProperty LbAnterior;   // last year's file, when one was chosen (students)
    FlagProperty PanelEnabled{true};
    // The tab's place among the window's tabs: "Verificar" brings it forward.
    int TabIndex = -1;

    // The module has last year's file to compare with (students).
    bool ComparesPreviousYear() const;

    // "Verificar": the check of the table as it is now.
    void BtVerificarClick();
    // "Salvar Relatório": the grid as CSV (comma, UTF-8 with BOM).
    void BtSalvarRelatorioClick();
    // "Censo Anterior": last year's file of the module, its open links read.
    void BtAnteriorClick();
    // Double-click or Enter on a row of problems: the main grid's cursor on its record and field.
    void sgVerificacaoDblClick(int row);

private:
    CheckShape Shape() const;
    void ShowReport();

    ModuleFrame& frame_;
    CheckShape shape_;
    CheckReport report_;
    bool checked_ = false;
    std::string checkedFile_;  // the file the problems are of
    std::vector<PreviousLink> previous_;
    std::string previousName_;
};

}  // namespace quiralto
