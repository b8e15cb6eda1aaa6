// The teacher searches: the step-by-step FindNext and the batch searches
// with their block copies and removals.
#include <gtest/gtest.h>

#include "common/form/substring_keys.h"
#include "common/migration_table.h"
#include "common/text_utils.h"
#include "teacher/teacher_records.h"
#include "teacher/teacher_search.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

constexpr LayoutFields kFields{38, 2};

// Rows 1-3 ANA (two links), 4 BRUNO (no link), 5-6 ANA MARIA, 7-9 CELIA (the last, two links).
const std::vector<std::string> kTeachers = {
    Rec("31", {{3, "ANA SILVA"}, {4, "11111111111"}}), Rec("32", {{2, "100"}}), Rec("32", {{2, "200"}}),
    Rec("31", {{3, "BRUNO COSTA"}, {4, "22222222222"}}),
    Rec("31", {{3, "ANA MARIA"}, {4, "33333333333"}}), Rec("32", {{2, "100"}}),
    Rec("31", {{3, "CELIA ANA"}, {4, "44444444444"}}), Rec("32", {{2, "300"}}), Rec("32", {{2, "100"}}),
};

TEST(SubstringKeys, ReportsEveryKeyContainedInATextAsAPlainSearchWould) {
    const std::vector<std::string> keys = {"he", "she", "his", "hers", "", "e", "he", "xyz", "ssh"};
    const SubstringKeys finder(keys);
    for (const std::string text : {"ushers", "", "shhisheq", "hhe", "sssh", "x"}) {
        std::vector<int> reported(keys.size(), 0);
        finder.ForEachIn(text, [&](int k) { reported[static_cast<std::size_t>(k)] = 1; });
        for (std::size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(reported[k] == 1, !keys[k].empty() && Contains(text, keys[k])) << text << " / " << keys[k];
    }
}

TEST(FindNext, NormalisesTheKeyAndContinuesAfterEachFind) {
    const StringGrid table = Table(kTeachers);
    const struct {
        const char* what;
        const char* text;
        int column;
        std::vector<int> presses;  // the row each press returns; after a miss one press starts over
    } cases[] = {
        {"a name part, lower case and blanks", "  ana ", 3, {1, 5, 7, 0, 0, 1}},
        {"a bar in the key is dropped", "BRU|NO", 3, {4, 0, 0, 4}},
        {"a twelve-character CPF loses its first character", "'22222222222", 4, {4, 0}},
        {"a partial CPF", "3333", 4, {5, 0}},
        {"a course code, link rows included", "100", 2, {2, 6, 9, 0}},
        {"an empty key finds nothing", " | ", 3, {0, 0}},
        {"accents are not removed here", "ANÁ", 3, {0}},
    };
    for (const auto& c : cases) {
        SearchState state;
        std::vector<int> rows;
        for (std::size_t i = 0; i < c.presses.size(); ++i) rows.push_back(FindNext(table, state, c.text, c.column));
        EXPECT_EQ(rows, c.presses) << c.what;
    }
}

TEST(FindNext, PastTheLastRowStartsAgainAndAnEmptyTableFindsNothing) {
    const StringGrid table = Table(kTeachers);
    SearchState state;
    EXPECT_EQ(FindNext(table, state, "CELIA", 3), 7);
    EXPECT_EQ(state.SearchPos, 7);
    EXPECT_EQ(state.SearchHits, 1);
    EXPECT_EQ(FindNext(table, state, "CELIA", 3), 0);
    EXPECT_EQ(state.SearchPos, 9);  // the last row
    EXPECT_EQ(state.SearchHits, 1);
    EXPECT_EQ(FindNext(table, state, "CELIA", 3), 0);
    EXPECT_EQ(state.SearchPos, 0);  // the next search starts from the top
    EXPECT_EQ(NextTeacherRow(table, 5), 7);
    EXPECT_EQ(NextTeacherRow(table, 8), 8);

    const StringGrid empty = Table({});
    SearchState none{3, 2, 1};
    EXPECT_EQ(FindNext(empty, none, "ANA", 3), 0);
    EXPECT_EQ(none.SearchPos, 3);  // nothing changes
}

TEST(BatchCpfSearch, CopiesAndRemovesWholeBlocksTheLastTeachersLinksIncluded) {
    const struct {
        const char* what;
        std::vector<std::string> list;
        bool remove;
        std::vector<std::string> listAfter;
        std::vector<int> copiedRows;  // rows of the original table, in memo order
        std::vector<int> rowsLeft;
    } cases[] = {
        {"the last teacher with both links", {"44444444444"}, true, {"44444444444 - Ok"}, {7, 8, 9},
         {1, 2, 3, 4, 5, 6}},
        {"a teacher without links, a line cut to eleven characters and one not found",
         {" 22222222222xyz ", "99999999999", ""}, true, {" 22222222222xyz  - Ok", "99999999999", ""}, {4},
         {1, 2, 3, 5, 6, 7, 8, 9}},
        {"a CPF listed twice is removed once; the second finds nothing more",
         {"11111111111", "11111111111"}, true, {"11111111111 - Ok", "11111111111"}, {1, 2, 3},
         {4, 5, 6, 7, 8, 9}},
        {"without removal the same teacher is copied twice",
         {"11111111111", "11111111111"}, false, {"11111111111 - Ok", "11111111111 - Ok"}, {1, 2, 3, 1, 2, 3},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a partial CPF takes the first teacher holding it, then the next one once that is gone",
         {"333", "4"}, true, {"333 - Ok", "4 - Ok"}, {5, 6, 7, 8, 9}, {1, 2, 3, 4}},
    };
    const StringGrid original = Table(kTeachers);
    for (const auto& c : cases) {
        StringGrid table = Table(kTeachers);
        const BatchOutcome out = BatchCpfSearch(table, c.list, c.remove, kFields, "30|1234");
        EXPECT_EQ(out.list, c.listAfter) << c.what;
        std::vector<std::string> memo{"30|1234"};
        for (int r : c.copiedRows) memo.push_back(RecordLine(original, r, IsTeacherRow(original, r) ? 38 : 2));
        EXPECT_EQ(out.memo, memo) << c.what;
        EXPECT_EQ(out.found, static_cast<int>(std::count_if(c.listAfter.begin(), c.listAfter.end(),
                                                             [](const std::string& l) { return Contains(l, "Ok"); })))
            << c.what;
        ASSERT_EQ(table.RowCount(), static_cast<int>(c.rowsLeft.size()) + 1) << c.what;
        for (std::size_t i = 0; i < c.rowsLeft.size(); ++i)
            EXPECT_EQ(table.RowStrings(static_cast<int>(i) + 1), original.RowStrings(c.rowsLeft[i])) << c.what;
    }
}

TEST(BatchCpfSearch, LeavesTheSearchWhereTheLastLineLeftIt) {
    StringGrid table = Table(kTeachers);
    BatchOutcome out = BatchCpfSearch(table, {"11111111111", "33333333333"}, true, kFields, "30|1234");
    // ANA MARIA stood at row 2 once ANA's block was gone.
    EXPECT_EQ(out.state.SearchPos, 2);
    EXPECT_EQ(out.state.SearchHits, 1);
    out = BatchCpfSearch(table, {"33333333333", "00000000000"}, true, kFields, "30|1234");
    EXPECT_EQ(out.state.SearchPos, 4);  // not found: the last row of what was left
    EXPECT_EQ(out.state.SearchHits, 0);
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_TRUE(BatchCpfSearch(table, {"0"}, true, kFields, "30|1234").memo.empty());
}

TEST(BatchNameSearch, MatchesWithoutAccentsOrDoubleBlanksAndNeverRemoves) {
    const StringGrid original = Table(kTeachers);
    StringGrid table = Table(kTeachers);
    const BatchOutcome out =
        BatchNameSearch(table, {"  Ána  Maria ", "bruno   costa", "celia", "JOSE", "ana"}, kFields, "30|1234");
    EXPECT_EQ(out.list, (std::vector<std::string>{"  Ána  Maria  - Ok", "bruno   costa", "celia - Ok", "JOSE",
                                                  "ana - Ok"}));
    // Three blanks made two by the single pass: "BRUNO  COSTA" is not in the file.
    EXPECT_EQ(out.found, 3);
    std::vector<std::string> memo{"30|1234"};
    for (int r : {5, 6, 7, 8, 9, 1, 2, 3}) memo.push_back(RecordLine(original, r, IsTeacherRow(original, r) ? 38 : 2));
    EXPECT_EQ(out.memo, memo);
    EXPECT_EQ(table.RowCount(), original.RowCount());
}

}  // namespace
}  // namespace quiralto::teacher::testing
