// The "Ordenar por" menu: student blocks reordered by one field, each block
// kept whole.
#include <algorithm>
#include <vector>

#include "student/block_sort.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Runs on the form of StudentFixture, whose table sgAlunoAtual the menu items reorder in place.
// Row 0 holds the headings, so the helpers start at row 1; column 1 holds the record type, and
// field n of a record sits in column n.
class SortTest : public StudentFixture {
protected:
    // Field `field` of every row of the type, in table order.
    std::vector<std::string> Fields(std::string_view type, int field) const {
        std::vector<std::string> out;
        const StringGrid& g = form.sgAlunoAtual;
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.CellIs(1, r, type)) out.push_back(g.CellText(field, r));
        return out;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (int r = 1; r < form.sgAlunoAtual.RowCount(); ++r) out.push_back(form.RecordLine(r));
        return out;
    }
    // Compared before and after a sort, this ignores the order of the rows but keeps duplicates,
    // so a lost row and a repeated one both change the result.
    std::vector<std::string> SortedLines() const {
        std::vector<std::string> lines = Lines();
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// Four students: B has a second record 42 (internal transfer).
std::string MixedFile() {
    // The values give each menu item its own order, none of them A, B, C, D as in the file.
    // Workloads 900, 100, 2000 and 500 also tell numbers from text: as text, 2000 would come
    // before 500. B's second record 42 has course code 70 against 40 in its first; keyed by the
    // second, B would sort last by course instead of between D and A.
    return MigrationText("40", {
                                   Record("41", {{2, "300"}, {3, "A"}}),
                                   Record("42", {{2, "7"}, {4, "50"}, {13, "012024"}, {57, "900"}}),
                                   Record("41", {{2, "100"}, {3, "B"}}),
                                   Record("42", {{2, "9"}, {4, "40"}, {7, "5"}, {13, "022023"}, {57, "100"}}),
                                   Record("42", {{2, "9"}, {4, "70"}, {13, "012024"}, {57, "0"}}),
                                   Record("41", {{2, "200"}, {3, "C"}}),
                                   Record("42", {{2, "8"}, {4, "60"}, {13, "022022"}, {57, "2000"}}),
                                   Record("41", {{2, "400"}, {3, "D"}}),
                                   Record("42", {{2, "6"}, {4, "10"}, {13, "012023"}, {57, "500"}}),
                               });
}

TEST_F(SortTest, EachMenuItemOrdersTheBlocksByItsFieldAndKeepsEveryRecord) {
    const struct {
        // A pointer to member, called below on form.sort, so that one loop can run the five menu
        // items.
        void (BlockSort::*item)();
        std::vector<std::string> names;
    } cases[] = {
        {&BlockSort::MenuItem2Click, {"D", "B", "A", "C"}},  // course code of the first record 42
        {&BlockSort::MenuItem3Click, {"D", "A", "C", "B"}},  // RA
        {&BlockSort::MenuItem4Click, {"B", "C", "A", "D"}},  // INEP number
        {&BlockSort::MenuItem5Click, {"C", "D", "B", "A"}},  // semester of entry, year first
        {&BlockSort::MenuItem6Click, {"B", "D", "A", "C"}},  // completed workload
    };
    for (const auto& c : cases) {
        // Loaded again for each item, so that the sort starts from the file order A, B, C, D and
        // not from the result of the item before.
        LoadTable(MixedFile());
        const std::vector<std::string> before = SortedLines();
        (form.sort.*c.item)();
        EXPECT_EQ(Fields("41", 3), c.names);
        EXPECT_EQ(SortedLines(), before);
        // The transfer student's two records 42 stay right after its record 41.
        const StringGrid& g = form.sgAlunoAtual;
        for (int r = 1; r < g.RowCount(); ++r) {
            // Field 3 of the records 42 is empty in this file, so "B" matches just the student's
            // record 41, and r + 1 and r + 2 are the two rows under it.
            if (!g.CellIs(3, r, "B")) continue;
            EXPECT_EQ(g.CellText(4, r + 1), "40");
            EXPECT_EQ(g.CellText(4, r + 2), "70");
        }
        // Reordering the rows does not lower the saved flag.
        EXPECT_TRUE(form.MigrationSaved());
    }
}

// The key moves the first two characters behind the rest: 022023 becomes 202302 and 012024 becomes
// 202401, so OLDER precedes NEWER. Read as plain numbers, 12024 would come before 22023 and turn
// the two round. An empty field counts as 0 and comes first.
TEST_F(SortTest, EntrySemesterSortsYearFirstAndLeavesTheFieldAsItWas) {
    LoadTable(MigrationText("40", {
                                      Record("41", {{3, "NEWER"}}),
                                      Record("42", {{13, "012024"}}),
                                      Record("41", {{3, "OLDER"}}),
                                      Record("42", {{13, "022023"}}),
                                      Record("41", {{3, "NONE"}}),
                                      Record("42", {}),
                                      Record("41", {{3, "SHORT"}}),
                                      Record("42", {{13, "12024"}}),
                                  }));
    form.sort.MenuItem5Click();
    // "12024" reads year first as "02412": 2412 comes before 202302.
    EXPECT_EQ(Fields("41", 3), (std::vector<std::string>{"NONE", "SHORT", "OLDER", "NEWER"}));
    // The year-first form exists in the key alone: the cells still hold the text as loaded, in the
    // new row order.
    EXPECT_EQ(Fields("42", 13), (std::vector<std::string>{"", "12024", "022023", "012024"}));
}

// 2147483647 is the largest 32-bit value and still reads as itself. 12345678901 is past it and
// counts as 0, as do the empty text and X1, so LONG, EMPTY, TEXT and ZERO tie and stay in file
// order. The key -3 is a valid number and sorts before them, 5 after them.
TEST_F(SortTest, KeysThatAreNotThirtyTwoBitIntegersSortAsZeroAndEqualKeysKeepTheirOrder) {
    LoadTable(MigrationText("40", {
                                      Record("41", {{2, "5"}, {3, "FIVE"}}),
                                      Record("42", {}),
                                      Record("41", {{2, "12345678901"}, {3, "LONG"}}),
                                      Record("42", {}),
                                      Record("41", {{2, ""}, {3, "EMPTY"}}),
                                      Record("42", {}),
                                      Record("41", {{2, "-3"}, {3, "NEGATIVE"}}),
                                      Record("42", {}),
                                      Record("41", {{2, "X1"}, {3, "TEXT"}}),
                                      Record("42", {}),
                                      Record("41", {{2, "0"}, {3, "ZERO"}}),
                                      Record("42", {}),
                                      Record("41", {{2, "2147483647"}, {3, "MAX"}}),
                                      Record("42", {}),
                                  }));
    form.sort.MenuItem4Click();
    EXPECT_EQ(Fields("41", 3),
              (std::vector<std::string>{"NEGATIVE", "LONG", "EMPTY", "TEXT", "ZERO", "FIVE", "MAX"}));
}

// Sorted by course code, THREE has key 30 from its first record 42 and ONE has 20. LONE takes
// field 4 of the record 41 below it, which is empty and counts as 0, so the order is LONE, ONE,
// THREE. The 99 at the top is not used as a key: rows before the first record 41 do not move.
TEST_F(SortTest, RowsOutsideTheTwoRecordShapeAreNeitherLostNorRepeated) {
    LoadTable(MigrationText("40", {
                                      Record("42", {{2, "ORPHAN"}, {4, "99"}}),  // before any student: stays first
                                      Record("41", {{3, "THREE"}}),
                                      Record("42", {{4, "30"}}),
                                      Record("42", {{4, "31"}}),
                                      Record("42", {{4, "32"}}),
                                      "XX|stray",                   // travels with the block above it
                                      Record("41", {{3, "LONE"}}),  // no record 42: keyed by the next record 41
                                      Record("41", {{3, "ONE"}}),
                                      Record("42", {{4, "20"}}),
                                  }));
    const std::vector<std::string> before = SortedLines();
    form.sort.MenuItem2Click();
    EXPECT_EQ(SortedLines(), before);
    // Type, field 3 and field 4 in one string: no row of this file fills both fields, so "42:30"
    // has one reading, and the stray row gives "XX:".
    std::vector<std::string> shape;
    for (int r = 1; r < form.sgAlunoAtual.RowCount(); ++r)
        shape.push_back(form.sgAlunoAtual.CellText(1, r) + ":" + form.sgAlunoAtual.CellText(3, r) +
                        form.sgAlunoAtual.CellText(4, r));
    EXPECT_EQ(shape, (std::vector<std::string>{"42:99", "41:LONE", "41:ONE", "42:20", "41:THREE", "42:30",
                                               "42:31", "42:32", "XX:"}));
}

// Calls SortStudentBlocks without a form. Each call sorts the order left by the one before, which
// decides the ties: the descending text sort leaves 1, 5, 2, 4, 3, so the numeric one meets the
// letter keys as 1, 5, 2 and, all being 0, keeps them that way behind 10 and 9.
TEST(SortStudentBlocks, TextKeysCompareByteByByteAndDescendingKeepsEqualKeysInOrder) {
    StringGrid g(5, 1, 1, 1);
    const auto add = [&](std::string_view key, std::string_view name) {
        g.AppendRow({"", "41", key, name});
        g.AppendRow({"", "42"});
    };
    add("b", "1");
    add("B", "2");
    add("10", "3");
    add("9", "4");
    add("b", "5");
    const auto names = [&] {
        std::string out;
        // Each block here has exactly two rows, so a step of 2 visits the records 41 alone.
        for (int r = 1; r < g.RowCount(); r += 2) out += g.CellText(3, r);
        return out;
    };
    // By byte value, digits come before capitals and capitals before small letters: 10, 9, B, b,
    // b. The equal b keys keep 1 before 5.
    SortStudentBlocks(g, "41", 2, /*numeric=*/false, /*ascending=*/true);
    EXPECT_EQ(names(), "34215");
    // Descending is not the ascending result turned round: that would be 51243, with the two equal
    // b keys swapped.
    SortStudentBlocks(g, "41", 2, /*numeric=*/false, /*ascending=*/false);
    EXPECT_EQ(names(), "15243");
    SortStudentBlocks(g, "41", 2, /*numeric=*/true, /*ascending=*/false);
    EXPECT_EQ(names(), "34152");  // 10, 9, then the texts as 0 in their order
}

TEST_F(SortTest, TheCursorKeepsItsRowNumberAndTheDetailShowsTheStudentNowThere) {
    LoadTable(MixedFile());
    // In file order row 4 is B's first record 42. After the sort B fills rows 1 to 3 and row 4 is
    // C's record 41: the cursor keeps the number and does not follow B.
    form.sgAlunoAtual.SetCurrent(3, 4);
    form.sort.MenuItem4Click();  // B (three rows), C, A, D
    EXPECT_EQ(form.sgAlunoAtual.Row(), 4);
    EXPECT_EQ(form.sgAlunoAtual.CellText(3, 4), "C");
    EXPECT_TRUE(form.LbAluno.Get().starts_with("Aluno(a): C - ")) << form.LbAluno.Get();
}

}  // namespace
}  // namespace quiralto::student::testing
