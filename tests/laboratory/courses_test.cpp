// The tabs "Cursos  " and "Lab. por Curso": the e-MEC list as the program
// shows it, the laboratories counted per course, saved and copied.
#include "common/grid_text.h"
#include "common/text_utils.h"
#include "tests/laboratory/lab_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

// Checks the course grid sgCursosEmec from loading to output. The list fills the first five
// columns, and the count button fills the last two from the laboratory table and writes the text
// of MemoLabs. Saving and copying then take the grid as it stands, so a test loads the
// laboratories and counts before it does either. Column pairs each cell with its course's code,
// which lets a whole column be compared in one step, order included.
class CoursesTest : public LabFixture {
protected:
    // Column `col` of every course row, by code (the row without a code as "").
    std::vector<std::pair<std::string, std::string>> Column(int col) const {
        std::vector<std::pair<std::string, std::string>> cells;
        // Row 0 holds the titles. A course without a code still gets its pair, so positions in the
        // result match the grid's rows.
        for (int r = 1; r < sgCursosEmec.RowCount(); ++r)
            cells.emplace_back(sgCursosEmec.CellText(ColCourseCode, r), sgCursosEmec.CellText(col, r));
        return cells;
    }
};

TEST_F(CoursesTest, TheListKeepsFiveColumnsAndTwoEmptyOnesAndDropsRetiredCourses) {
    LoadCourses(
        "Código,Grau,Modalidade,Nome,Local,Vagas,Situação\r\n"
        "2001,Bacharelado,Presencial,QUÍMICA,Centro,40,Em atividade\r\n"
        "2002,Bacharelado,Presencial - EXTINTO,FÍSICA,Centro,40,Extinto\r\n"
        "2003,Bacharelado,ZERO,DIREITO,Centro,0,\r\n"
        "2004,Bacharelado,Presencial - extinto,LETRAS,Centro,40,\r\n"
        "2005,Bacharelado,Zero vagas,ARTES,Centro,40,\r\n");
    EXPECT_EQ(sgCursosEmec.ColCount(), kCourseGridColumns);
    // The titles of Vagas and Situação are gone too: the last two columns are not the file's sixth
    // and seventh but empty ones, kept for the count and the list.
    EXPECT_EQ(sgCursosEmec.RowStrings(0),
              (std::vector<std::string>{"Código", "Grau", "Modalidade", "Nome", "Local", "", ""}));
    std::vector<std::string> codes;
    for (int r = 1; r < sgCursosEmec.RowCount(); ++r) {
        codes.push_back(sgCursosEmec.CellText(ColCourseCode, r));
        EXPECT_EQ(sgCursosEmec.Cell(ColLabCount, r), "") << r;
        EXPECT_EQ(sgCursosEmec.Cell(ColLabList, r), "") << r;
    }
    // 2002 with EXTINTO and 2003 with ZERO are dropped, while 2004 with "extinto" and 2005 with
    // "Zero vagas" stay, so case matters here.
    EXPECT_EQ(codes, (std::vector<std::string>{"2001", "2004", "2005"}));
}

TEST_F(CoursesTest, EveryLinkCountsOnceUnderItsLaboratory) {
    using Cells = std::vector<std::pair<std::string, std::string>>;
    // A link belongs to the nearest laboratory above it, and one with none above counts for
    // nothing. Counts have at least two digits, and every list entry is indented by three blanks
    // and ends in a line break, the last one included. In the first case 1001 is linked under all
    // three laboratories and gets "03" and three entries. The row without a code gets "00" and an
    // empty list.
    const struct {
        const char* what;
        std::vector<std::string> records;
        Cells counts;
        Cells lists;
    } cases[] = {
        {"three laboratories",
         {Lab("QUÍMICA GERAL"), Link("1001"), Link("1002"), Lab("FÍSICA"), Link("1001"), Lab("INFORMÁTICA"),
          Link("1001")},
         {{"1001", "03"}, {"1002", "01"}, {"1003", "00"}, {"", "00"}, {"1004", "00"}},
         {{"1001", "   QUÍMICA GERAL\r\n   FÍSICA\r\n   INFORMÁTICA\r\n"},
          {"1002", "   QUÍMICA GERAL\r\n"},
          {"1003", ""},
          {"", ""},
          {"1004", ""}}},
        {"no laboratories",
         {},
         {{"1001", "00"}, {"1002", "00"}, {"1003", "00"}, {"", "00"}, {"1004", "00"}},
         {{"1001", ""}, {"1002", ""}, {"1003", ""}, {"", ""}, {"1004", ""}}},
        {"a laboratory linked twice is listed twice; blanks around a code do not count",
         {Lab("FÍSICA"), Link("1004"), Link(" 1004 "), Lab("SOLOS")},
         {{"1001", "00"}, {"1002", "00"}, {"1003", "00"}, {"", "00"}, {"1004", "02"}},
         {{"1001", ""}, {"1002", ""}, {"1003", ""}, {"", ""}, {"1004", "   FÍSICA\r\n   FÍSICA\r\n"}}},
        {"a link above every laboratory and a laboratory named like a code belong to no course",
         {Link("1003"), Lab("1003"), Link("1004"), Lab("SOLOS")},
         {{"1001", "00"}, {"1002", "00"}, {"1003", "00"}, {"", "00"}, {"1004", "01"}},
         {{"1001", ""}, {"1002", ""}, {"1003", ""}, {"", ""}, {"1004", "   1003\r\n"}}},
    };
    // The course list is not loaded again between cases, so every count has to start from zero:
    // 1001 goes from "03" to "00" in the second case.
    for (const auto& c : cases) {
        LoadTable(c.records);
        courses.BtContagemLabClick();
        EXPECT_EQ(sgCursosEmec.Cell(ColLabCount, 0), "# Lab.") << c.what;
        EXPECT_EQ(sgCursosEmec.Cell(ColLabList, 0), "Lista de Lab.") << c.what;
        EXPECT_EQ(Column(ColLabCount), c.counts) << c.what;
        EXPECT_EQ(Column(ColLabList), c.lists) << c.what;
    }
}

TEST_F(CoursesTest, TheCountCarriesOnPastNinetyNineAndLeavesTheTableAlone) {
    std::vector<std::string> records;
    // Each round adds a laboratory and its link, so 100 rounds give 200 records, and with the
    // title row the 201 rows expected below.
    for (int i = 0; i < 100; ++i) records.insert(records.end(), {Lab("LAB " + std::to_string(i)), Link("1003")});
    LoadTable(records);
    courses.BtContagemLabClick();
    // Index 2 is the third course, 1003. Its "100" shows that two digits are a minimum width and
    // not a limit.
    EXPECT_EQ(Column(ColLabCount)[2], (std::pair<std::string, std::string>{"1003", "100"}));
    EXPECT_EQ(sgLab.RowCount(), 201);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CoursesTest, LabsPerCourseShowsEachCourseWithItsLaboratories) {
    LoadTable({Lab("QUÍMICA GERAL"), Link("1001"), Link("1002"), Lab("FÍSICA"), Link("1002")});
    courses.MemoLabs.SetLines({"de uma contagem anterior"});
    courses.BtContagemLabClick();
    // Each course starts with a blank line, the first one too, and its heading puts the name
    // before the degree, unlike the grid. Courses without laboratories are left out, so 1003 and
    // 1004 do not appear.
    EXPECT_EQ(courses.MemoLabs.Lines(), (std::vector<std::string>{
                                            "",
                                            "1001 - QUÍMICA - Bacharelado - Campus Centro",
                                            "   QUÍMICA GERAL",
                                            "",
                                            "1002 - FÍSICA - Licenciatura - EAD",
                                            "   QUÍMICA GERAL",
                                            "   FÍSICA",
                                        }));

    // Another file: the next count replaces the previous one.
    LoadTable({});
    courses.BtContagemLabClick();
    // With no laboratory linked to any course the text is completely empty, without even a blank
    // line.
    EXPECT_TRUE(courses.MemoLabs.Empty());
}

TEST_F(CoursesTest, SaveAndCopyTakeTheWholeGridWithItsTitles) {
    LoadTable({Lab("QUÍMICA \"A\""), Link("1001"), Lab("FÍSICA"), Link("1001")});
    courses.BtContagemLabClick();

    const std::string path = home.File("contagem.csv");
    // The answer for the save dialog has to be in place before the click that asks for it.
    ui.saveFiles = {path};
    courses.BtSalvarCursoContagemClick();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].initialFolder, migrationFolder);
    EXPECT_EQ(ui.fileRequests[0].filter, "CSV|*.csv");  // the file it writes, not a migration file
    StringGrid saved;
    LoadCsvIntoGrid(saved, path);
    ASSERT_EQ(saved.RowCount(), sgCursosEmec.RowCount());
    // The quotes in QUÍMICA "A" and the line breaks in the list column must survive both writing
    // and reading.
    for (int r = 0; r < saved.RowCount(); ++r) EXPECT_EQ(saved.RowStrings(r), sgCursosEmec.RowStrings(r)) << r;

    courses.BtClipboardCursosClick();
    const std::vector<std::string> lines = SplitLines(ui.clipboard);
    // The first line is read next, so the test stops here if the clipboard came out empty.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Código\tGrau\tModalidade\tNome\tLocal\t# Lab.\tLista de Lab.");
    // The list of laboratories stays in its cell: quoted, its line breaks inside.
    EXPECT_EQ(ui.clipboard.substr(0, ui.clipboard.find("\r\n1002")),
              lines[0] +
                  "\r\n1001\tBacharelado\tPresencial\tQUÍMICA\tCampus Centro\t02\t"
                  "\"   QUÍMICA \"\"A\"\"\r\n   FÍSICA\r\n\"");

    // A cancelled dialog writes nothing; a folder that cannot be written says so.
    ui.saveFiles = {std::nullopt, home.File("sem/pasta/contagem.csv")};
    courses.BtSalvarCursoContagemClick();
    // Messages are not cleared in this test, so this also shows that the count, the successful
    // save and the copy were silent.
    EXPECT_TRUE(ui.shown.empty());
    courses.BtSalvarCursoContagemClick();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, quiralto::testing::Shown::Plain);
}

}  // namespace
}  // namespace quiralto::laboratory::testing
