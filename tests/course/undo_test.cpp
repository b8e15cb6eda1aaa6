// Undo and redo ("Editar") in Vandrel: "Ap. Vagas " writing the totals, an
// extraction and a cell edit taken back whole and made again, and no course
// found before an undo is acted on after it.
#include <functional>

#include "tests/course/course_fixture.h"

namespace quiralto::course::testing {
namespace {

using quiralto::testing::TableImage;

class CourseUndoTest : public CourseFixture {
protected:
    StringGrid& table = form.sgCurso;

    CourseUndoTest() {
        StringGrid& total = form.FormVagas.SGTotal;
        total.SetColCount(TotalColumns);
        total.SetRowCount(3);
        total.SetRowCells(1, std::vector<std::string>{"1002", "Noturno", "10", "100", "5", "50", "15", "150", "2", "20",
                                                      "0", "0", "8", ""});
        total.SetRowCells(
            2, std::vector<std::string>{"1003", "Matutino", "1", "2", "3", "4", "4", "6", "0", "0", "0", "0", "6", ""});
        Open();
    }

    // Courses 1003, 1001, 1002 in the table as opening leaves it, the cursor on the second.
    void Open() {
        LoadTable(Courses({Record("21", {{2, "1003"}, {4, "2"}}), Record("21", {{2, "1001"}, {4, "2"}}),
                           Record("21", {{2, "1002"}, {4, "2"}})}));
        form.UpdateCounts();
        form.lookup.SelectRow(2);
    }
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen{
            "saved " + std::to_string(form.MigrationSaved()) + " " + std::to_string(form.FoundMemoSaved()),
            "counts " + form.LbRegistro.Get(), "course " + form.detail.LbCurso.Get()};
        for (const std::string& line : form.MmErros.Lines()) seen.push_back("memo " + line);
        const std::vector<std::string> image = TableImage(table);
        seen.insert(seen.end(), image.begin(), image.end());
        return seen;
    }
    void Find(const char* code) {
        form.search.EditNome.Set(code);
        form.search.EditNomeEditingDone();
        form.search.BtPesquisarCodigoClick();
    }
};

TEST_F(CourseUndoTest, EachOperationIsTakenBackWholeAndMadeAgain) {
    const struct {
        const char* button;  // the step's name: the button's caption
        const char* menu;    // as the "Editar" menu shows it
        std::function<void()> run;
    } cases[] = {
        {"Ap. Vagas ", "Ap. Vagas", [this] { form.BtApVagasClick(); }},
        {"Extrair", "Extrair",
         [this] {
             Find("1001");
             form.search.ExtrairAlunoClick();
         }},
        {"edição da célula", "edição da célula", [this] { form.sgCursoValidateEntry(4, 2, "1"); }},
    };
    for (const auto& c : cases) {
        Open();
        const std::vector<std::string> before = Seen();
        Step(c.button, c.run);
        const std::vector<std::string> after = Seen();
        ASSERT_NE(after, before) << c.button;
        EXPECT_EQ(form.History.UndoCaption.Get(), std::string("Desfazer ") + c.menu);

        form.Undo();
        EXPECT_EQ(Seen(), before) << c.button << ", undone";
        EXPECT_EQ(form.History.RedoCaption.Get(), std::string("Refazer ") + c.menu);
        form.Redo();
        EXPECT_EQ(Seen(), after) << c.button << ", redone";
    }
}

TEST_F(CourseUndoTest, TheTotalsUndoneGiveEveryFieldBackAndTheTableSaved) {
    const std::vector<std::string> loaded = TableImage(table);
    Step("Ap. Vagas ", [&] { form.BtApVagasClick(); });
    ASSERT_EQ(table.CellText(25, 3), "15");  // a figure of 1002's evening
    ASSERT_EQ(table.CellText(7, 1), "1");    // 1003 offered in the morning
    ASSERT_FALSE(form.MigrationSaved());

    form.Undo();
    EXPECT_EQ(TableImage(table), loaded);
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_EQ(table.Row(), 2);
    EXPECT_EQ(form.detail.ShownCourseRow, 2);
    EXPECT_EQ(form.detail.sgParte1.CellText(2, 2), "1001");
    form.Redo();
    EXPECT_EQ(table.CellText(25, 3), "15");
    EXPECT_FALSE(form.MigrationSaved());
}

// A course found in the sorted table names another row once the sort is
// undone: "Extrair" must not take that other course out.
TEST_F(CourseUndoTest, ACourseFoundBeforeAnUndoIsNotExtractedAfterIt) {
    Step("ordenação", [&] { form.sgCursoTitleClick(2); });
    ASSERT_EQ(table.CellText(2, 1), "1001");
    Find("1001");
    ASSERT_EQ(form.search.FoundRow, 1);

    form.Undo();
    ASSERT_EQ(table.CellText(2, 1), "1003");
    EXPECT_EQ(form.search.FoundRow, 0);
    EXPECT_EQ(form.search.SearchPos, 0);
    Step("Extrair", [&] { form.search.ExtrairAlunoClick(); });
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_TRUE(form.MmErros.Empty());
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer");
    EXPECT_EQ(form.History.RedoCaption.Get(), "Refazer ordenação");
}

}  // namespace
}  // namespace quiralto::course::testing
