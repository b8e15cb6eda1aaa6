// Undo and redo ("Editar") in Tirvesk: a list update, a course link removed
// and a cell edit taken back whole and made again, with the counts, the
// teacher on show and the searches.
#include <functional>

#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

using quiralto::testing::TableImage;

// Rows 1-3 ANA with two links, 4-5 BIA with one, 6 CAIO.
const std::vector<std::string> kTeachers = {
    Record("31", {{3, "ANA"}, {4, "11111111111"}, {25, "1"}, {35, "0"}}),
    Record("32", {{2, "100"}}),
    Record("32", {{2, "200"}}),
    Record("31", {{3, "BIA"}, {4, "22222222222"}, {25, "1"}}),
    Record("32", {{2, "300"}}),
    Record("31", {{3, "CAIO"}, {4, "33333333333"}, {25, "1"}}),
};

class TeacherUndoTest : public TeacherFixture {
protected:
    StringGrid& table = form.Table;

    TeacherUndoTest() {
        Open(kTeachers);
        Select(2, 5);
    }

    void Select(int col, int row) {
        table.SetCurrent(col, row);
        form.SelectCell(col, row);
    }
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen{"saved " + std::to_string(form.MigrationSaved()), "counts " + form.LbRegistro.Get(),
                                      "teacher " + form.LbDocente.Get()};
        const std::vector<std::string> image = TableImage(table);
        seen.insert(seen.end(), image.begin(), image.end());
        return seen;
    }
};

TEST_F(TeacherUndoTest, EachOperationIsTakenBackWholeAndMadeAgain) {
    const struct {
        const char* operation;
        std::function<void()> run;
    } cases[] = {
        {"Proj. Pesquisa",
         [this] {
             form.update.MmCPF.SetLines({"11111111111", "33333333333"});
             form.update.BtPesquisaClick();
         }},
        {"Exluir Curso",
         [this] {
             Select(2, 3);
             ui.answers = {Answer::Yes};
             form.update.Button1Click();
         }},
        {"edição da célula", [this] { form.detail.sgDocenteAtualValidateEntry(3, 4, "BIA SOUZA"); }},
    };
    for (const auto& c : cases) {
        Open(kTeachers);
        Select(2, 5);
        const std::vector<std::string> before = Seen();
        Step(c.operation, c.run);
        const std::vector<std::string> after = Seen();
        ASSERT_NE(after, before) << c.operation;
        EXPECT_EQ(form.History.UndoCaption.Get(), std::string("Desfazer ") + c.operation);

        form.Undo();
        EXPECT_EQ(Seen(), before) << c.operation << ", undone";
        form.Redo();
        EXPECT_EQ(Seen(), after) << c.operation << ", redone";
        EXPECT_EQ(form.History.RedoCaption.Get(), "Refazer") << c.operation;
    }
}

TEST_F(TeacherUndoTest, AfterAnUndoTheLinkOnShowAndTheSearchesStartAfresh) {
    form.search.EditNome.Set("BIA");
    form.search.BtPesquisarNomeClick();
    ASSERT_EQ(form.lookup.cursor.SearchPos, 4);
    Select(2, 2);
    Step("Exluir Curso", [&] {
        ui.answers = {Answer::Yes};
        form.update.Button1Click();
    });
    ASSERT_EQ(form.LbRegistro.Get(), "Nr Registros: 5    -    Nr Docentes: 3");

    form.Undo();
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 6    -    Nr Docentes: 3");
    EXPECT_EQ(table.CellText(2, 2), "100");
    EXPECT_TRUE(form.MigrationSaved());
    // The rows the searches went on from may hold others now: they start from the top.
    EXPECT_EQ(form.lookup.cursor.SearchPos, 0);
    EXPECT_EQ(form.lookup.FoundRow, 0);
    // The link under the cursor is the one on show, and the one "Exluir Curso" names.
    EXPECT_EQ(table.Row(), 2);
    EXPECT_EQ(form.lookup.CurrentTeacherRow, 1);
    EXPECT_EQ(form.lookup.CurrentLinkRow, 2);
    ui.answers = {Answer::No};
    form.update.Button1Click();
    EXPECT_EQ(ui.LastText(), "Excluir curso 100 do docente ANA?");
}

}  // namespace
}  // namespace quiralto::teacher::testing
