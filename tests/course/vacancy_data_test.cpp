// The installation's tables of the vacancy window: the offer table, the SISU
// code substitutions and the course-name rules, as files on disk.
#include "course/vacancy_data.h"

#include <algorithm>

#include "common/settings.h"
#include "tests/course/vacancy_fixture.h"

namespace quiralto::course::testing {
namespace {

// This runs on the real tables, so a data edit that loses a line, uses another shift word or
// removes an offer still named by a substitution fails here.
TEST(VacancyData, TheShippedTablesAreReadWholeAndMatchEachOther) {
    const VacancyData data = ReadVacancyData(QUIRALTO_DATA_SOURCE_DIR);
    EXPECT_EQ(IgnoredLinesReport(data, QUIRALTO_DATA_SOURCE_DIR), "");
    // With no offers the shift loop below would pass without checking a line, so the test stops
    // here instead.
    ASSERT_FALSE(data.offers.offers.empty());
    EXPECT_FALSE(data.substitutions.emecCode.empty());
    EXPECT_FALSE(data.rules.rules.empty());
    for (const CourseOffer& offer : data.offers.offers) {
        // Shifts are compared whole and with their case: "noturno" or "Noturno " would fail.
        EXPECT_TRUE(offer.shift == "Matutino" || offer.shift == "Vespertino" || offer.shift == "Noturno" ||
                    offer.shift == "Integral")
            << offer.code << " " << offer.shift;
    }
    // Every substitution leads to an offer of the table.
    for (const auto& [sisu, emec] : data.substitutions.emecCode) {
        const auto& offers = data.offers.offers;
        // One match is enough, because a code may stand in several lines of the offer table, one
        // for each shift.
        EXPECT_TRUE(std::any_of(offers.begin(), offers.end(), [&](const CourseOffer& o) { return o.code == emec; }))
            << sisu << " -> " << emec;
    }
}

TEST(VacancyData, LinesThatCouldNeverMatchAreIgnoredAndCounted) {
    TempFolder dir;
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows, and the C and D of "CD_eMEC" are hex digits. The lines also cover blanks
    // around a code, a quoted comma inside a name, and the two lines to be dropped: one without a
    // code, one without a name.
    dir.Write(kOfferTableFileName,
              "\xEF\xBB\xBF" "CD_eMEC,NM_CURSO,TURNO,NM_CAMPUS\r\n"
              " 1001 ,\"Letras - Português, Inglês\",Noturno,Centro\r\n"
              ",Sem código,Noturno,Centro\r\n"
              "1002,,Noturno,Centro\r\n"
              "1003,Pedagogia,Integral,EAD\r\n");
    // "9002," counts as an ignored line, while the blank line after it does not: the report below
    // says 1, not 2. The blank before 1005 is trimmed.
    dir.Write(kSisuSubstitutionsFileName, "Código SISU,Código e-MEC\n9001,1004\n9002,\n\n9003, 1005\n");
    dir.Write(kNameRulesFileName, "Etapa,Contém,Não contém,Turno,Campus,Ação,Valor\n");
    const VacancyData data = ReadVacancyData(dir.Path());
    // Four data lines less the two incomplete ones leave 1001 and 1003, so index 1 is Pedagogia.
    ASSERT_EQ(data.offers.offers.size(), 2u);
    EXPECT_EQ(data.offers.offers[0].code, "1001");
    EXPECT_EQ(data.offers.offers[0].name, "Letras - Português, Inglês");
    EXPECT_EQ(data.offers.offers[1].campus, "EAD");
    EXPECT_EQ(data.substitutions.Substitute("9001"), "1004");
    EXPECT_EQ(data.substitutions.Substitute("9003"), "1005");
    // A code without a substitution comes back unchanged, so callers may pass any code through
    // Substitute.
    EXPECT_EQ(data.substitutions.Substitute("1001"), "1001");
    EXPECT_TRUE(data.rules.rules.empty());  // the title line only: no rules
    const std::string base = WithTrailingDelimiter(dir.Path());
    // The sentences are joined by a single \r with none at the end, and the rules table, which
    // ignored no line, adds no sentence.
    EXPECT_EQ(IgnoredLinesReport(data, dir.Path()),
              "A tabela de ofertas de cursos " + base + "OfertasCursos.csv tem 2 linha(s) sem o código ou sem o "
              "nome do curso; elas foram ignoradas.\rA tabela de substituições do SISU " + base +
              "SubstituicoesSisu.csv tem 1 linha(s) sem um dos dois códigos; elas foram ignoradas.");
}

// A missing folder gives empty tables and an empty report rather than an error, so neither of them
// tells a missing file from one without data lines.
TEST(VacancyData, MissingTablesAreEmpty) {
    TempFolder dir;
    const VacancyData data = ReadVacancyData(dir.File("nada"));
    EXPECT_TRUE(data.offers.offers.empty());
    EXPECT_TRUE(data.substitutions.emecCode.empty());
    EXPECT_TRUE(data.rules.rules.empty());
    EXPECT_EQ(IgnoredLinesReport(data, dir.File("nada")), "");
}

TEST(NameRules, EveryRuleNamesItsStepAndWhatItDoes) {
    // An empty value is accepted for grau, where it sets an empty degree, but not for nome. A
    // rename also needs a word under Contém, and a shift alone does not replace it; apagar is
    // accepted without one. A busca rule must have the action nome.
    const struct {
        const char* what;
        const char* line;
        bool kept;
    } cases[] = {
        {"a rename", "aprova,Letras;Inglês,,,,nome,Letras - Inglês", true},
        {"a degree set empty", "reman-grau,Tecnólogo,,,,grau,", true},
        {"a deletion needs no word of the name", "reman-final,,,Noturno,Norte,apagar,Noturno", true},
        {"an instrument", "busca,Violino,,,,nome,Música", true},
        {"an unknown step", "vestibular,Letras,,,,nome,Letras", false},
        {"an unknown action", "aprova,Letras,,,,trocar,Letras", false},
        {"a rename without a name", "aprova,Letras,,,,nome,", false},
        {"a rename of every line", "reman-nome,,,Noturno,,nome,Direito", false},
        {"a search rule that does not rename", "busca,Violino,,,,grau,Licenciatura", false},
        {"a line too short", "aprova,Letras", false},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const NameRules rules = ReadNameRules(
            dir.Write("r.csv", std::string("Etapa,Contém,Não contém,Turno,Campus,Ação,Valor\n") + c.line + "\n"));
        // Each file has one data line, so either the rule count or ignoredLines is 1 and the other
        // 0. A line dropped without being counted would fail the second check.
        EXPECT_EQ(rules.rules.size(), c.kept ? 1u : 0u) << c.what;
        EXPECT_EQ(rules.ignoredLines, c.kept ? 0 : 1) << c.what;
    }
}

// "Artes Plásticas" becomes "Artes Visuais" by the first rule, "Artes" by the second, and still
// matches the third, which sets the degree. With the first two rules swapped the name would end as
// "Artes Visuais". The fourth rule belongs to another step; if it ran, the name would be "Outra".
TEST(NameRules, RulesApplyInFileOrderToTheLineAsTheEarlierOnesLeftIt) {
    TempFolder dir;
    const NameRules rules = ReadNameRules(dir.Write("r.csv",
                                                    "Etapa,Contém,Não contém,Turno,Campus,Ação,Valor\n"
                                                    "reman-final,Artes,Música,,,nome,Artes Visuais\n"
                                                    "reman-final,Visuais,,,,apagar,VISUAIS\n"
                                                    "reman-final,Artes,,Noturno,,grau,Licenciatura\n"
                                                    "reman-nome,Artes,,,,nome,Outra\n"));
    // Words under Contém are matched with their case, so "artes" stays as it is, but the text to
    // delete is found without it: "VISUAIS" removes "Visuais".
    const struct {
        const char* what;
        ReportLine line;
        ReportLine expected;
    } cases[] = {
        {"renamed, then the word deleted, then the degree by shift", {"Artes Plásticas", "", "Noturno", "Centro"},
         {"Artes", "Licenciatura", "Noturno", "Centro"}},
        {"a word the name must not hold", {"Artes e Música", "", "Matutino", "Centro"},
         {"Artes e Música", "", "Matutino", "Centro"}},
        {"words are found with their case", {"artes", "", "Noturno", "Centro"}, {"artes", "", "Noturno", "Centro"}},
        {"a deletion leaves no double blank", {"Teatro Visuais Cênicas", "B", "", ""},
         {"Teatro Cênicas", "B", "", ""}},
    };
    for (const auto& c : cases) {
        // ApplyNameRules changes the line in place, so it works on a copy of the case.
        ReportLine line = c.line;
        ApplyNameRules(rules, RuleStep::RemainingFinal, line);
        EXPECT_EQ(line.name, c.expected.name) << c.what;
        EXPECT_EQ(line.degree, c.expected.degree) << c.what;
    }
}

}  // namespace
}  // namespace quiralto::course::testing
