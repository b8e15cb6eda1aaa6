/*
 * Builds the grids, offers and name rules that the vacancy tests share, and turns grids back into
 * lists of rows for comparison. Offers start as one list, from which the grid form is derived, so
 * both have the same order. The rules go through a real file and the program's own reader, so
 * tests depend on that reader too.
 */
#include "tests/course/vacancy_fixture.h"

#include <algorithm>

namespace quiralto::course::testing {

StringGrid Grid(const Rows& rows) {
    // The widest row is measured first, so a short title row does not set the width for longer
    // data rows.
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    StringGrid grid(static_cast<int>(width), 0, 0, 0);
    for (const auto& row : rows) grid.AppendRow(std::span<const std::string>(row));
    grid.SetFixedRows(1);
    return grid;
}

Rows RowsOf(const StringGrid& grid) {
    Rows rows;
    for (int r = 0; r < grid.RowCount(); ++r) rows.push_back(grid.RowStrings(r));
    return rows;
}

Rows DataRowsOf(const StringGrid& grid) {
    Rows rows = RowsOf(grid);
    // Erasing the first element of an empty vector is undefined, hence the check.
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
}

OfferTable TestOffers() {
    OfferTable table;
    // The order matters: tests compare whole columns in it, and a report line without a shift goes
    // to the first offer of its code, for 1001 the morning one.
    table.offers = {
        {"1001", "Administração - Bacharelado", "Matutino", "Centro"},
        {"1001", "Administração - Bacharelado", "Noturno", "Centro"},
        {"1008", "Administração Pública - Bacharelado", "Matutino", "Centro"},
        {"1002", "Ciências Biológicas - Licenciatura", "Noturno", "Norte"},
        {"1003", "Pedagogia - Licenciatura", "Integral", "EAD"},
        {"1004", "ABI - Engenharias", "Integral", "Centro"},
        {"1005", "Engenharia Civil - Bacharelado", "Integral", "Centro"},
        {"1006", "Música - Licenciatura", "Vespertino", "Centro"},
        {"1007", "Química - Bacharelado", "Integral", "Norte"},
    };
    return table;
}

StringGrid OfferGrid() {
    Rows rows{{"CD_eMEC", "NM_CURSO", "TURNO", "NM_CAMPUS", "Vagas", "Candidatos"}};
    // The two empty cells are columns 4 and 5, which the tallies fill.
    for (const CourseOffer& o : TestOffers().offers) rows.push_back({o.code, o.name, o.shift, o.campus, "", ""});
    return Grid(rows);
}

const char* const kTestRulesFile =
    "Etapa,Contém,Não contém,Turno,Campus,Ação,Valor\r\n"
    // The music degree is a licentiate one, though the report does not say so.
    "reman-grau,Música,,,,grau,Licenciatura\r\n"
    // The report's older name of a course.
    "reman-nome,Biologia,,,,nome,Ciências Biológicas\r\n"
    // A word the report adds at one campus only.
    "reman-final,Diurno,,,Norte,apagar,diurno\r\n"
    "reman-final,Química,Física,Integral,Norte,grau,Bacharelado\r\n"
    "aprova,Letras-Português,,,,grau,Licenciatura\r\n"
    // The instruments of the music degree.
    "busca,Violino,,,,nome,Música\r\n"
    "busca,Piano,,,,nome,Música\r\n";

NameRules TestRules() {
    TempFolder dir;
    return ReadNameRules(dir.Write("RegrasNomesCursos.csv", kTestRulesFile));
}

}  // namespace quiralto::course::testing
