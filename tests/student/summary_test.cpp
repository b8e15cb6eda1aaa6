// The "Dados gerais" tab: the summary text, the students without a declared
// race and the reserve-of-vacancies counts.
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Compares the texts the summary tab writes into its memo: the counts line by line, the RAs
// without a declared race and the reserve-of-vacancies fields. A test loads a small migration file
// into the table, calls RefreshSummary or clicks a button, and reads the memo back. The three
// outputs share that one memo, so a later call replaces what an earlier one left. Some lines are
// picked by position, so a summary line added or moved shifts those indexes.
class SummaryTest : public StudentFixture {
protected:
    const std::vector<std::string>& Memo() const { return form.summary.MmSituacao.Lines(); }
};

TEST_F(SummaryTest, SummaryOfASmallFileLineByLine) {
    LoadTable(MigrationText(
        "40", {
                  Record("41", {{2, "I1"}, {7, "0"}}),
                  // Enrolled, entered 012024 through PARFOR, distance learning, extension grant, social support.
                  Record("42", {{2, "RA1"}, {5, "POLO"}, {7, "2"}, {10, "1"}, {13, "012024"}, {40, "1"}, {51, "1"}}),
                  Record("41", {{2, "I2"}, {7, "5"}}),
                  // Suspended, entered 022024 (the year only has to occur), national mobility, research grant.
                  Record("42", {{2, "RA2"}, {7, "3"}, {13, "022024"}, {25, "1"}, {49, "1"}}),
                  Record("41", {{2, "I3"}, {7, "6"}}),
                  // Internal transfer, then graduated in the new course with an internship grant.
                  Record("42", {{2, "RA3"}, {7, "5"}, {13, "012023"}, {25, "2"}, {53, "1"}}),
                  Record("42", {{2, "RA3"}, {7, "6"}, {10, "1"}, {13, "022023"}, {55, "1"}}),
                  Record("41", {{2, "I4"}, {7, ""}}),
                  // Unlinked; a situation that is no number counts nowhere.
                  Record("42", {{2, "RA4"}, {7, "4"}, {40, "2"}}),
                  Record("42", {{2, "RA5"}, {7, "x"}}),
                  Record("41", {{2, "I5"}, {7, "0"}}),
                  Record("42", {{2, "RA6"}, {7, "7"}}),
              }));
    form.RefreshSummary();
    // Counting goes by record, not by student: RA3's two records 42 give one under situation 5 and
    // one under 6. Active is RA1 plus RA2. PARFOR finds field 10 set in RA1 and in the second RA3
    // record. The undeclared line takes race 0 of I1 and I5, but neither the 6 of I3 nor the empty
    // race of I4.
    EXPECT_EQ(Memo(), (std::vector<std::string>{
                          "2 – Cursando: 1",
                          "3 – Matrícula trancada: 1",
                          "4 – Desvinculado do curso: 1",
                          "5 - Transferência Interna: 1",
                          "6 – Formados: 1",
                          "7 – Falecidos: 1",
                          "",
                          "",
                          "    Matriculados/Ativos : 2 (Situacão 2 e 3)",
                          "    Formados: 1",
                          "    Ingressantes: 2",
                          "    PARFOR: 2",
                          "    PARFOR Ingressante: 1",
                          "    EAD: 1",
                          "    Bolsa Extensao : 1",
                          "    Bolsa Pesquisa : 1",
                          "    Bolsa Monitoria: 1",
                          "    Bolsa Estágio  : 1",
                          "    Mobilidade Nacional: 1",
                          "    Mobilidade Internacional: 1",
                          "    Não declarou cor/raça: 2",
                          "    Apoio Social: 1",
                          "    Indígena: 1",
                      }));

    // The academic year decides who entered.
    form.CensusYear = 2023;
    // With 2023 the entrants are the two RA3 records, 012023 and 022023, and just the second has
    // field 10 set. The totals stay 2 and 1 but come from other records.
    form.RefreshSummary();
    EXPECT_EQ(Memo()[10], "    Ingressantes: 2");
    EXPECT_EQ(Memo()[12], "    PARFOR Ingressante: 1");
}

TEST_F(SummaryTest, AFileOfOnlyItsHeaderGivesZerosAndNoFileLeavesTheMemo) {
    form.summary.MmSituacao.SetLines({"antes"});
    form.RefreshSummary();
    EXPECT_EQ(Memo(), std::vector<std::string>{"antes"});

    LoadTable("40|1234\r\n");
    form.RefreshSummary();
    // Six situation lines, two blank ones and fifteen totals: the full layout comes out even
    // without students.
    ASSERT_EQ(Memo().size(), 23u);
    for (const std::string& line : Memo()) {
        if (!line.empty()) {
            // The active line ends in a bracketed note, so its zero needs an ending of its own.
            EXPECT_TRUE(line.ends_with(": 0") || line.ends_with(": 0 (Situacão 2 e 3)")) << line;
        }
    }
}

TEST_F(SummaryTest, UndeclaredRaceListsTheRasOfRaces0And6AndEmpty) {
    LoadTable(MigrationText("40", {
                                      Record("41", {{7, "0"}}),
                                      Record("42", {{2, "RA0"}}),
                                      Record("41", {{7, "6"}}),
                                      Record("42", {{2, "RA6"}}),
                                      Record("41", {{7, "1"}}),
                                      Record("42", {{2, "RA1"}}),
                                      Record("41", {{7, ""}}),
                                      Record("42", {{2, "RAVAZIO"}}),
                                  }));
    // The race is read from record 41, the RA listed from the record 42 below it.
    form.summary.BtCorRacaClick();
    EXPECT_EQ(Memo(), (std::vector<std::string>{"RA0", "RA6", "RAVAZIO"}));
    EXPECT_EQ(ui.LastText(), "Total de não declarados :3");

    // The next recomputation replaces the list; race 6 and an empty race are not counted there.
    form.RefreshSummary();
    EXPECT_EQ(Memo()[20], "    Não declarou cor/raça: 1");
}

TEST_F(SummaryTest, ReserveOfVacanciesCountsFieldsNeitherEmptyNorZero) {
    LoadTable(MigrationText("40", {Record("41", {{60, "1"}}), Record("42", {{60, "1"}, {61, "0"}, {72, "3"}}),
                                   Record("42", {{60, "2"}, {65, " "}})}));
    form.summary.Button8Click();
    // One line for each field from 60 to 72, so field n stands at index n - 60.
    ASSERT_EQ(Memo().size(), 13u);
    // The field 60 of the record 41 is left out; the two come from the records 42.
    EXPECT_EQ(Memo().front(), "Campo 60: 2");
    EXPECT_EQ(Memo()[1], "Campo 61: 0");
    // A lone space is neither empty nor zero, so it counts.
    EXPECT_EQ(Memo()[5], "Campo 65: 1");
    EXPECT_EQ(Memo().back(), "Campo 72: 1");

    LoadTable("40|1234\r\n" + Record("41", {}) + "\r\n");
    form.summary.Button8Click();
    // Still 13 lines and not 26: the second click replaces the first result, even with no record
    // 42 to count.
    EXPECT_EQ(Memo().size(), 13u);
    EXPECT_EQ(Memo()[12], "Campo 72: 0");
}

}  // namespace
}  // namespace quiralto::student::testing
