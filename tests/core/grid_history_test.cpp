/*
 * Checks that undoing a step returns a grid to exactly the state before it, and that redoing
 * brings the change back. Take copies the state into a Picture, and pictures taken before
 * BeginStep and after EndStep are compared with those taken after Undo and Redo. The changes of
 * the main test come from kCases and run one by one on a fresh Table. The later tests cover the
 * order of steps, steps that change nothing, edits outside a step, compaction of the storage and
 * the size of the history.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {
namespace {

// Everything an undo must bring back: bytes of every row, sizes, fixed parts, current cell.
struct Picture {
    // Take fills these fields by position, and two swapped ints would still compile, so a new
    // field has to go into both places in the same order. The row count is compared through the
    // size of this vector.
    std::vector<std::vector<std::string>> rows;
    int cols = 0, fixedCols = 0, fixedRows = 0, col = 0, row = 0;
    bool numbering = false;
    bool operator==(const Picture&) const = default;
};

Picture Take(const StringGrid& g) {
    Picture p{{}, g.ColCount(), g.FixedCols(), g.FixedRows(), g.Col(), g.Row(), g.RowNumbering()};
    for (int r = 0; r < g.RowCount(); ++r) {
        std::vector<std::string_view> cells;
        g.RowCells(r, cells);
        // The views do not own their text, so it is copied into strings that stay valid while the
        // grid goes on changing.
        p.rows.emplace_back(cells.begin(), cells.end());
    }
    return p;
}

// A title row and `rows` records, some of them short, one of them empty,
// bytes of a single-byte code page among them.
StringGrid Table(int rows = 3000) {
    StringGrid g(6, 1, 1, 1);
    g.SetRowCells(0, std::vector<std::string>{"", "1", "2", "3", "4", "5"});
    for (int i = 1; i <= rows; ++i) {
        // The title row is row 0, so record i lands in row i. Row 10 gets three cells; row 8 gets
        // six, the last one eight letters long.
        if (i == 7) g.AppendRow(std::vector<std::string>{});
        else if (i % 5 == 0) g.AppendRow({std::to_string(i), "41", "Jos\xE9"});
        else g.AppendRow({std::to_string(i), "42", std::to_string(i % 13), "x", "", std::string(i % 200, 'y')});
    }
    g.SetCurrent(2, 40);
    return g;
}

// A change run as one step. It must really alter the table, or the test's checks on EndStep and on
// the two pictures fail.
struct Case {
    const char* name;
    std::function<void(StringGrid&)> change;
};

// Deletes in one call the data rows whose number is not a multiple of n. The flag of row 0 stays
// 0, which keeps the title; with n = 3, rows 3, 6, ... 3000 remain, 1000 records.
void KeepEvery(StringGrid& g, int n) {
    std::vector<char> remove(static_cast<std::size_t>(g.RowCount()), 0);
    for (int r = 1; r < g.RowCount(); ++r) remove[static_cast<std::size_t>(r)] = r % n != 0;
    g.DeleteRowsWhere(remove);
}

const Case kCases[] = {
    {"one cell", [](StringGrid& g) { g.SetCell(3, 5, "novo"); }},
    {"a cell of an empty row", [](StringGrid& g) { g.SetCell(4, 7, "z"); }},
    {"every row, three fields each",
     [](StringGrid& g) {
         for (int r = 1; r < g.RowCount(); ++r) {
             g.SetCell(2, r, "A");
             g.SetCell(3, r, std::string(300, 'w'));  // grows the row past its blob
             g.SetCell(5, r, "");
         }
     }},
    {"whole rows",
     [](StringGrid& g) {
         g.SetRowCells(9, std::vector<std::string>{"a", "b"});
     }},
    {"rows deleted one by one from the same place",
     [](StringGrid& g) {
         // Each deletion moves the next row up to 100, so this removes the original rows 100 to
         // 149.
         for (int i = 0; i < 50; ++i) g.DeleteRow(100);
     }},
    {"a block deleted and rows inserted",
     [](StringGrid& g) {
         g.DeleteRows(10, 200);
         g.InsertRows(3, 4);
         g.SetCell(1, 4, "inserida");
     }},
    {"thousands of rows cleaned away", [](StringGrid& g) { KeepEvery(g, 3); }},
    {"rows appended and filled",
     [](StringGrid& g) {
         for (int i = 0; i < 20; ++i) g.AppendRow({"novo", std::to_string(i)});
         g.SetCell(2, g.RowCount() - 1, "mudou");
     }},
    {"sorted", [](StringGrid& g) { g.SortRows(1, [&g](int a, int b) { return g.Cell(2, a) < g.Cell(2, b); }); }},
    {"columns narrowed, widened, one inserted and one deleted",
     [](StringGrid& g) {
         // The column count goes 6, 3, 8, 9, 8. The text cut off by the narrowing has to come back
         // on undo, not merely the number of columns.
         g.SetColCount(3);
         g.SetColCount(8);
         g.InsertColumn(1);
         g.DeleteColumn(4);
     }},
    {"fixed parts",
     [](StringGrid& g) {
         g.SetFixedRows(2);
         g.SetRowNumbering(true);
     }},
    {"a table assigned", [](StringGrid& g) { g = Table(10); }},
    {"a table swapped in",
     [](StringGrid& g) {
         // This grid is destroyed when the lambda returns, together with the 3001 rows it
         // received, so undo cannot fetch them from here.
         StringGrid other = Table(5);
         g.SwapContents(other);
         EXPECT_EQ(other.RowCount(), 3001);  // the other grid gets this one's rows
     }},
    {"cleared", [](StringGrid& g) { g.Clear(); }},
    {"everything in one step",
     [](StringGrid& g) {
         g.SetCell(1, 2, "a");
         KeepEvery(g, 2);
         g.SortRows(1, [&g](int a, int b) { return g.Cell(5, a).size() < g.Cell(5, b).size(); });
         // Row 2 is now another record than at the first write: the sort put the rows with an
         // empty column 5 ahead of it.
         g.SetCell(1, 2, "b");
         g.DeleteRows(1, 3);
         g.SetCurrent(1, 1);
     }},
};

TEST(GridHistory, UndoBringsBackExactlyTheTableAndRedoTheChange) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        StringGrid g = Table();
        const Picture before = Take(g);
        g.BeginStep();
        c.change(g);
        ASSERT_TRUE(g.EndStep());
        const Picture after = Take(g);
        // Without this, a case that changes nothing would pass the comparisons below for free.
        ASSERT_FALSE(after == before);
        ASSERT_TRUE(g.Undo());
        EXPECT_EQ(Take(g), before);
        ASSERT_TRUE(g.Redo());
        EXPECT_EQ(Take(g), after);
        // A second undo shows that the redo left the step fit to be undone again.
        ASSERT_TRUE(g.Undo());
        EXPECT_EQ(Take(g), before);
        EXPECT_EQ(g.UndoSteps(), 0);
        EXPECT_EQ(g.RedoSteps(), 1);
    }
}

TEST(GridHistory, StepsGoBackInTurnAndANewStepForgetsTheUndoneOnes) {
    StringGrid g = Table(100);
    const Picture start = Take(g);
    g.BeginStep();
    g.SetCell(2, 3, "primeira");
    g.EndStep();
    const Picture first = Take(g);
    g.BeginStep();
    g.DeleteRows(1, 10);
    g.EndStep();

    ASSERT_TRUE(g.Undo());
    EXPECT_EQ(Take(g), first);
    ASSERT_TRUE(g.Undo());
    EXPECT_EQ(Take(g), start);
    EXPECT_FALSE(g.Undo());
    ASSERT_TRUE(g.Redo());
    EXPECT_EQ(Take(g), first);

    // One step is done and one undone here. The new step drops the undone one and joins the other,
    // which gives two to undo and none to redo.
    g.BeginStep();
    g.SetCell(1, 1, "outra");
    g.EndStep();
    EXPECT_EQ(g.RedoSteps(), 0);
    EXPECT_FALSE(g.Redo());
    EXPECT_EQ(g.UndoSteps(), 2);
}

TEST(GridHistory, AStepThatChangedNothingIsNotKept) {
    StringGrid g = Table(50);
    g.BeginStep();
    g.SetCell(1, 1, g.CellText(1, 1));
    g.SortRows(1, [](int a, int b) { return a < b; });  // the same order
    // Moving the current cell alone does not make a step, although undo does restore the position
    // when a step is kept.
    g.SetCurrent(3, 9);
    EXPECT_FALSE(g.EndStep());
    EXPECT_EQ(g.UndoSteps(), 0);
}

TEST(GridHistory, AChangeOutsideAStepForgetsTheHistory) {
    StringGrid g = Table(50);
    g.BeginStep();
    g.SetCell(1, 1, "a");
    g.EndStep();
    g.SetColWidth(1, 99);  // how the table is shown is not a change of it
    g.SetCurrent(2, 2);
    EXPECT_EQ(g.UndoSteps(), 1);
    // The same kind of edit made without BeginStep empties the history but takes nothing back: the
    // "a" of the earlier step stays in the table.
    g.SetCell(1, 2, "fora");
    EXPECT_EQ(g.UndoSteps(), 0);
    EXPECT_EQ(g.CellText(1, 1), "a");
}

TEST(GridHistory, StepsSurviveTheArenaBeingCompacted) {
    StringGrid g = Table();
    const Picture start = Take(g);
    g.BeginStep();
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(2, r, "novo");
    g.EndStep();
    const Picture changed = Take(g);
    // Garbage outside any step, then a compaction that moves every blob.
    g.ClearHistory();
    // With the first step forgotten, this one is the only step to undo, so undo leads to the state
    // in changed and not to start.
    g.BeginStep();
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(3, r, "z");
    g.EndStep();
    g.Compact();
    ASSERT_TRUE(g.Undo());
    EXPECT_EQ(Take(g), changed);
    ASSERT_TRUE(g.Redo());
    // Compacting between redo and undo as well checks that the rows kept for the way back survive
    // a move after the step was replayed.
    g.Compact();
    ASSERT_TRUE(g.Undo());
    EXPECT_EQ(Take(g), changed);
    EXPECT_NE(Take(g), start);
}

TEST(GridHistory, ARowChangedManyTimesInAStepIsKeptOnce) {
    StringGrid g = Table();
    const std::size_t rows = static_cast<std::size_t>(g.RowCount());
    // Five writes to each of 3000 rows; the limit below allows for one old copy per row, not for
    // one per write.
    g.BeginStep();
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 1; c < 6; ++c) g.SetCell(c, r, "v" + std::to_string(c));
    g.EndStep();
    // One old row each (at most 220 bytes) and its bookkeeping.
    EXPECT_LT(g.HistoryBytes(), rows * (220 + 32) + 4096);
}

}  // namespace
}  // namespace quiralto
