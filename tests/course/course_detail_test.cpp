// The tab "Detalhes do Curso": the course under the main grid's cursor, its
// situation and name, the shift colours, and editing the main grid.
#include "tests/course/course_fixture.h"

namespace quiralto::course::testing {
namespace {

class CourseDetailTest : public CourseFixture {
protected:
    DetailView& detail = form.detail;

    std::string Value(int field) const { return detail.sgParte1.CellText(2, field); }
};

TEST_F(CourseDetailTest, TheSituationIsShownByItsLabel) {
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"1", "1-Curso extinto"},
        {"2", "2-Curso novo"},
        {"3", "3-Curso representado por outro código de curso"},
        {" 4", "4-Curso ativo sem demanda"},
        {"5", ""},
        {"", ""},
        {"A", ""},
    };
    for (const auto& c : cases) {
        LoadTable(Courses({Record("21", {{2, "1001"}, {4, c.value}})}));
        form.sgCursoSelectCell(4, 1);
        EXPECT_EQ(Value(4), c.shown) << "situation '" << c.value << "'";
        EXPECT_EQ(form.sgCurso.CellText(4, 1), c.value) << "the table keeps the code";
    }
}

TEST_F(CourseDetailTest, TheCourseNameComesFromTheListOrTheWarningIsShown) {
    LoadTable(Courses({Record("21", {{2, "1001"}}), Record("21", {{2, "1002 "}}), Record("21", {{2, "7777"}}),
                       Record("21", {{2, "1003"}})}));
    const struct {
        int row;
        const char* label;
        bool warning;
        int listRow;
    } cases[] = {
        {3, "CURSO NÃO LOCALIZADO!", true, -1},
        {2, "Curso PEDAGOGIA - Licenciatura - A Distância", false, 2},  // codes compared trimmed
        {3, "CURSO NÃO LOCALIZADO!", true, -1},
        {4, "Curso ANÁLISE DE SISTEMAS - Tecnológico - Presencial", false, 3},
    };
    for (const auto& c : cases) {
        form.sgCursoSelectCell(2, c.row);
        EXPECT_EQ(detail.LbCurso.Get(), c.label) << "row " << c.row;
        EXPECT_EQ(form.names.PNAvisoVisible.Get(), c.warning) << "row " << c.row;
        if (c.listRow > 0) EXPECT_EQ(form.SGCursosNomes.Row(), c.listRow) << "row " << c.row;
    }

    // Without a course-name list every course is "not found".
    form.SGCursosNomes.SetRowCount(1);
    form.sgCursoSelectCell(2, 1);
    EXPECT_EQ(detail.LbCurso.Get(), "CURSO NÃO LOCALIZADO!");
    EXPECT_TRUE(form.names.PNAvisoVisible.Get());
}

TEST_F(CourseDetailTest, ARowOfAnotherTypeKeepsTheCourseOnShowAndTheDetailFollowsTheField) {
    LoadTable(Courses({Record("21", {{2, "1001"}}), "99|solto", Record("21", {{2, "1002"}, {9, "40"}})}));
    form.sgCursoSelectCell(9, 3);
    EXPECT_EQ(detail.ShownCourseRow, 3);
    EXPECT_EQ(detail.sgParte1.Row(), 9);
    EXPECT_TRUE(detail.DetailReady);

    form.sgCursoSelectCell(1, 2);
    EXPECT_EQ(detail.ShownCourseRow, 3);
    EXPECT_EQ(Value(2), "1002");
    EXPECT_EQ(detail.sgParte1.Row(), 9);

    // A line picked in the detail takes the main grid to that field of the course on show.
    detail.sgParte1SelectCell(12);
    EXPECT_EQ(form.sgCurso.Row(), 3);
    EXPECT_EQ(form.sgCurso.Col(), 12);

    // A record wider than the layout shows the fields the layout names.
    LoadTable(Courses({Record("21", {{2, "1005"}, {46, "extra"}})}));
    form.sgCursoSelectCell(46, 1);
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(Value(2), "1005");
    EXPECT_TRUE(detail.DetailReady);

    // Nothing is shown before a file is open, nor from a file whose first row is no course.
    LoadTable(Courses({"99|solto", Record("21", {{2, "1006"}})}));
    detail.Clear();
    form.sgCursoSelectCell(2, 2);
    EXPECT_EQ(Value(2), "");
}

TEST_F(CourseDetailTest, TheEightFieldsOfEachShiftHaveTheirColourExceptOnTheCurrentLine) {
    LoadTable(Courses({Record("21", {{2, "1001"}})}));
    form.sgCursoSelectCell(2, 1);  // the detail's current line is field 2
    const struct {
        int field;
        std::optional<unsigned> colour;
    } cases[] = {
        {2, std::nullopt}, {6, std::nullopt}, {7, 0xC0DCC0},  {14, 0xC0DCC0}, {15, 0xADD8E6},     {22, 0xADD8E6},
        {23, 0x6495ED},    {30, 0x6495ED},    {31, 0x00FF00}, {38, 0x00FF00}, {39, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& c : cases) {
        for (int col = 0; col < 3; ++col) EXPECT_EQ(detail.sgParte1DrawCell(col, c.field), c.colour) << c.field;
    }
    detail.sgParte1.SetRow(15);
    EXPECT_EQ(detail.sgParte1DrawCell(2, 15), std::nullopt);
    EXPECT_EQ(detail.sgParte1DrawCell(2, 16), 0xADD8E6u);
}

TEST_F(CourseDetailTest, HintsShowTheCellAndAChangedEntryMarksTheTableUnsaved) {
    LoadTable(Courses({Record("21", {{2, "1001"}, {4, "2"}})}));
    form.sgCursoSelectCell(2, 1);
    EXPECT_EQ(detail.sgParte1GetCellHint(1, 4), "Situação do curso");
    EXPECT_EQ(detail.sgParte1GetCellHint(0, 4), "4");
    EXPECT_EQ(detail.sgParte1GetCellHint(1, 0), "Nome");
    EXPECT_EQ(detail.sgParte1GetCellHint(5, 5), "");

    form.sgCursoValidateEntry(4, 1, "2");
    EXPECT_TRUE(form.MigrationSaved());
    form.sgCursoValidateEntry(4, 1, "1");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.sgCurso.CellText(4, 1), "1");
    EXPECT_EQ(Value(4), "1-Curso extinto");
}

}  // namespace
}  // namespace quiralto::course::testing
