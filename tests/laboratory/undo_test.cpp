// Undo and redo ("Editar") in Osmirane: the cell edits of the table taken
// back and made again with the counts, the detail and the course list; the
// secondary files of the tabs are no part of the history.
#include "common/form/detail_grid.h"
#include "tests/laboratory/lab_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

using quiralto::testing::TableImage;

// Rows 1-3 QUÍMICA (links 1001 and 1003), 4-5 FÍSICA (link 1004).
const std::vector<std::string> kLabs = {Lab("QUÍMICA"), Link("1001"), Link("1003"), Lab("FÍSICA"), Link("1004")};

class LabUndoTest : public LabFixture {
protected:
    LabUndoTest() {
        SavedFlags::SetTable(form, true);  // as start-up leaves it
        ui.openFiles.push_back(home.Write("Migracao/labs.txt", LabFile(kLabs)));
        form.BtLerCursosClick();
        EXPECT_EQ(sgLab.RowCount(), 6) << ui.LastText();
    }

    void Select(int col, int row) {
        sgLab.SetCurrent(col, row);
        form.SelectCell(col, row);
    }
    // The counts, the laboratory on show, the course the list stands on, and the table.
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen{"saved " + std::to_string(form.MigrationSaved()), "counts " + form.LbRegistro.Get(),
                                      "lab " + form.sgParte1.CellText(kValueColumn, 1),
                                      "course " + sgCursosEmec.CellText(0, sgCursosEmec.Row())};
        const std::vector<std::string> image = TableImage(sgLab);
        seen.insert(seen.end(), image.begin(), image.end());
        return seen;
    }
};

TEST_F(LabUndoTest, ACellEditIsTakenBackAndMadeAgainWithWhatFollowsIt) {
    const struct {
        const char* what;
        int col, row;
        const char* text;
    } cases[] = {
        {"a laboratory renamed", 2, 4, "FÍSICA II"},
        {"a link to another course", 2, 3, "1002"},
        {"a laboratory's record type", 1, 4, "13"},
    };
    for (const auto& c : cases) {
        Select(c.col, c.row);
        const std::vector<std::string> before = Seen();
        Step("edição da célula", [&] { form.detail.sgLabValidateEntry(c.col, c.row, c.text); });
        // The edit itself leaves the counts and the detail to the next count and click.
        form.UpdateCounts();
        Select(c.col, c.row);
        const std::vector<std::string> after = Seen();
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer edição da célula");

        form.Undo();
        EXPECT_EQ(Seen(), before) << c.what << ", undone";
        form.Redo();
        EXPECT_EQ(Seen(), after) << c.what << ", redone";
        form.Undo();
    }
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 5    -    Nr Laboratóris: 2");
    EXPECT_TRUE(form.MigrationSaved());
}

// "Excluir Curso" and "Associar" write the tabs' secondary files, and the
// count writes the course list: none changes the table, so none becomes a
// step that the "Editar" menu would offer to take back.
TEST_F(LabUndoTest, TheTabsSecondaryFilesAreNoSteps) {
    Step("edição da célula", [&] { form.detail.sgLabValidateEntry(2, 1, "QUÍMICA I"); });
    const struct {
        const char* button;
        std::function<void()> run;
    } tools[] = {
        {"Pesquisar Curso",
         [&] {
             links.EditCurso.Set("1001");
             links.BtPesquisarNomeCursoClick();
         }},
        {"Excluir Curso",
         [&] {
             links.EditCurso3.Set("1001");
             links.BtExcluirCursoClick();
         }},
        {"Associar",
         [&] {
             associate.MmLabs1.SetLines({"FÍSICA"});
             associate.EditCurso4.Set("1001");
             associate.BtAssociarLabsClick();
         }},
        {"Contagem de Lab.", [&] { courses.BtContagemLabClick(); }},
    };
    for (const auto& tool : tools) {
        Step(tool.button, tool.run);
        EXPECT_EQ(form.History.UndoSteps(), 1) << tool.button;
    }
    EXPECT_EQ(links.MmMigracao.LineCount(), 2);  // the header and QUÍMICA I, its link to 1001 gone
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer edição da célula");
    form.Undo();
    EXPECT_EQ(sgLab.CellText(2, 1), "QUÍMICA");
}

}  // namespace
}  // namespace quiralto::laboratory::testing
