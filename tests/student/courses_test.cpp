// The "Cursos" tab: the per-course counts, the not-found message, sorting,
// colouring and the course locator.
#include <functional>

#include "common/grid_text.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Counts of one course row: Total, CVN, CVR, CVE, Sit2 .. Sit7.
using Counts = std::vector<std::string>;

class CoursesTest : public StudentFixture {
protected:
    StringGrid& courses = form.courses.SGCursosEMEC;

    CoursesTest() {
        // Courses 1001, 1002 and 1003 load into rows 1 to 3, and the tests address them by these
        // numbers until a sort moves them. The locator test needs the empty place of 1002, and the
        // colouring test the ABI at the start of the name of 1003.
        const std::string list = home.Write(
            "emec.csv",
            "Código,Grau,Modalidade,Nome,Local,A,B,CPC,Ano,Enade,Ano\r\n"
            "1001,Bacharelado,Presencial,DIREITO,Campus Centro,,,4,2022,4,2022\r\n"
            "1002,Licenciatura,EAD,LETRAS,,,,,,,\r\n"
            "1003,Bacharelado,Presencial,ABI - ENGENHARIAS,Campus Rural,,,,,,\r\n");
        LoadCsvIntoGrid(courses, list, ',', true);
    }

    Counts CountsOf(int row) const {
        // Ten texts in column order. Call it after UpdateCounts, which gives the grid its count
        // columns.
        Counts counts;
        for (int c = ColTotal; c < kCourseGridColumns; ++c) counts.emplace_back(courses.Cell(c, row));
        return counts;
    }
};

TEST_F(CoursesTest, EachRecord42CountsInTheColumnsOfItsCourse) {
    // CVN needs the entry 012024 and a mark in one of fields 14 to 17. A mark in 22 gives CVR and
    // one in 23 CVE, and a record can add to both, but the entrant of 2023 adds to none of the
    // three. Total is not the sum of the Sit columns: situation 5 adds to Sit5 and not to Total,
    // and situation x to Total alone.
    const struct {
        const char* what;
        std::string record;
        Counts expected;  // of course 1001
    } cases[] = {
        {"first-semester entrant through new vacancies",
         Record("42", {{4, "1001"}, {7, "2"}, {13, "012024"}, {14, "1"}}),
         {"1", "1", "0", "0", "1", "0", "0", "0", "0", "0"}},
        {"any of fields 14 to 17",
         Record("42", {{4, "1001"}, {7, "3"}, {13, "012024"}, {17, "1"}}),
         {"1", "1", "0", "0", "0", "1", "0", "0", "0", "0"}},
        {"second-semester entrant is no CVN",
         Record("42", {{4, "1001"}, {7, "2"}, {13, "022024"}, {14, "1"}}),
         {"1", "0", "0", "0", "1", "0", "0", "0", "0", "0"}},
        {"entrant of the year before",
         Record("42", {{4, "1001"}, {7, "6"}, {13, "012023"}, {22, "1"}}),
         {"1", "0", "0", "0", "0", "0", "0", "0", "1", "0"}},
        {"remaining and special vacancies",
         Record("42", {{4, "1001"}, {7, "2"}, {13, "012024"}, {22, "1"}, {23, "1"}}),
         {"1", "0", "1", "1", "1", "0", "0", "0", "0", "0"}},
        {"internal transfer counts only in Sit5",
         Record("42", {{4, "1001"}, {7, "5"}, {13, "012024"}, {14, "1"}}),
         {"0", "0", "0", "0", "0", "0", "0", "1", "0", "0"}},
        {"a situation that is no number counts only in Total",
         Record("42", {{4, "1001"}, {7, "x"}}),
         {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"the code is compared trimmed",
         Record("42", {{4, " 1001 "}, {7, "7"}}),
         {"1", "0", "0", "0", "0", "0", "0", "0", "0", "1"}},
        {"another course", Record("42", {{4, "1002"}, {7, "2"}}), {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        // The table is loaded anew with one record 42, so a count of 1 can come from that record
        // alone.
        LoadTable(MigrationText("40", {Record("41", {}), c.record}));
        form.UpdateCounts();
        EXPECT_EQ(CountsOf(1), c.expected) << c.what;
        EXPECT_TRUE(ui.shown.empty()) << c.what;
    }
}

TEST_F(CoursesTest, TheSummaryAndTheCountsFollowEveryChangeOfTheTable) {
    // Two students enrolled in course 1001 (a bachelor's): the first undeclared race, entrant of 2024, PARFOR.
    const std::string file = MigrationText(
        "40", {Record("41", {{7, "0"}}),
               Record("42", {{2, "RA1"}, {4, "1001"}, {7, "2"}, {10, "1"}, {13, "012024"}, {14, "1"}}),
               Record("41", {{7, "1"}}), Record("42", {{2, "RA2"}, {4, "1001"}, {7, "2"}})});
    // An empty current value stands for whatever the field holds: with field 7 and value 4, both
    // students go from 2 to 4.
    const auto fieldUpdate = [this](const char* field, const char* current, const char* value) {
        form.update.EdRegistro.Set("42");
        form.update.EdCampo.Set(field);
        form.update.EdAtual.Set(current);
        form.update.EdValor.Set(value);
        ui.answers = {Answer::Yes};
        form.update.BtAtualizarClick();
    };
    // The first case empties field 10, since course 1001 is a bachelor's. That takes PARFOR to 0
    // in the summary and leaves the course counts as they were.
    const struct {
        const char* what;
        std::function<void()> change;
        std::size_t line;  // of the summary
        const char* shown;
        Counts counts;  // of course 1001
    } cases[] = {
        {"Corrigir Licenc.", [&] { form.cleaning.BtClipboardCursosClick(); }, 11, "    PARFOR: 0",
         {"2", "1", "0", "0", "2", "0", "0", "0", "0", "0"}},
        {"Excluir Linha",
         [&] {
             // Row 4 is the second student's record 42, so one enrolled record remains.
             form.sgAlunoAtual.SetCurrent(1, 4);
             ui.answers = {Answer::Yes};
             form.cleaning.BtExcluirLinhaClick();
         },
         0, "2 – Cursando: 1", {"1", "1", "0", "0", "1", "0", "0", "0", "0", "0"}},
        {"Atualiza Cor/Raça",
         [&] {
             // The file gives RA1 race 3, which replaces the 0 of the first student and so clears
             // the line of undeclared races.
             LoadCsvIntoGrid(form.metabase.SGMetaBase,
                             home.Write("meta.csv", "CD_ALUNO,CD_RACA,RACA\r\nRA1,3,Parda\r\n"), ',', true);
             form.metabase.Button18Click();
         },
         20, "    Não declarou cor/raça: 0", {"2", "1", "0", "0", "2", "0", "0", "0", "0", "0"}},
        {"the field update of every record", [&] { fieldUpdate("7", "", "4"); }, 2, "4 – Desvinculado do curso: 2",
         {"2", "1", "0", "0", "0", "0", "2", "0", "0", "0"}},
        {"a new course code for every record", [&] { fieldUpdate("4", "1001", "1002"); }, 0, "2 – Cursando: 2",
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"the group update",
         [&] {
             // The list pairs an RA with its new value. RA2 goes to situation 6, so Sit2 falls
             // from 2 to 1 and Sit6 rises to 1. Two Yes answers are queued for this button, where
             // the others get one at most.
             StringGrid& list = form.update.SGCorrigir;
             list.SetRowCount(1);
             list.AppendRow({"RA2", "6"});
             form.update.CBCampoCurso.Set(1);
             form.update.CBCampoCursoText.Set(kCourseFieldChoices[1]);
             ui.answers = {Answer::Yes, Answer::Yes};
             form.update.BtAtualizarCursoClick();
         },
         4, "6 – Formados: 1", {"2", "1", "0", "0", "1", "0", "0", "0", "1", "0"}},
        {"Ano Letivo",
         [&] {
             // With 2023 as the year the entrant of 012024 no longer counts, so the entrants and
             // CVN fall to 0 while Total stays 2.
             form.EdAno.Set("2023");
             form.EdAnoEditingDone();
         },
         10, "    Ingressantes: 0", {"2", "0", "0", "0", "2", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        // The year is set for each case because the Ano Letivo case changes it.
        form.CensusYear = 2024;
        LoadTable(file);
        // Summary and counts are brought up to date before the change. After it the test refreshes
        // nothing itself, so a change that left them alone would show the old numbers and fail.
        form.RefreshSummary();
        form.UpdateCounts();
        ui.Clear();
        c.change();
        EXPECT_EQ(form.summary.MmSituacao.Lines().at(c.line), c.shown) << c.what;
        EXPECT_EQ(CountsOf(1), c.counts) << c.what;
    }
}

TEST_F(CoursesTest, CountingGivesFifteenColumnsWithTitlesAndZerosAndKeepsTheList) {
    LoadTable(MigrationText("40", {Record("41", {}), Record("42", {{4, "1002"}, {7, "2"}}), Record("41", {}),
                                   Record("42", {{4, "1002"}, {7, "2"}})}));
    form.UpdateCounts();
    // The test stops here on a wrong width, because the checks below read columns up to 14.
    ASSERT_EQ(courses.ColCount(), kCourseGridColumns);
    EXPECT_EQ(courses.RowStrings(0), (std::vector<std::string>{"Código", "Grau", "Modalidade", "Nome", "Local",
                                                               "Total", "CVN", "CVR", "CVE", "Sit2", "Sit3",
                                                               "Sit4", "Sit5", "Sit6", "Sit7"}));
    // The records have no entry or vacancy fields, so they add to Total and Sit2 alone.
    EXPECT_EQ(CountsOf(2), (Counts{"2", "0", "0", "0", "2", "0", "0", "0", "0", "0"}));
    // A course without records holds the text 0 in its count cells, not empty cells.
    EXPECT_EQ(CountsOf(3), (Counts(10, "0")));
    EXPECT_EQ(courses.Cell(3, 1), "DIREITO");
    // Columns 5 and 14 are the first and the last of the count columns.
    EXPECT_EQ(courses.ColWidth(5), 30);
    EXPECT_EQ(courses.ColWidth(14), 30);

    // Every run starts from zero.
    form.UpdateCounts();
    EXPECT_EQ(CountsOf(2)[0], "2");
}

TEST_F(CoursesTest, CodesMissingFromTheListAreReportedOnceEachAndNotCounted) {
    std::vector<std::string> records;
    for (int i = 0; i < 100; ++i) records.push_back(Record("42", {{4, "1234"}, {7, "2"}}));
    // "123" is part of "1234" but is a code of its own; a transfer to an unknown course is not reported.
    records.push_back(Record("42", {{4, "123"}, {7, "2"}}));
    records.push_back(Record("42", {{4, "9999"}, {7, "5"}}));
    records.push_back(Record("42", {{4, "1001"}, {7, "2"}}));
    LoadTable(MigrationText("40", records));
    form.courses.NewFile();
    form.UpdateCounts();
    // Codes stand in the order first met, each followed by CR, and 1234 comes once for its hundred
    // records. Looking for 123 inside the text collected so far would find it in 1234 and lose it,
    // so whole codes have to be compared.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Cursos não encontrados na lista do e-MEC: \r1234\r123\r"});
    EXPECT_EQ(CountsOf(1)[0], "1");
}

TEST_F(CoursesTest, WithoutAListEveryCourseIsReported) {
    // This grid has the title row and one empty row, so neither code below can find a match.
    form.courses.SGCursosEMEC = StringGrid(5, 2, 0, 1);  // as the window starts without a list
    LoadTable(MigrationText("40", {Record("42", {{4, "1001"}}), Record("42", {{4, "1002"}})}));
    form.courses.NewFile();
    form.UpdateCounts();
    EXPECT_EQ(ui.LastText(), "Cursos não encontrados na lista do e-MEC: \r1001\r1002\r");
}

TEST_F(CoursesTest, TitleClickSortsNumbersByValueAndTextWithoutCase) {
    // Numbers compare by value, so 2 comes before 10. Words that differ in case alone still get an
    // order, abc before ABC, and an empty text comes before 1 because it counts as 0.
    const struct {
        std::string_view a, b;
        int sign;
    } cases[] = {
        {"2", "10", -1},
        {"10", "2", 1},
        {"-3", "2", -1},
        {"7", "7", 0},
        {"direito", "LETRAS", -1},
        {"abc", "ABC", -1},
        {"ab", "abc", -1},
        // A text counts as 0 against a number, and sorts right after 0.
        {"", "1", -1}, {"abc", "0", 1}, {"1", "abc", 1},
    };
    for (const auto& c : cases) {
        const int order = CompareNumbersThenText(c.a, c.b);
        // The result is reduced to -1, 0 or 1, so the test fixes its sign and not its size.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
    }

    // The totals become 1 for course 1001, 0 for 1002 and 2 for 1003.
    LoadTable(
        MigrationText("40", {Record("42", {{4, "1003"}}), Record("42", {{4, "1003"}}), Record("42", {{4, "1001"}})}));
    form.UpdateCounts();
    form.courses.SGCursosEMECTitleClick(ColTotal);
    EXPECT_EQ(courses.Cell(0, 1), "1002");  // 0, 1, 2
    EXPECT_EQ(courses.Cell(0, 3), "1003");
    form.courses.SGCursosEMECTitleClick(ColTotal);  // the same title again: descending
    EXPECT_EQ(courses.Cell(0, 1), "1003");
    // A title other than the last one sorts ascending again; had the descending order been kept,
    // LETRAS would come first.
    form.courses.SGCursosEMECTitleClick(ColCourseName);
    EXPECT_EQ(courses.Cell(3, 1), "ABI - ENGENHARIAS");
}

TEST_F(CoursesTest, CellsOfCoursesThatLookWrongAreYellowExceptOnTheCurrentRow) {
    // Course 1001 with five students and no new-vacancy entrant, 1002 without students,
    // 1003 an area-of-entry course keeping one graduate.
    std::vector<std::string> records;
    // Without an entry or a vacancy field these records leave CVN at 0 beside a Total of 5.
    for (int i = 0; i < 5; ++i) records.push_back(Record("42", {{4, "1001"}, {7, "2"}}));
    records.push_back(Record("42", {{4, "1003"}, {7, "6"}}));
    LoadTable(MigrationText("40", records));
    form.UpdateCounts();
    courses.SetRow(2);  // 1002
    // The value is in RGB order, red and green full and blue zero. An empty optional stands for a
    // cell that gets no colour of its own.
    const std::optional<unsigned> yellow = 0xFFFF00u;
    // The Sit columns are consecutive, so ColSituation2 + 4 is Sit6 and + 5 is Sit7. For 1003 the
    // one student is in Sit6, and the zeros beside it stay plain. The title row and the code
    // column get no colour either.
    const struct {
        int col, row;
        std::optional<unsigned> expected;
    } cases[] = {
        {ColTotal, 1, std::nullopt}, {ColCvn, 1, yellow},                  // students, none through new vacancies
        {ColTotal, 3, std::nullopt}, {ColSituation2 + 4, 3, yellow},       // ABI course with a graduate (Sit6)
        {ColSituation2 + 5, 3, std::nullopt}, {ColSituation2 + 1, 3, std::nullopt},
        {ColSituation2 + 4, 1, std::nullopt},                              // not an ABI course
        {ColTotal, 2, std::nullopt}, {ColCvn, 2, std::nullopt},            // current row keeps its highlight
        {0, 1, std::nullopt}, {ColTotal, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(form.courses.SGCursosEMECDrawCell(c.col, c.row), c.expected) << c.col << "," << c.row;
    // With the current row moved away, course 1002 shows the mark that its highlight held back
    // before.
    courses.SetRow(1);
    EXPECT_EQ(form.courses.SGCursosEMECDrawCell(ColTotal, 2), yellow);  // no students
    // Without students the mark is on Total; a CVN of 0 is marked only beside students, as in row
    // 1 above.
    EXPECT_EQ(form.courses.SGCursosEMECDrawCell(ColCvn, 2), std::nullopt);
}

TEST_F(CoursesTest, LocatorSelectsTheCourseOrSaysItIsNotThere) {
    CoursesTab& tab = form.courses;
    tab.EdLocalizaCurso.Set(" 1002 ");  // its place of offer is empty
    // The typed code is trimmed before the search, and the empty place of offer does not keep the
    // course from being found.
    tab.EdLocalizaCursoEditingDone();
    EXPECT_EQ(courses.Row(), 2);
    EXPECT_TRUE(ui.shown.empty());

    tab.EdLocalizaCurso.Set("4321");
    tab.EdLocalizaCursoEditingDone();
    EXPECT_EQ(ui.LastText(), "Curso não localizado!");
    // A failed search leaves the earlier selection in place.
    EXPECT_EQ(courses.Row(), 2);

    tab.EdLocalizaCursoEnter();
    EXPECT_EQ(tab.EdLocalizaCurso.Get(), "");
    ui.Clear();
    tab.EdLocalizaCursoEditingDone();  // leaving the emptied box is no search
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace quiralto::student::testing
