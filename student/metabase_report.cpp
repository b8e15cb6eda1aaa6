/*
 * Runs a fixed list of tests over the data rows of the export and gathers the failing rows into
 * one text. The columns are looked up once by title; a section pairs the columns it needs with a
 * test on one row, and the loop at the end runs a test only when its columns exist. Nothing in the
 * grid is changed.
 */
#include "student/metabase_report.h"

#include <functional>
#include <vector>

#include "common/text_utils.h"
#include "student/metabase_codes.h"

namespace quiralto::student {

namespace {

constexpr std::string_view kClosing =
    "\r\n\r\nMesmo que o aluno teve a matrícula cancelada, ele deve ser informado ao Censo do INEP!"
    "\r\nEstes foram os casos detectados no momento, mas ainda podem haver outros casos com cadastro inconsistente."
    "\r\nAlunos com inconsitência no CPF só serão encontrados na ocasião de envio para o INEP";

// The title ends with an open parenthesis that the count closes, as in "Brasileiros sem tipo de
// escola (3 casos):".
struct Section {
    std::string_view title;
    std::vector<int> columns;  // all must exist for the section to be made
    std::function<bool(int row)> test;
};

}  // namespace

DatabaseReport BuildDatabaseReport(const StringGrid& g) {
    const auto column = [&](std::string_view title) { return MetaColumn(g, title); };
    const int city = column("NM_CIDADE_NASC");
    const int cityCode = column("CD_CIDADE_NASC");
    const int nationality = column("LT_NACIONALIDADE");
    const int foreignDocument = column("NU_DOC_ESTRANGEIRO");
    const int country = column("NM_PAIS_NASC");
    const int school = column("TP_ESCOLA");
    const int disability = column("DEFICIENCIA_INEP");
    const int quota = column("OPCAO_COTAS_INGRESSO");
    const int race = column("RACA");
    // With "RACA" missing or in column 0 this is -1, which drops the section that needs the code.
    const int raceCode = race > 0 ? race - 1 : -1;  // the column before "RACA" holds the code

    const auto empty = [&](int col, int r) { return Trim(g.Cell(col, r)).empty(); };
    // A value other than "B" counts as not Brazilian, a blank one included.
    const auto brazilian = [&](int r) { return g.CellIs(nationality, r, "B"); };
    // The tests read their columns without checking them, so a column used in a test must also
    // stand in that section's list.
    const Section sections[] = {
        {"Brasileiros sem cidade de nascimento (", {city, nationality},
         [&](int r) { return empty(city, r) && brazilian(r); }},
        {"Código IBGE da cidade não cadastrado (", {city, cityCode, nationality},
         [&](int r) { return !empty(city, r) && empty(cityCode, r) && brazilian(r); }},
        {"Sem Nascionalidade brasileira e sem documento de estrangeiro (", {foreignDocument, nationality},
         [&](int r) { return empty(foreignDocument, r) && !brazilian(r); }},
        {"Nascido no Brasil, mas nascionalidade não está como brasileira nata (", {country, nationality},
         [&](int r) { return g.CellIs(country, r, "BRASIL") && !brazilian(r); }},
        {"Brasileiros sem tipo de escola (", {school, nationality},
         [&](int r) { return empty(school, r) && brazilian(r); }},
        {"Ingressou em cota PCD, mas não consta a deficiência (", {disability, quota},
         [&](int r) { return empty(disability, r) && g.CellIs(quota, r, "Cotas para PcD"); }},
        {"Ingressou em cota para negros, mas não confere com a cor/raça do cadastro (", {quota, race},
         [&](int r) {
             // Only quota texts with "Negro" are checked. The race is judged by its text, not by
             // the code column: "Pret" gives "2" and "Pard" gives "3", and a blank race gives "0"
             // and is reported.
             if (!Contains(g.Cell(quota, r), "Negro")) return false;
             const std::string_view code = RaceCode(g.Cell(race, r));
             return code != "2" && code != "3";
         }},
        {"Cor/raça \"não declarado\" (", {raceCode}, [&](int r) { return g.CellIs(raceCode, r, "0"); }},
    };

    DatabaseReport report;
    for (const Section& section : sections) {
        bool present = true;
        for (int col : section.columns) present = present && col >= 0;
        if (!present) continue;
        std::string cases;
        int count = 0;
        for (int r = 1; r < g.RowCount(); ++r) {
            if (!section.test(r)) continue;
            cases.append(g.Cell(0, r)).append("\r\n");
            ++count;
        }
        // A section without cases leaves no title in the text.
        if (count == 0) continue;
        report.text.append("\r\n").append(section.title).append(ToString(count)).append(" casos):\r\n").append(cases);
        // A row that fails two tests adds two to the total, so this counts cases, not students.
        report.total += count;
    }
    // Added even when no case was found, so the text is not empty.
    report.text.append(kClosing);
    return report;
}

}  // namespace quiralto::student
