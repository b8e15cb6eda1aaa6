/*
 * Pins down how StringGrid stores, edits, sorts, copies and announces its cells. The tests build
 * small grids row by row, change them and read the result back as single cells, whole rows or one
 * column. For notifications a Recorder is attached as observer and turns every call it overrides
 * into a line of text, so both the events and their order can be compared. Cell coordinates are
 * given column first, then row.
 */
#include "common/string_grid.h"

#ifndef _WIN32
#include <sys/mman.h>
#endif

#include <gtest/gtest.h>

#include <stdexcept>

namespace quiralto {
namespace {

// Rows may differ in length: the widest one sets the column count, and the missing cells of the
// shorter ones read as empty.
StringGrid Rows(std::initializer_list<std::vector<std::string>> rows) {
    StringGrid g;
    for (const auto& r : rows) g.AppendRow(std::span<const std::string>(r));
    return g;
}

std::vector<std::string> Column(const StringGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < g.RowCount(); ++r) out.push_back(g.CellText(col, r));
    return out;
}

TEST(StringGrid, CellsBeyondARowAreEmptyAndBytesAreKept) {
    StringGrid g = Rows({{"a", "b"}, {"c"}});
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_EQ(g.Cell(1, 1), "");
    EXPECT_EQ(g.Cell(7, 0), "");
    EXPECT_EQ(g.Cell(0, 9), "");
    // The explicit length 5 keeps the zero byte and what follows it; built from the bare literal,
    // the string would end after "x".
    const std::string bytes("x\0y\xFF|", 5);
    // Row 1 was appended with one cell, so this write also has to lengthen a short row.
    g.SetCell(1, 1, bytes);
    EXPECT_EQ(g.Cell(1, 1), bytes);
    const std::string longText(1000, 'z');  // lengths over one varint byte
    g.SetCell(0, 0, longText);
    EXPECT_EQ(g.Cell(0, 0), longText);
    EXPECT_EQ(g.Cell(1, 0), "b");
    // Reading outside the grid gives an empty text, but writing to column 2 of a two-column grid
    // throws instead of widening it.
    EXPECT_THROW(g.SetCell(2, 0, "x"), std::out_of_range);
}

TEST(StringGrid, RowAndColumnEdits) {
    StringGrid g = Rows({{"0a", "0b", "0c"}, {"1a", "1b", "1c"}, {"2a", "2b", "2c"}});
    g.InsertColumn(1);
    EXPECT_EQ(g.RowStrings(2), (std::vector<std::string>{"2a", "", "2b", "2c"}));
    // The second argument is a count: columns 2 and 3 go. Read as a last index, it would leave
    // "0c" behind. DeleteRows below counts the same way.
    g.DeleteColumns(2, 2);
    EXPECT_EQ(g.RowStrings(0), (std::vector<std::string>{"0a", ""}));
    g.InsertRow(1);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"0a", "", "1a", "2a"}));
    g.DeleteRows(0, 2);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"1a", "2a"}));
    g.SetColCount(1);
    g.SetColCount(3);  // shrinking drops the cells for good
    EXPECT_EQ(g.Cell(1, 0), "");
}

TEST(StringGrid, DeleteRowsWhereKeepsOrderAndCurrentRow) {
    StringGrid g;
    for (int i = 0; i < 10; ++i) g.AppendRow({std::to_string(i)});
    // Rows 1 and 2 go from above the current row and row 9 from below it, so the current row moves
    // from 6 to 4 and still holds "6".
    g.SetCurrent(0, 6);
    std::vector<char> remove(10, 0);
    remove[1] = remove[2] = remove[9] = 1;
    g.DeleteRowsWhere(remove);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"0", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(g.Cell(0, g.Row()), "6");
}

TEST(StringGrid, SortIsStable) {
    StringGrid g = Rows({{"t"}, {"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}});
    // Sorting starts at row 1, which leaves the title "t" in place. The comparison gets row
    // numbers and reads the grid itself, so these must stay readable while the sort runs. Equal
    // keys keep their order: "2" before "4", "1" before "3".
    g.SortRows(1, [&](int x, int y) { return g.Cell(0, x) < g.Cell(0, y); });
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"", "2", "4", "1", "3"}));
}

TEST(StringGrid, CopiesAreIndependentAndCompactionKeepsContent) {
    StringGrid g;
    for (int i = 0; i < 1000; ++i) g.AppendRow({"41", std::to_string(i)});
    StringGrid copy = g;
    // Every row is rewritten with a longer text after the copy was taken, so the compaction runs
    // on a heavily edited grid and the copy must still show the short numbers.
    for (int i = 0; i < 1000; ++i) g.SetCell(1, i, std::string(40, 'x') + std::to_string(i));
    g.Compact();
    EXPECT_EQ(copy.Cell(1, 999), "999");
    EXPECT_EQ(g.Cell(1, 999), std::string(40, 'x') + "999");
    EXPECT_EQ(g.Cell(0, 500), "41");
}

// Row and column ranges are inclusive, so one inserted row reads "insert 1-1".
struct Recorder : GridObserver {
    std::vector<std::string> events;
    void GridReset() override { events.push_back("reset"); }
    void RowsAboutToBeInserted(int f, int l) override { events.push_back("insert " + std::to_string(f) + "-" + std::to_string(l)); }
    void RowsAboutToBeRemoved(int f, int l) override { events.push_back("remove " + std::to_string(f) + "-" + std::to_string(l)); }
    void ColumnsAboutToBeInserted(int f, int l) override { events.push_back("insert columns " + std::to_string(f) + "-" + std::to_string(l)); }
    void ColumnsInserted() override { events.push_back("columns inserted"); }
    void CellsChanged(int c, int r) override { events.push_back("cell " + std::to_string(c) + "," + std::to_string(r)); }
    void CurrentChanged(int c, int r) override { events.push_back("current " + std::to_string(c) + "," + std::to_string(r)); }
};

TEST(StringGrid, ObserversHearChangesOrOneResetAfterAnUpdate) {
    StringGrid g(2, 2);
    Recorder rec;
    g.AddObserver(&rec);
    g.SetCell(1, 1, "x");
    g.SetCell(1, 1, "x");  // unchanged: no event
    g.InsertRow(1);
    g.DeleteRow(0);
    g.SetCurrent(1, 1);
    {
        // While this object lives the grid holds its events back; the end of the block then gives
        // one "reset" for both the cell and the row.
        GridUpdate update(g);
        g.SetCell(0, 0, "y");
        g.AppendRow({"z"});
    }
    EXPECT_EQ(rec.events, (std::vector<std::string>{"cell 1,1", "insert 1-1", "remove 0-0", "current 1,1", "reset"}));
}

// A Qt model cannot take a column change opened inside a row change: the
// row insertion would never be closed and the view would miss the row.
TEST(StringGrid, AppendingAWiderRowAnnouncesTheColumnsBeforeTheRow) {
    StringGrid g(1, 1);
    Recorder rec;
    g.AddObserver(&rec);
    g.AppendRow({"a", "b", "c"});
    EXPECT_EQ(rec.events, (std::vector<std::string>{"insert columns 1-2", "columns inserted", "insert 1-1"}));
    EXPECT_EQ(g.RowStrings(1), (std::vector<std::string>{"a", "b", "c"}));
}

#ifndef _WIN32
// Row sizes are kept in 32 bits: a row past 4 GB is refused whole, never
// cut. The cells are views of one gigabyte of address space that is never
// touched (a Linux mapping without memory behind it), so the test needs no memory.
TEST(StringGrid, ARowPastFourGigabytesIsRefusedWhole) {
    constexpr std::size_t kGigabyte = std::size_t{1} << 30;
    void* space = ::mmap(nullptr, kGigabyte, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(space, MAP_FAILED);
    const std::string_view gigabyte(static_cast<const char*>(space), kGigabyte);
    // Four times 2^30 is 4294967296 bytes, already one more than 32 bits can hold, before the two
    // bytes of "41" are added.
    const std::vector<std::string_view> over{"41", gigabyte, gigabyte, gigabyte, gigabyte};

    StringGrid g = Rows({{"40", "1", "", "", ""}, {"41", "a"}});
    EXPECT_THROW(g.AppendRow(over), std::length_error);
    EXPECT_THROW(g.SetRowCells(1, over), std::length_error);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowStrings(1), (std::vector<std::string>{"41", "a", "", "", ""}));
    try {
        // A third try, only to look at the message; that the call throws was settled above.
        g.AppendRow(over);
    } catch (const std::length_error& e) {
        EXPECT_NE(std::string(e.what()).find("passaria de 4 GB"), std::string::npos) << e.what();
    }
    ::munmap(space, kGigabyte);
}
#endif

}  // namespace
}  // namespace quiralto
