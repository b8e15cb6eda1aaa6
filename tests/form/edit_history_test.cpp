#include "common/form/edit_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quiralto {
namespace {

// A table and a found-records memo with the program's saved state, and
// handler runs as the window makes them.
class EditHistoryTest : public ::testing::Test {
protected:
    StringGrid table{3, 1, 1, 1};
    MemoModel memo;
    SavedState saved{table, &memo};
    EditHistory history{table, saved, &memo};

    void SetUp() override {
        for (int i = 1; i <= 5; ++i) table.AppendRow({std::to_string(i), "41", "nome " + std::to_string(i)});
        history.Reset();
        saved.MarkAllSaved();
    }

    void Run(std::string_view operation, const std::function<void()>& handler) {
        history.Begin(operation);
        handler();
        history.End();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int r = 1; r < table.RowCount(); ++r) names.push_back(table.CellText(2, r));
        return names;
    }
};

TEST_F(EditHistoryTest, TheMenuNamesTheOperationAsItsButtonShowsIt) {
    struct Case {
        const char* caption;
        const char* undo;
    };
    const Case cases[] = {
        {"Excluir Duplic.", "Desfazer Excluir Duplic."},
        {"Ap. Vagas ", "Desfazer Ap. Vagas"},  // a caption's blanks are not part of its name
        {"&Processar", "Desfazer Processar"},  // nor its accelerator mark
        {"", "Desfazer última operação"},
    };
    EXPECT_EQ(history.UndoCaption.Get(), "Desfazer");
    EXPECT_FALSE(history.CanUndo.Get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Run(c.caption, [&] { table.SetCell(2, 1, c.caption); });
        EXPECT_EQ(history.UndoCaption.Get(), c.undo);
        EXPECT_TRUE(history.CanUndo.Get());
    }
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.RedoCaption.Get(), "Refazer última operação");
    EXPECT_TRUE(history.CanRedo.Get());
    EXPECT_EQ(history.UndoCaption.Get(), "Desfazer Processar");
}

TEST_F(EditHistoryTest, RunsThatChangeNothingAreNoStepsAndKeepWhatCanBeRedone) {
    Run("Excluir Linha", [&] { table.DeleteRow(2); });
    ASSERT_TRUE(history.Undo());
    Run("Pesquisar", [&] { table.SetCurrent(1, 4); });
    EXPECT_EQ(history.UndoSteps(), 0);
    EXPECT_TRUE(history.CanRedo.Get());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"nome 1", "nome 3", "nome 4", "nome 5"}));
}

TEST_F(EditHistoryTest, TheMemoLinesOfAStepGoAndComeBackWithItsRows) {
    memo.Append("linha antiga");
    history.Reset();  // opened with the found records saved beside the file
    saved.MarkAllSaved();
    Run("Extrair", [&] {
        memo.Append("41|3|nome 3");
        table.DeleteRow(3);
    });
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Names(), (std::vector<std::string>{"nome 1", "nome 2", "nome 3", "nome 4", "nome 5"}));
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"linha antiga"}));
    EXPECT_TRUE(saved.TableSaved());
    EXPECT_TRUE(saved.MemoSaved());
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"linha antiga", "41|3|nome 3"}));
    EXPECT_FALSE(saved.TableSaved());
    EXPECT_FALSE(saved.MemoSaved());
}

TEST_F(EditHistoryTest, AMemoOnlyStepLeavesTheTableSavedAndTypingAfterAStepIsKept) {
    Run("Copiar", [&] { memo.Append("copiada"); });
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(memo.Empty());
    EXPECT_TRUE(saved.TableSaved());
    ASSERT_TRUE(history.Redo());

    // The officer typed in the memo after the step: undoing the step takes
    // back its rows and leaves the typing alone.
    Run("Extrair", [&] {
        memo.Append("extraída");
        table.DeleteRow(1);
    });
    memo.SetLinesFromView({"digitado pelo operador"});
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Names().front(), "nome 1");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"digitado pelo operador"}));
}

TEST_F(EditHistoryTest, TheSavedFlagFollowsTheStateLastWritten) {
    Run("edição da célula", [&] { table.SetCell(2, 1, "a"); });
    Run("edição da célula", [&] { table.SetCell(2, 1, "b"); });
    history.MarkSaved();  // "Salvar" wrote the table with "b"
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(saved.TableSaved());
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(saved.TableSaved());  // the file on disk holds "b", not the table as opened
    ASSERT_TRUE(history.Redo());
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(saved.TableSaved());
}

TEST_F(EditHistoryTest, AStepTheProgramLeftSavedStaysSavedBothWays) {
    Run("ordenação", [&] {
        const OrderOnly sorting(saved);  // the program leaves the table saved
        table.SortRows(1, [&](int a, int b) { return a > b; });
    });
    Run("edição da célula", [&] { table.SetCell(2, 1, "x"); });
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(saved.TableSaved());  // the sorted table differs from the file only by the sort
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(saved.TableSaved());
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(saved.TableSaved());
    ASSERT_TRUE(history.Redo());
    EXPECT_FALSE(saved.TableSaved());
}

TEST_F(EditHistoryTest, ANewStepForgetsTheStepsUndoneAndResetForgetsAll) {
    Run("Excluir Linha", [&] { table.DeleteRow(1); });
    Run("Excluir Linha", [&] { table.DeleteRow(1); });
    ASSERT_TRUE(history.Undo());
    Run("edição da célula", [&] { table.SetCell(2, 1, "x"); });
    EXPECT_FALSE(history.CanRedo.Get());
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(history.UndoSteps(), 2);

    history.Reset();
    EXPECT_FALSE(history.CanUndo.Get());
    EXPECT_EQ(history.UndoCaption.Get(), "Desfazer");
    EXPECT_FALSE(history.Undo());
}

TEST_F(EditHistoryTest, AChangeOutsideAnyRunLeavesNothingToUndo) {
    Run("Excluir Linha", [&] { table.DeleteRow(1); });
    table.SetCell(2, 1, "fora");  // not through a handler run: its step cannot be told apart
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(table.CellText(2, 1), "fora");
    EXPECT_FALSE(history.CanUndo.Get());
}

TEST_F(EditHistoryTest, BeyondItsStepsTheOldestGoWithANote) {
    for (int i = 0; i < EditHistory::kMaxSteps + 5; ++i)
        Run("edição da célula", [&] { table.SetCell(2, 1, std::to_string(i)); });
    EXPECT_EQ(history.UndoSteps(), EditHistory::kMaxSteps);
    EXPECT_EQ(history.Note.Get(), EditHistory::kDroppedNote);
    while (history.Undo()) {}
    EXPECT_EQ(table.CellText(2, 1), "4");  // the value the oldest step kept left behind
    EXPECT_FALSE(saved.TableSaved());
}

}  // namespace
}  // namespace quiralto
