// Undo and redo ("Editar"): each handler run taken back whole and made again,
// the table, the found-records memo, the saved flags, the counts, the summary
// and the student on show with it.
#include <functional>
#include <string>
#include <vector>

#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::TableImage;

std::string S41(const std::string& name, const std::string& cpf) { return Record("41", {{3, name}, {4, cpf}}); }
std::string S42(const std::string& ra, const std::string& course, const std::string& situation = "2") {
    return Record("42", {{2, ra}, {4, course}, {7, situation}, {13, "012024"}});
}

// Rows 1-2 ANA, 3-4 BRUNO (unlinked), 5-6 CAIO, 7-8 DORA (unlinked).
const std::vector<std::string> kStudents = {
    S41("ANA", "11111111111"),  S42("1", "100"),      S41("BRUNO", "22222222222"), S42("2", "200", "4"),
    S41("CAIO", "33333333333"), S42("3", "100", "6"), S41("DORA", "44444444444"),  S42("4", "300", "4"),
};

class UndoTest : public StudentFixture {
protected:
    StringGrid& table = form.sgAlunoAtual;

    UndoTest() { Open(kStudents, 3); }

    // The file in the table as opening leaves it (summary and counts), the cursor on a row.
    void Open(const std::vector<std::string>& records, int row) {
        LoadTable(MigrationText("40", records));
        form.RefreshSummary();
        form.UpdateCounts();
        Select(1, row);
    }

    // The main grid's cursor moved to a cell, as a click moves it.
    void Select(int col, int row) {
        table.SetCurrent(col, row);
        form.SelectCell(col, row);
    }

    // What the officer sees of an operation's work, one labelled line each, then the table.
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen{
            "saved " + std::to_string(form.MigrationSaved()) + " " + std::to_string(form.FoundMemoSaved()),
            "counts " + form.LbRegistro.Get(),
        };
        for (const std::string& line : form.FoundMemo.Lines()) seen.push_back("memo " + line);
        for (const std::string& line : form.summary.MmSituacao.Lines()) seen.push_back("summary " + line);
        const std::vector<std::string> image = TableImage(table);
        seen.insert(seen.end(), image.begin(), image.end());
        return seen;
    }
    // The student on show over the tabs, and his row (where a detail click goes).
    std::string Shown() const { return form.LbAluno.Get() + " at " + std::to_string(form.lookup.CurrentStudentRow); }
};

TEST_F(UndoTest, EachOperationIsTakenBackWholeAndMadeAgain) {
    const struct {
        const char* what;
        const char* operation;  // as the window names the step
        std::function<void()> run;
    } cases[] = {
        {"a cell edited", "edição da célula",
         [this] {
             // The dots typed into the CPF go when the editing ends: the same step.
             form.detail.sgAlunoAtualEdited(4, 3, "222.333.444-55");
             form.detail.sgAlunoAtualEditingDone(4, 3);
         }},
        {"a student extracted", "Pesquisar CPF",
         [this] {
             form.search.RGO2.Set(OpExtract);
             form.search.EditCpf.Set("33333333333");
             form.search.BtPesquisarClick();
         }},
        {"a student copied: the memo alone changes", "Pesquisar CPF",
         [this] {
             form.search.RGO2.Set(OpCopy);
             form.search.EditCpf.Set("33333333333");
             form.search.BtPesquisarClick();
         }},
        {"a cleaning into the memo", "Excluir Desvinc.", [this] { form.cleaning.BtExcluriDesvincClick(); }},
        {"a row deleted", "Excluir Linha",
         [this] {
             ui.answers = {Answer::Yes};
             form.cleaning.BtExcluirLinhaClick();
         }},
    };
    for (const auto& c : cases) {
        Open(kStudents, 3);
        const std::vector<std::string> before = Seen();
        const std::string shownBefore = Shown();
        Step(c.operation, c.run);
        const std::vector<std::string> after = Seen();
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(form.History.UndoCaption.Get(), std::string("Desfazer ") + c.operation) << c.what;
        EXPECT_EQ(form.History.UndoSteps(), 1) << c.what;

        form.Undo();
        EXPECT_EQ(Seen(), before) << c.what << ", undone";
        EXPECT_EQ(Shown(), shownBefore) << c.what << ", undone";
        EXPECT_EQ(form.History.RedoCaption.Get(), std::string("Refazer ") + c.operation) << c.what;
        EXPECT_FALSE(form.History.CanUndo.Get()) << c.what;
        form.Redo();
        EXPECT_EQ(Seen(), after) << c.what << ", redone";
        // The detail shows what a click on the cursor's cell shows.
        const std::string shownAfterRedo = Shown();
        Select(table.Col(), table.Row());
        EXPECT_EQ(Shown(), shownAfterRedo) << c.what << ", redone";
        form.Undo();
        EXPECT_EQ(Seen(), before) << c.what << ", undone again";
    }
}

TEST_F(UndoTest, ASortUndoneGivesTheFileOrderAndTheStudentOnShowBack) {
    const std::vector<std::string> before = TableImage(table);
    Step("Código do Curso", [&] { form.sort.MenuItem2Click(); });
    const std::vector<std::string> sorted = TableImage(table);
    ASSERT_NE(sorted, before);
    EXPECT_EQ(Shown().substr(0, 19), "Aluno(a): CAIO - (1");  // the row number kept, another student there

    form.Undo();
    EXPECT_EQ(TableImage(table), before);
    EXPECT_EQ(Shown().substr(0, 20), "Aluno(a): BRUNO - (2");
    EXPECT_EQ(form.lookup.CurrentStudentRow, 3);
    EXPECT_TRUE(form.MigrationSaved());
    form.Redo();
    EXPECT_EQ(TableImage(table), sorted);
    EXPECT_EQ(Shown().substr(0, 19), "Aluno(a): CAIO - (1");
}

// A sort leaves the table saved (no record changes), and so does making it again.
TEST_F(UndoTest, ASortRedoneLeavesTheTableSavedAsTheSortDid) {
    Step("Código do Curso", [&] { form.sort.MenuItem2Click(); });
    ASSERT_TRUE(form.MigrationSaved());
    form.Undo();
    form.Redo();
    EXPECT_TRUE(form.MigrationSaved());
    // An edit after the sort, undone: back to the sorted table the program held for saved.
    Step("edição da célula", [&] { form.detail.sgAlunoAtualEdited(3, 1, "ANA MARIA"); });
    form.Undo();
    EXPECT_TRUE(form.MigrationSaved());
}

TEST_F(UndoTest, AnExtractionUndoneGivesTheRowsBackInPlaceAndTakesItsMemoLinesAway) {
    form.FoundMemo.SetLines({"40|1234", "linha do arquivo de erros"});
    form.History.Reset();
    SavedFlags::SetMemo(form, true);  // the memo as the file held it
    const std::vector<std::string> rows = TableImage(table);
    Step("Pesquisar CPF", [&] {
        form.search.RGO2.Set(OpExtract);
        form.search.EditCpf.Set("22222222222");
        form.search.BtPesquisarClick();
    });
    ASSERT_EQ(table.RowCount(), 7);
    EXPECT_EQ(form.FoundMemo.LineCount(), 4);
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 6    -    Nr Alunos: 3");

    form.Undo();
    EXPECT_EQ(TableImage(table), rows);
    EXPECT_EQ(form.FoundMemo.Lines(), (std::vector<std::string>{"40|1234", "linha do arquivo de erros"}));
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 8    -    Nr Alunos: 4");
    // The cursor is back on BRUNO's row: he is the student on show, the one a detail click goes to.
    EXPECT_EQ(table.Row(), 3);
    EXPECT_EQ(form.lookup.CurrentStudentRow, 3);
    EXPECT_EQ(form.detail.CurrentCourseRow, 4);
    EXPECT_EQ(form.LbAluno.Get().substr(0, 20), "Aluno(a): BRUNO - (2");
}

// A step that left no student: nothing of the one shown before stays, and no
// row number of his is left for a search or a detail click.
TEST_F(UndoTest, ARedoThatLeavesNoStudentShowsNone) {
    std::vector<std::string> unlinked;
    for (const char* cpf : {"1", "2"}) {
        unlinked.push_back(S41(std::string("ALUNO ") + cpf, cpf));
        unlinked.push_back(S42(cpf, "100", "4"));
    }
    Open(unlinked, 3);
    Step("Excluir Desvinc.", [&] { form.cleaning.BtExcluriDesvincClick(); });
    ASSERT_EQ(table.RowCount(), 1);
    form.Undo();
    EXPECT_EQ(form.lookup.CurrentStudentRow, 3);
    EXPECT_EQ(form.LbAluno.Get().substr(0, 19), "Aluno(a): ALUNO 2 -");

    form.Redo();
    EXPECT_EQ(form.LbAluno.Get(), "");
    EXPECT_EQ(form.lookup.CurrentStudentRow, 0);
    EXPECT_EQ(form.detail.CurrentCourseRow, 0);
    EXPECT_EQ(form.detail.sgParte1.Cell(kValueColumn, 2), "");
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 0    -    Nr Alunos: 0");
}

TEST_F(UndoTest, ACleaningOfThousandsOfRowsIsOneStep) {
    // Three thousand students, each twice in a row: "Excluir Duplic." takes six thousand rows out.
    std::vector<std::string> students;
    for (int i = 0; i < 3000; ++i) {
        const std::string cpf = std::to_string(10000000000 + i);
        for (int copy = 0; copy < 2; ++copy) {
            students.push_back(S41("ALUNO " + std::to_string(i), cpf));
            students.push_back(S42(std::to_string(i), i % 2 ? "100" : "200", copy ? "2" : "3"));
        }
    }
    Open(students, 5001);
    const std::vector<std::string> before = Seen();

    Step("Excluir Duplic.", [&] { form.cleaning.BtExcluirDupClick(); });
    ASSERT_EQ(table.RowCount(), 6001);
    EXPECT_EQ(form.History.UndoSteps(), 1);
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer Excluir Duplic.");
    const std::vector<std::string> after = Seen();

    form.Undo();
    EXPECT_TRUE(Seen() == before);
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 12000    -    Nr Alunos: 6000");
    EXPECT_EQ(form.History.RedoCaption.Get(), "Refazer Excluir Duplic.");
    form.Redo();
    EXPECT_TRUE(Seen() == after);
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 6000    -    Nr Alunos: 3000");
}

TEST_F(UndoTest, StepsAreUndoneLastFirstAndANewChangeForgetsTheStepsUndone) {
    const std::vector<std::string> loaded = Seen();
    Step("edição da célula", [&] { form.detail.sgAlunoAtualEdited(3, 1, "ANA MARIA"); });
    const std::vector<std::string> edited = Seen();
    Step("Excluir Desvinc.", [&] { form.cleaning.BtExcluriDesvincClick(); });
    EXPECT_EQ(form.History.UndoSteps(), 2);

    form.Undo();
    EXPECT_EQ(Seen(), edited);
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer edição da célula");
    EXPECT_EQ(form.History.RedoCaption.Get(), "Refazer Excluir Desvinc.");
    form.Undo();
    EXPECT_EQ(Seen(), loaded);
    EXPECT_FALSE(form.History.CanUndo.Get());
    form.Redo();
    EXPECT_EQ(Seen(), edited);

    // A new change: "Excluir Desvinc." can no longer be made again.
    Step("Código do Curso", [&] { form.sort.MenuItem2Click(); });
    EXPECT_FALSE(form.History.CanRedo.Get());
    EXPECT_EQ(form.History.RedoCaption.Get(), "Refazer");
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer Código do Curso");
    form.Redo();
    EXPECT_EQ(form.History.UndoSteps(), 2);
    // A handler that changed nothing is no step.
    Step("Pesquisar CPF", [&] {
        form.search.EditCpf.Set("99999999999");
        form.search.BtPesquisarClick();
    });
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer Código do Curso");
}

TEST_F(UndoTest, TheTableIsSavedAgainWhenUndoingComesBackToTheStateLastSaved) {
    Step("edição da célula", [&] { form.detail.sgAlunoAtualEdited(3, 1, "ANA MARIA"); });
    ui.saveFiles.push_back(home.File("Migracao/salvo.txt"));
    Step("Salvar", [&] { form.BtSalvarArqExportClick(); });
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer edição da célula");
    ASSERT_TRUE(form.MigrationSaved());
    Step("edição da célula", [&] { form.detail.sgAlunoAtualEdited(3, 3, "BRUNO LIMA"); });
    ASSERT_FALSE(form.MigrationSaved());

    const struct {
        const char* what;
        void (ModuleFrame::*move)();
        bool saved;
    } moves[] = {
        {"back to the saved table", &ModuleFrame::Undo, true},
        {"back before the save", &ModuleFrame::Undo, false},
        {"again the saved table", &ModuleFrame::Redo, true},
        {"again after the save", &ModuleFrame::Redo, false},
    };
    for (const auto& m : moves) {
        (form.*m.move)();
        EXPECT_EQ(form.MigrationSaved(), m.saved) << m.what;
    }
}

}  // namespace
}  // namespace quiralto::student::testing
