// Tables and installation data for the tests of the vacancy window: an
// offer table of a small institution, its name rules read from a rules file,
// and grids written as lists of rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/string_grid.h"
#include "course/name_rules.h"
#include "course/vacancy_data.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::course::testing {

using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;
using Rows = std::vector<std::vector<std::string>>;

// A grid of one title row (the first of `rows`) and the data rows after it,
// as wide as the widest row.
StringGrid Grid(const Rows& rows);
// Every row of a grid, title row included, each as wide as the grid.
Rows RowsOf(const StringGrid& grid);
// The data rows only.
Rows DataRowsOf(const StringGrid& grid);

// The offers of the institution: code, name, shift, campus.
//   1 1001 Administração - Bacharelado       Matutino   Centro
//   2 1001 Administração - Bacharelado       Noturno    Centro
//   3 1008 Administração Pública - Bacharelado Matutino Centro
//   4 1002 Ciências Biológicas - Licenciatura Noturno   Norte
//   5 1003 Pedagogia - Licenciatura          Integral   EAD
//   6 1004 ABI - Engenharias                 Integral   Centro
//   7 1005 Engenharia Civil - Bacharelado    Integral   Centro
//   8 1006 Música - Licenciatura             Vespertino Centro
//   9 1007 Química - Bacharelado             Integral   Norte
OfferTable TestOffers();
// The offer table as the window holds it (with its work columns).
StringGrid OfferGrid();

// The rules file of the tests, its text, and the rules read from it.
extern const char* const kTestRulesFile;
NameRules TestRules();

}  // namespace quiralto::course::testing
