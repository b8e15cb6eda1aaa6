// The indicator run of "Cursos/Lista": counts per course and the memo's lines.
#include <gtest/gtest.h>

#include "teacher/cpc_indicators.h"
#include "teacher/staff_data.h"
#include "tests/support/temp_folder.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// Eleven columns, so that a run has surplus ones to remove. The blanks around 100, FÍSICA and
// Centro must neither stop the match with the links nor reach the memo, and "old %" sits where the
// regime share goes, to prove that it is cleared.
StringGrid Courses() {
    StringGrid g(11, 1, 0, 1);
    g.SetRowCells(0, std::vector<std::string>{"Código", "Grau", "Modalidade", "Curso", "Município", "x", "y", "z", "w",
                                              "v", "u"});
    g.AppendRow({" 100 ", "B", "P", " FÍSICA ", " Centro ", "p5", "p6", "p7", "p8", "p9", "p10"});
    g.AppendRow({"200", "B", "P", "QUÍMICA", "Norte", "", "", "", "old %", "", ""});
    g.AppendRow({"300", "B", "P", "ARTES", "Sul"});
    return g;
}

// The CPFs here, 2 and 1, differ from the 222 and 111 of the teacher table, so a department can be
// found only through the name.
StringGrid Staff() {
    StringGrid g(18, 1, 0, 1);
    g.SetRowCells(
        0, std::vector<std::string>{"MATRICULA", "NOME COMPLETO", "CPF", "", "", "", "", "", "", "SIGLA", "ADMISSAO"});
    g.AppendRow({"1", "bruno", "2", "", "", "", "", "", "", "DEP-B", "01/01/2010"});
    g.AppendRow({"2", "ana", "1", "", "", "", "", "", "", "DEP-A", "01/01/2010"});
    return g;
}

// Order matters: a link belongs to the teacher record above it. Course 100 gets four links this
// way, two from bruno and one each from ana and Ágata.
const std::vector<std::string> kTable = {
    Record("31", {{3, "bruno"}, {4, "222"}, {23, "6"}, {26, "4"}}),  // doctor, "Horista"
    Record("32", {{2, "100"}}),
    Record("32", {{2, " 100"}}),  // linked twice: counted twice
    Record("31",
           {{2, "300"}, {3, "ana"}, {4, "111"}, {23, "5"}, {26, ""}}),  // master; her field 2 counts bruno for 300
    Record("32", {{2, "100"}}),
    Record("31", {{3, "Ágata"}, {4, "333"}, {23, "2"}, {26, "x"}}),  // unknown schooling, regime not a number
    Record("32", {{2, "100"}}),
};

TEST(CpcIndicators, CountsEachLinkAndWritesTheSortedLinesAndTheCpcComponents) {
    StringGrid courses = Courses();
    const std::vector<std::string> memo =
        RunCpcIndicators(courses, Table(kTable), Staff(), {.cpfAndName = false, .decimalSeparator = ','});
    // The first five columns stay and the four counters follow, whatever the grid's width was
    // before.
    EXPECT_EQ(courses.ColCount(), 9);
    EXPECT_EQ(courses.RowStrings(0), (std::vector<std::string>{"Código", "Grau", "Modalidade", "Curso", "Município",
                                                               "#Docentes", "#Mestres", "#Doutores", "%Regime"}));
    // Course 100 has four links: ana is the one master and bruno, linked twice, makes two doctors.
    // Its 50,00% comes from ana and Ágata, whose regime is blank or not a number; bruno's code 4
    // adds nothing, as his 0,00% alone in course 300 shows.
    const struct {
        int row;
        std::vector<std::string> counters;
    } counts[] = {
        {1, {"4", "1", "2", "50,00%"}},
        {2, {"0", "0", "0", ""}},  // no teacher: no regime share, whatever the column held
        {3, {"1", "0", "1", "0,00%"}},
    };
    for (const auto& c : counts) {
        std::vector<std::string> counters;
        for (int col = 5; col <= 8; ++col) counters.push_back(courses.CellText(col, c.row));
        EXPECT_EQ(counters, c.counters) << "course row " << c.row;
    }
    // Names sort without regard to accents, since by bytes Ágata would come after bruno. A course
    // without teachers gets its heading and the empty line, but no component lines. Ágata is not
    // in the staff list, so her line ends without a department.
    EXPECT_EQ(memo, (std::vector<std::string>{
                        "(100) FÍSICA\tCentro",
                        "         Ágata DESCONHECIDO\t",
                        "         ana\tMestrado\tDEP-A",
                        "         bruno\tDoutorado\tHorista\tDEP-B",
                        "         bruno\tDoutorado\tHorista\tDEP-B",
                        "Componentes utilizados pelo INEP no cálculo do CPC do Curso",
                        "Total Docentes: 4\t \"Mestres: 25,00%\"\t \"Doutores: 50,00%\"\t \"PR (Regime): 50,00%\"",
                        "",
                        "(200) QUÍMICA\tNorte",
                        "",
                        "(300) ARTES\tSul",
                        "         bruno\tDoutorado\tHorista\tDEP-B",
                        "Componentes utilizados pelo INEP no cálculo do CPC do Curso",
                        "Total Docentes: 1\t \"Mestres: 0,00%\"\t \"Doutores: 100,00%\"\t \"PR (Regime): 0,00%\"",
                        "",
                    }));
}

TEST(CpcIndicators, DepartmentsComeFromTheColumnsTheExportsTitlesName) {
    // Accented titles, none in its default place, and dates as day numbers.
    quiralto::testing::TempFolder home;
    const std::string path = home.Write("tarvina.csv",
                                        "Sigla,Admissão,Nome Completo,CPF,Matrícula\r\n"
                                        "DEP-OLD,40000,bruno,2,1\r\n"
                                        "DEP-NEW,45000,bruno,2,2\r\n");
    const StringGrid staff = LoadStaffFile(path, 2025);
    // Day numbers count from 30/12/1899, which makes 45000 the 15/03/2023. Column 1 is where this
    // export has its admission dates.
    EXPECT_EQ(staff.CellText(1, 2), "15/03/2023");
    StringGrid courses = Courses();
    const std::vector<std::string> memo =
        RunCpcIndicators(courses, Table(kTable), staff, {.cpfAndName = false, .decimalSeparator = ','});
    EXPECT_EQ(memo[11], "         bruno\tDoutorado\tHorista\tDEP-NEW");
}

// A teacher file in a single-byte code page beside the UTF-8 staff export and
// course list: each piece of a line read in its own encoding, names matched.
TEST(CpcIndicators, ALatin1TeacherFileShowsAndFindsItsNames) {
    StringGrid courses = Courses();
    StringGrid staff = Staff();
    staff.AppendRow({"3", "JOÃO", "3", "", "", "", "", "", "", "INFORMAÇÃO", "01/01/2010"});
    // In Latin-1 the byte C3 is Ã; before an O it is not valid UTF-8, which tells the encodings
    // apart. The escape ends at the O because that is no hex digit; a letter from A to F there
    // would be read as part of it.
    const std::vector<std::string> memo = RunCpcIndicators(
        courses, Table({Record("31", {{3, "JO\xC3O"}, {4, "333"}, {23, "5"}}), Record("32", {{2, "300"}})}), staff,
        {.cpfAndName = false, .decimalSeparator = ','});
    // Courses 100 and 200 have no teacher and take two lines each, so the heading of course 300 is
    // at index 4. The size is asserted first because the indexes below would otherwise run past
    // the end.
    ASSERT_GE(memo.size(), 6u);
    EXPECT_EQ(memo[4], "(300) ARTES\tSul");
    EXPECT_EQ(memo[5], "         JOÃO\tMestrado\tINFORMAÇÃO");
    // The same grid goes through a second run, so a course list that already has its nine columns
    // must be accepted as well.
    const std::vector<std::string> cpfAndName =
        RunCpcIndicators(courses, Table({Record("31", {{3, "JO\xC3O"}, {4, "333"}}), Record("32", {{2, "300"}})}),
                         staff, {.cpfAndName = true, .decimalSeparator = ','});
    ASSERT_GE(cpfAndName.size(), 6u);
    EXPECT_EQ(cpfAndName[5], "333         JOÃO");
}

TEST(CpcIndicators, CpfAndNameLinesWithoutCpcLinesOrDepartments) {
    StringGrid courses = Courses();
    const std::vector<std::string> memo =
        RunCpcIndicators(courses, Table(kTable), Staff(), {.cpfAndName = true, .decimalSeparator = '.'});
    EXPECT_EQ(courses.CellText(8, 1), "50.00%");
    // Lines that begin with the CPF sort by it, so Ágata comes last here and first in the other
    // layout. The empty line follows the teachers at once, as no component lines are written.
    EXPECT_EQ(std::vector<std::string>(memo.begin(), memo.begin() + 6),
              (std::vector<std::string>{"(100) FÍSICA\tCentro", "111         ana", "222         bruno",
                                        "222         bruno", "333         Ágata", ""}));
}

TEST(CpcIndicators, WithoutATableEveryCourseHasNoTeacher) {
    StringGrid courses = Courses();
    const std::vector<std::string> memo = RunCpcIndicators(courses, Table({}), StringGrid(), {});
    // Three courses with a heading and an empty line each.
    EXPECT_EQ(memo.size(), 6u);
    EXPECT_EQ(courses.CellText(5, 3), "0");
    StringGrid empty(5, 1, 0, 1);
    // With no course rows the memo stays empty, yet the counter columns are still added to the
    // titles.
    EXPECT_TRUE(RunCpcIndicators(empty, Table(kTable), StringGrid(), {}).empty());
    EXPECT_EQ(empty.ColCount(), 9);
}

}  // namespace
}  // namespace quiralto::teacher::testing
