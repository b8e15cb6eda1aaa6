/*
 * Checks how tab-separated text enters a grid and how a grid travels through a CSV file.
 * PasteTabText makes the pasted lines the data of the whole table, while PasteTabTextAt writes
 * over the cells from a given position on and leaves the others alone. The CSV tests save a grid,
 * compare the file's bytes and load it back. A ScriptedUi stands in for the user interface and
 * records what the paste code asks of it.
 */
#include "common/grid_text.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

TEST(PasteTabText, WithTitleRowFirstLineGoesToRowOneAndExtraPiecesAreDropped) {
    StringGrid g(3, 1, 0, 1);
    g.SetRowCells(0, std::vector<std::string>{"RA/CPF", "Valor do campo", "Resultado"});
    testing::ScriptedUi ui;
    // Both "\r\n" and "\n" end a line, and missing pieces become empty cells. Events are processed
    // once per pasted line, hence three calls.
    PasteTabText(g, "123\t1\tx\tdropped\r\n456\n789\t2", 0, true, ui);
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.Cell(0, 0), "RA/CPF");
    EXPECT_EQ(g.RowStrings(1), (std::vector<std::string>{"123", "1", "x"}));
    EXPECT_EQ(g.RowStrings(2), (std::vector<std::string>{"456", "", ""}));
    EXPECT_EQ(g.RowStrings(3), (std::vector<std::string>{"789", "2", ""}));
    EXPECT_EQ(ui.processEventsCalls, 3);
}

TEST(PasteTabText, WithoutTitleRowAndFromAStartColumn) {
    StringGrid g(3, 5);
    testing::ScriptedUi ui;
    // The five rows shrink to the two lines pasted. Starting at column 1 leaves column 0 empty and
    // pushes "c" past the last column.
    PasteTabText(g, "a\tb\tc\nd", 1, false, ui);
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.RowStrings(0), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(g.RowStrings(1), (std::vector<std::string>{"", "d", ""}));
}

TEST(PasteTabTextAt, FromTheCellOnAsASpreadsheetPastes) {
    const struct {
        const char* what;
        int col, row;
        const char* text;
        std::vector<std::vector<std::string>> rows;  // data rows after the paste
    } cases[] = {
        {"over the first rows; the rows below keep their text", 0, 1, "a\tb\r\nc\td\r\n",
         {{"a", "b", "z"}, {"c", "d", "z"}, {"x", "y", "z"}}},
        {"from a later row and column; a piece past the last column is dropped", 1, 2, "a\tb\tc",
         {{"x", "y", "z"}, {"x", "a", "b"}, {"x", "y", "z"}}},
        {"more lines than rows below add rows", 0, 3, "a\nb\rc",
         {{"x", "y", "z"}, {"x", "y", "z"}, {"a", "y", "z"}, {"b", "", ""}, {"c", "", ""}}},
        {"an empty line writes one empty cell", 2, 1, "\nq", {{"x", "y", ""}, {"x", "y", "q"}, {"x", "y", "z"}}},
    };
    for (const auto& c : cases) {
        StringGrid g(3, 1, 0, 1);
        g.SetRowCells(0, std::vector<std::string>{"A", "B", "C"});
        for (int r = 0; r < 3; ++r) g.AppendRow({"x", "y", "z"});
        testing::ScriptedUi ui;
        // The line end closing the first case adds no further line, or the "x" of row 3 would be
        // cleared. In the third case a lone "\r" also ends a line, so three lines from row 3 on
        // need two new rows.
        PasteTabTextAt(g, c.text, c.col, c.row, ui);
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r < g.RowCount(); ++r) rows.push_back(g.RowStrings(r));
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(g.Cell(0, 0), "A") << c.what;
        EXPECT_TRUE(ui.shown.empty()) << c.what;
    }
}

TEST(GridCsv, SaveAndLoadRoundTripWithCommasAndQuotes) {
    testing::TempFolder dir;
    StringGrid g(3, 0);
    g.AppendRow({"Código", "Curso", "Obs"});
    g.AppendRow({"123", "Letras, Português", "o \"novo\" curso"});
    g.AppendRow({"456", "", "x"});
    SaveGridAsCsv(g, dir.File("l.csv"));
    EXPECT_EQ(dir.Read("l.csv"),
              "Código,Curso,Obs\r\n123,\"Letras, Português\",\"o \"\"novo\"\" curso\"\r\n456,,x\r\n");
    StringGrid loaded;
    // The first line of the file comes back as the fixed title row.
    LoadCsvIntoGrid(loaded, dir.File("l.csv"));
    EXPECT_EQ(loaded.FixedRows(), 1);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(loaded.RowStrings(r), g.RowStrings(r));
}

TEST(GridCsv, FailedLoadKeepsTheGrid) {
    StringGrid g(1, 1);
    g.SetCell(0, 0, "keep");
    // The file cannot be opened, and the cell set before must survive the exception.
    EXPECT_THROW(LoadCsvIntoGrid(g, "/nonexistent/x.csv"), FileError);
    EXPECT_EQ(g.Cell(0, 0), "keep");
}

}  // namespace
}  // namespace quiralto
