// The "Detalhes" tab: the teacher and link on show, decoded, and the main grid's colours.
#include "common/layout_table.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// The expected CPFs fit marks put in from the right, each at its place or at the end of a shorter
// value: 1234 becomes 1234-, then 1234-. and at last 123.4-. with the first dot after the third
// digit.
TEST(DecodeTeacherDetail, PunctuatesAndNamesTheCodes) {
    const struct {
        int field;
        const char* value;
        const char* shown;
    } cases[] = {
        {4, "12345678901", "123.456.789-01"},
        {4, "1234", "123.4-."},  // the marks are inserted whatever the cell holds
        {4, "", "-.."},
        {6, "31121970", "31/12/1970"},
        {6, "311", "31/1/"},
        {8, "1", "1-Br. nata"},
        {8, "3", "3-Estrangeira"},
        {8, "", "DESCONHECIDO"},
        {23, "2", "DESCONHECIDO"},
        {23, "5", "5-Mestrado"},
        {23, " 6", "6-Doutorado"},  // leading blanks allowed
        {23, "6 ", "DESCONHECIDO"},
        {24, "3", "3-Afastado para exercício em outros órgãos/entidades"},
        {24, "x", "DESCONHECIDO"},
        {26, "2", "2-Tempo Integral sem DE"},
        {26, "4", "4-Horista"},
        {26, "5", ""},
        {26, "", ""},
        {7, "9", "9"},  // race is shown as it is
    };
    for (const auto& c : cases) {
        // A new grid for each case, because decoding overwrites the cells and a second pass would
        // work on text already decoded.
        StringGrid detail;
        LoadLayoutTable(detail, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Doc.csv");
        // Column 2 holds the values and the row is the field's number, so the layout must be
        // loaded first to give the grid its rows.
        detail.SetCell(2, c.field, c.value);
        DecodeTeacherDetail(detail);
        EXPECT_EQ(detail.Cell(2, c.field), c.shown) << "field " << c.field << " value '" << c.value << "'";
    }
}

class DetailTest : public TeacherFixture {
protected:
    DetailView& view = form.detail;
    DetailTest() {
        form.EmecCourses = StringGrid(5, 1, 0, 1);
        form.EmecCourses.AppendRow({"100", "B", "P", "FISICA", "Centro"});
        form.EmecCourses.AppendRow({"200", "B", "P", "QUIMICA", "Norte"});
        // Row 1 is ANA with her links in rows 2 and 3, row 4 is BIA without links, and row 5 has a
        // type that is neither teacher nor link. The cases below rely on these numbers.
        Open({Record("31", {{3, "ANA"}, {4, "12345678901"}, {23, "6"}}), Record("32", {{2, "100"}}), Record("32", {{2, "200"}}),
              Record("31", {{3, "BIA"}, {4, "1"}, {26, "9"}}), "33|z"});
    }
};

TEST_F(DetailTest, ALinkShowsItsTeacherAndMovesTheCourseList) {
    // The cases build on each other and must keep their order. A teacher row empties the link grid
    // but leaves the course list where the last link put it: at row 2 after course 200, at row 1
    // after course 100.
    const struct {
        int row, col;
        const char* teacher;  // LbDocente
        const char* link;     // SgParte2's course value
        int courseRow;        // the e-MEC list's current row
        int followed;         // the detail grid row following the cursor (in sgParte1 or SgParte2)
    } cases[] = {
        {3, 2, "Docente: ANA (12345678901)", "200", 2, 2},
        {1, 23, "Docente: ANA (12345678901)", "", 2, 23},
        {2, 1, "Docente: ANA (12345678901)", "100", 1, 1},
        {4, 26, "Docente: BIA (1)", "", 1, 26},
        {5, 3, "Docente: BIA (1)", "", 1, 26},  // another type: the teacher on show stays
    };
    for (const auto& c : cases) {
        // The cursor is moved before the handler is called, as the checks below read both the
        // table and the views.
        form.Table.SetCurrent(c.col, c.row);
        view.sgDocenteAtualSelectCell(c.col, c.row);
        EXPECT_EQ(form.LbDocente.Get(), c.teacher) << "row " << c.row;
        EXPECT_EQ(view.SgParte2.Cell(2, 2), c.link) << "row " << c.row;
        EXPECT_EQ(form.EmecCourses.Row(), c.courseRow) << "row " << c.row;
        EXPECT_TRUE(view.DetailReady);
        // Row 5 is not a link, so the teacher grid is checked; it still stands at field 26 from
        // the case before.
        const StringGrid& followed = IsLinkRow(form.Table, c.row) ? view.SgParte2 : view.sgParte1;
        EXPECT_EQ(followed.Row(), c.followed) << "row " << c.row;
    }
    // BIA is still on show after the last case: her CPF 1 gets all three marks at its end, and
    // regime 9 has no name.
    EXPECT_EQ(view.sgParte1.Cell(2, 4), "1-..");
    EXPECT_EQ(view.sgParte1.Cell(2, 26), "");

    // Picking a field in the teacher's grid moves the main grid there.
    view.sgParte1SelectCell(8);
    // The cursor was on row 5, but the move goes to row 4, the record of the teacher on show.
    EXPECT_EQ(form.Table.Row(), 4);
    EXPECT_EQ(form.Table.Col(), 8);
}

TEST_F(DetailTest, TeacherRowsArePaleYellowButTheCurrentOne) {
    // Row 3 is a link and gets no colour, although it is not the current row. Row 4 then loses its
    // colour by becoming current, and column 0 has none even on a teacher row.
    form.Table.SetCurrent(3, 2);
    EXPECT_EQ(view.sgDocenteAtualDrawCell(3, 1), std::optional<unsigned>(0xFFFF80));
    EXPECT_EQ(view.sgDocenteAtualDrawCell(3, 4), std::optional<unsigned>(0xFFFF80));
    EXPECT_EQ(view.sgDocenteAtualDrawCell(3, 3), std::nullopt);
    form.Table.SetCurrent(3, 4);
    EXPECT_EQ(view.sgDocenteAtualDrawCell(3, 4), std::nullopt);
    EXPECT_EQ(view.sgDocenteAtualDrawCell(0, 1), std::nullopt);
}

TEST_F(DetailTest, NothingIsShownWhenTheFileDoesNotStartWithATeacher) {
    // Row 2 is a teacher, yet selecting it shows nothing, because the link in row 1 has no teacher
    // above it.
    Open({Record("32", {{2, "100"}}), Record("31", {{3, "ANA"}})}, "solto.txt");
    form.Table.SetCurrent(3, 2);
    view.sgDocenteAtualSelectCell(3, 2);
    EXPECT_EQ(form.LbDocente.Get(), "");
}

}  // namespace
}  // namespace quiralto::teacher::testing
