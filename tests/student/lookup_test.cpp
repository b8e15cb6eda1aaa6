// The student look-ups and block operations: what each finds, what copying
// and extracting do to the memo, the table and the flags, and that runs
// (rows only marked, deleted in one pass at the end) give exactly what the
// row-by-row rules give.
#include <random>

#include "common/text_utils.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Field 4 is the CPF in a record 41 and the course code in a record 42. A search on field 4 that
// ignores the record type therefore hits courses too, and several tables below rely on that.
std::string S41(const std::string& name, const std::string& cpf) { return Record("41", {{3, name}, {4, cpf}}); }
std::string S42(const std::string& ra, const std::string& course, const std::string& situation = "2") {
    return Record("42", {{2, ra}, {4, course}, {7, situation}});
}

class LookupTest : public StudentFixture {
protected:
    // These are references into the fixture's form, so what a look-up does to the table or the
    // memo can be read here directly.
    StudentLookup& lookup = form.lookup;
    StringGrid& table = form.sgAlunoAtual;
    MemoModel& found = form.search.MmExtracao;

    // An e-MEC list with the tests' courses: the counts after an extraction have nothing to report.
    LookupTest() {
        const std::vector<std::string> courses{"500", "510", "600", "700", "X11111111111", "C1", "C11", "111", "C2"};
        StringGrid& list = form.courses.SGCursosEMEC;
        list.SetRowCount(static_cast<int>(courses.size()) + 1);
        // Codes go into column 0 from row 1 on; row 0 is left to the titles, which is also why the
        // list has one row more than there are codes.
        for (std::size_t i = 0; i < courses.size(); ++i) list.SetCell(0, static_cast<int>(i) + 1, courses[i]);
    }

    // Uses the form's own RecordLine and leaves out title row 0, so the result can be compared
    // with the records a test has loaded.
    std::vector<std::string> TableLines() const {
        std::vector<std::string> lines;
        for (int r = 1; r < table.RowCount(); ++r) lines.push_back(form.RecordLine(r));
        return lines;
    }
};

// Rows: 1-2 ANA, 3-4 BIA (her course code holds ANA's CPF), 5-7 CAIO (transfer), 8-9 ANA again.
const std::vector<std::string> kStudents = {
    S41("ANA MARIA", "11111111111"), S42("A1", "500"),
    S41("BIA", "22222222222"),        S42("B1", "X11111111111"),
    S41("CAIO", "33333333333"),       S42("C1", "600", "5"), S42("C2", "700"),
    S41("ANA MARIA", "11111111111"), S42("A2", "500"),
};

// ---------------------------------------------------------------- CPF

TEST_F(LookupTest, CpfSearchWalksEveryRowWhoseField4HoldsTheKey) {
    LoadTable(MigrationText("40", kStudents));
    // Row 4 is BIA's record 42: its course code contains the CPF, so it is a match too.
    EXPECT_EQ(lookup.FindStudentByCpf(" 111|11111111 ", OpLocate, false), 8);
    // The walk matches rows 1, 4 and 8 and ends with the last one as the current student.
    EXPECT_EQ(lookup.CurrentStudentRow, 8);
    // The key loses its blanks and bars before the search, and the cleaned form is put into the
    // search box.
    EXPECT_EQ(form.search.EditCpf.Get(), "11111111111");

    // With true as third argument the match is also shown: the selected row and the student label
    // follow it.
    EXPECT_EQ(lookup.FindStudentByCpf("33333333333", OpLocate, true), 5);
    EXPECT_EQ(table.Row(), 5);
    EXPECT_EQ(form.LbAluno.Get().rfind("Aluno(a): CAIO", 0), 0u);
}

// The key " | " is empty once cleaned. Under a plain substring rule an empty key would match all
// rows, and with OpExtract that would empty the table, so the search has to give up first.
TEST_F(LookupTest, CpfSearchFindsNothingForAnEmptyKeyOrBeforeAFileIsLoaded) {
    EXPECT_EQ(lookup.FindStudentByCpf("11111111111", OpExtract, false), 0);
    LoadTable(MigrationText("40", kStudents));
    EXPECT_EQ(lookup.FindStudentByCpf(" | ", OpExtract, false), 0);
    EXPECT_EQ(table.RowCount(), 10);
    EXPECT_TRUE(found.Empty());
    EXPECT_TRUE(form.MigrationSaved());
}

// Three matches, in rows 1, 4 and 8, yield blocks of 2, 1 and 2 lines under a single header.
// Copying marks the memo as unsaved but not the migration file, whose table is untouched.
TEST_F(LookupTest, CpfSearchCopiesEveryBlockItFinds) {
    LoadTable(MigrationText("40", kStudents));
    lookup.FindStudentByCpf("11111111111", OpCopy, false);
    // Each match is copied as the block starting at it: BIA's record 42 alone, as CAIO's record 41 starts
    // another student.
    EXPECT_EQ(found.Lines(), (std::vector<std::string>{"40|1234", kStudents[0], kStudents[1], kStudents[3],
                                                         kStudents[7], kStudents[8]}));
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_EQ(table.RowCount(), 10);
}

// The first ANA fills rows 1-2 and the second rows 3-5. Once the first block is gone the second
// starts at row 1, so the walk must look at row 1 again instead of stepping on. The result is 1,
// the row of the last match, where BIA now stands.
TEST_F(LookupTest, CpfExtractionGoesOnAtTheRowThatTookTheBlocksPlace) {
    LoadTable(MigrationText("40", {S41("ANA", "11111111111"), S42("A1", "500"), S41("ANA", "11111111111"),
                                   S42("A2", "500"), S42("A3", "510"), S41("BIA", "22222222222"), S42("B1", "500")}));
    // Starting from "x" proves that the search itself emptied the box.
    form.search.EditCpf.Set("x");
    EXPECT_EQ(lookup.FindStudentByCpf("11111111111", OpExtract, true), 1);
    EXPECT_EQ(TableLines(), (std::vector<std::string>{S41("BIA", "22222222222"), S42("B1", "500")}));
    EXPECT_EQ(found.LineCount(), 6);
    EXPECT_EQ(found.Line(3), S41("ANA", "11111111111"));
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_EQ(form.search.EditCpf.Get(), "");
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 2    -    Nr Alunos: 1");
}

// ---------------------------------------------------------------- RA

TEST_F(LookupTest, RaSearchTakesTheRecord41OfTheFirstRecord42WithTheRa) {
    // Rows: 1 a lone record 42, 2-3 ANA, 4-6 BIA with a transfer, 7-8 CAIO. The search finds a
    // record 42 by its RA and then goes up to the student's record 41, so X2 in row 6 gives row 4.
    LoadTable(MigrationText("40", {S42("ORFAO", "1"), S41("ANA", "1"), S42("RA7", "500"), S41("BIA", "2"),
                                   S42("X1", "600", "5"), S42("X2", "700"), S41("CAIO", "3"), S42("ra9", "800")}));
    struct Case {
        std::string key;
        int row;
    };
    for (const Case& c : std::vector<Case>{
             {" ra|7 ", 2},  // upper-cased, bars removed
             {"X2", 4},      // the second record 42 of a transfer: the student's record 41
             {"ORFAO", 0},   // a record 42 in row 1 has no row before it
             {"ra9", 0},     // the key is upper-cased, the field is not
             {"", 0},
         }) {
        EXPECT_EQ(lookup.FindStudentByRa(c.key, OpLocate, false), c.row) << c.key;
        // A failed search puts the current student back to 0: ORFAO is looked up right after X2,
        // which had set it to 4.
        EXPECT_EQ(lookup.CurrentStudentRow, c.row) << c.key;
    }
}

// The key is typed in lower case and matches C1 in row 6, whose student starts at row 5. Rows 5-7
// leave the table, the selection stays on row 5, and the second ANA, once in row 8, has moved up
// into it.
TEST_F(LookupTest, RaSearchShowsAndExtractsTheStudent) {
    LoadTable(MigrationText("40", kStudents));
    EXPECT_EQ(lookup.FindStudentByRa("c1", OpExtract, true), 5);
    EXPECT_EQ(table.Row(), 5);
    EXPECT_EQ(found.Lines(), (std::vector<std::string>{"40|1234", kStudents[4], kStudents[5], kStudents[6]}));
    EXPECT_EQ(table.RowCount(), 7);
    EXPECT_EQ(table.Cell(3, 5), "ANA MARIA");
}

// ---------------------------------------------------------------- name and course

TEST_F(LookupTest, NextMatchSearchesStartAfterTheGivenRow) {
    LoadTable(MigrationText("40", kStudents));
    EXPECT_EQ(lookup.FindNextByName(" ana ", 0), 1);
    // The given row itself is not searched, so passing the last hit moves on to the next one: from
    // row 1 to row 8.
    EXPECT_EQ(lookup.FindNextByName("ana", 1), 8);
    EXPECT_EQ(table.Row(), 8);
    // There is no wrapping round to the top. Unlike the RA search, a miss here leaves the current
    // student as it was.
    EXPECT_EQ(lookup.FindNextByName("ana", 8), 0);
    EXPECT_EQ(lookup.CurrentStudentRow, 8);
    EXPECT_EQ(lookup.FindNextByName("", 0), 0);

    // The course is field 4 whole (trimmed); any record type.
    EXPECT_EQ(lookup.FindNextByCourse("500", 0), 2);
    EXPECT_EQ(lookup.FindNextByCourse("500", 2), 9);
    // Row 4 holds X11111111111, which contains the key but does not equal it. Row 8 matches,
    // although its field 4 is a CPF.
    EXPECT_EQ(lookup.FindNextByCourse("11111111111", 2), 8);
    EXPECT_EQ(lookup.FindNextByCourse("5", 0), 0);
}

TEST_F(LookupTest, NextMatchSearchesApplyTheOperationOfTheSearchTab) {
    LoadTable(MigrationText("40", kStudents));
    // These searches take no operation argument; they read it from RGO2 on the search tab.
    form.search.RGO2.Set(OpCopy);
    lookup.FindNextByName("BIA", 0);
    EXPECT_EQ(found.Lines(), (std::vector<std::string>{"40|1234", kStudents[2], kStudents[3]}));
    form.search.RGO2.Set(OpExtract);
    // The record 42 found is taken as the block's start; the student after it stays.
    EXPECT_EQ(lookup.FindNextByCourse("700", 0), 7);
    // One row fewer than the ten loaded: row 7 went alone, because the row after it is a record
    // 41.
    EXPECT_EQ(table.RowCount(), 9);
    EXPECT_EQ(table.Cell(3, 7), "ANA MARIA");
}

// ---------------------------------------------------------------- copy and extract

TEST_F(LookupTest, CopyAddsTheHeaderOnlyWhenTheMemoLacksIt) {
    LoadTable(MigrationText("40", kStudents));
    MemoModel other;
    // The header counts as present even inside a longer line, so nothing is added before the
    // block.
    other.SetLines({"algo", "xx40|1234yy"});
    // Copying works from CurrentStudentRow alone, so a test can set it without searching first.
    lookup.CurrentStudentRow = 3;
    lookup.CopyStudentBlock(other);
    EXPECT_EQ(other.Lines(), (std::vector<std::string>{"algo", "xx40|1234yy", kStudents[2], kStudents[3]}));
    EXPECT_TRUE(form.FoundMemoSaved());  // only the found-records memo counts as unsaved

    // The second copy adds the block again but not the header: repeated blocks are kept.
    lookup.CopyStudentBlock(found);
    lookup.CopyStudentBlock(found);
    EXPECT_EQ(found.Lines(),
              (std::vector<std::string>{"40|1234", kStudents[2], kStudents[3], kStudents[2], kStudents[3]}));
    EXPECT_FALSE(form.FoundMemoSaved());

    // Row 0 means that no student is current, and copying then does nothing.
    lookup.CurrentStudentRow = 0;
    lookup.CopyStudentBlock(found);
    EXPECT_EQ(found.LineCount(), 5);
}

// A block has one to three rows. The row after the start joins it unless that is a record 41, and
// the one after that joins only if it is a record 42. The last case shows a 43 taken along and
// written as its bare type.
TEST_F(LookupTest, BlocksAreTheRowTheRowAfterItAndARecord42AfterThatButNeverTheNextStudent) {
    const std::string lone = S41("SO", "9");
    struct Case {
        std::vector<std::string> records;
        int row;
        std::vector<std::string> block;
    };
    for (const Case& c : std::vector<Case>{
             {kStudents, 5, {kStudents[4], kStudents[5], kStudents[6]}},
             {{kStudents[0], kStudents[1], lone}, 3, {lone}},                    // the last row alone
             {{lone, kStudents[0], kStudents[1]}, 1, {lone}},                    // a 41 without 42 keeps the next student
             {{kStudents[1], kStudents[0], kStudents[1]}, 1, {kStudents[1]}},    // a 42 on its own, too
             {{kStudents[0], kStudents[1], "43|x"}, 2, {kStudents[1], "43"}},
         }) {
        LoadTable(MigrationText("40", c.records));
        // Emptying the memo makes the header appear again in the expected lines of each case.
        found.Clear();
        lookup.CurrentStudentRow = c.row;
        lookup.ExtractStudent();
        std::vector<std::string> expected{"40|1234"};
        expected.insert(expected.end(), c.block.begin(), c.block.end());
        EXPECT_EQ(found.Lines(), expected);
        EXPECT_EQ(table.RowCount(), static_cast<int>(c.records.size() - c.block.size()) + 1);
        // The row number stays as it was, even when the block was the last one and the number now
        // lies past the end, as in the second case.
        EXPECT_EQ(lookup.CurrentStudentRow, c.row);
    }
}

// ---------------------------------------------------------------- runs

TEST_F(LookupTest, ARunDeletesExtractedRowsAtItsEndAndSeesThemGoneBefore) {
    LoadTable(MigrationText("40", kStudents));
    {
        // The inner scope matters: rows extracted during the run leave the table when this object
        // is destroyed, so the checks after the closing brace see the final table.
        StudentLookup::Run run(lookup);
        EXPECT_EQ(lookup.BatchFindCpf("11111111111", OpExtract), 3);  // the row that takes the block's place
        EXPECT_EQ(table.RowCount(), 10);                               // still there, only marked
        EXPECT_TRUE(lookup.Extracted(1));
        EXPECT_EQ(lookup.NextRow(0), 3);
        // NumberOf counts the unmarked rows before a row, here just the title row, and so gives
        // the row number that row 3 will have after the deletion. RowAt is the way back.
        EXPECT_EQ(lookup.NumberOf(3), 1);
        EXPECT_EQ(lookup.RowAt(1), 3);
        // The second ANA is the first one now.
        EXPECT_EQ(lookup.BatchFindCpf("11111111111", OpLocate), 8);
        // A2 is in row 9 and its record 41 in row 8. Marking both leaves no unmarked row after
        // them, so the result is 10, the row count.
        EXPECT_EQ(lookup.BatchFindRa("A2", OpExtract), 10);  // nothing after the block: past the end
        // In a run the key is not cleaned as in the searches for typed keys; the caller has to
        // pass it trimmed.
        EXPECT_EQ(lookup.BatchFindRa(" B1", OpLocate), 0);   // the field is trimmed, the key is taken as given
        EXPECT_EQ(lookup.BatchFindCpf("1111111111", OpLocate), 0);  // exact, records 41 only
        EXPECT_EQ(lookup.BatchFindCpf("X11111111111", OpLocate), 0);
        EXPECT_EQ(lookup.BatchFindRa("C1", OpLocate), 5);
    }
    EXPECT_EQ(TableLines(), (std::vector<std::string>{kStudents[2], kStudents[3], kStudents[4], kStudents[5],
                                                        kStudents[6]}));
    // The last look-up gave row 5. With rows 1 and 2 gone it is row 3, so the current row is
    // renumbered when the run ends.
    EXPECT_EQ(lookup.CurrentStudentRow, 3);
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 5    -    Nr Alunos: 2");
}

// Compares PendingRows with a plain array of marks after each new mark. With 4 rows and row 1
// marked, NumberOf(3) is 2, RowAt(2) is 3 and RowAt(3) is 4, the row count, as there is no fourth
// unmarked row. The fixed seed makes a failure repeatable.
TEST(PendingRowsTest, NumbersMatchCountingTheUnmarkedRows) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const int rows = 1 + static_cast<int>(random() % 40);
        PendingRows pending;
        std::vector<char> marked(static_cast<std::size_t>(rows), 0);
        for (int k = 0; k < rows; ++k) {
            // Rows are drawn with repetition, so some are marked twice; a second mark must not
            // lower the numbers again.
            const int row = static_cast<int>(random() % static_cast<unsigned>(rows));
            pending.Mark(row, rows);
            marked[static_cast<std::size_t>(row)] = 1;
            std::vector<int> unmarked;
            for (int r = 0; r < rows; ++r)
                if (!marked[static_cast<std::size_t>(r)]) unmarked.push_back(r);
            // The bound is inclusive: NumberOf(rows) has to give the total of unmarked rows.
            for (int r = 0; r <= rows; ++r) {
                const auto before = std::count(marked.begin(), marked.begin() + r, 0);
                ASSERT_EQ(pending.NumberOf(r), before) << rows << " " << r;
            }
            for (int n = 0; n <= rows; ++n) {
                const int expected = n < static_cast<int>(unmarked.size()) ? unmarked[static_cast<std::size_t>(n)] : rows;
                ASSERT_EQ(pending.RowAt(n, rows), expected);
            }
        }
    }
}

// ---------------------------------------------------------------- the row-by-row rules, checked against runs

// The rules as written, one deletion at a time, on a plain list of records.
class RowByRow {
public:
    // Puts an empty title row in front, with id 0, so that records start at row 1 as in the real
    // table.
    explicit RowByRow(const std::vector<std::string>& records) {
        rows.emplace_back();
        ids.push_back(0);
        for (const auto& r : records) {
            // Size() is read before the row is added and so equals the index the row is about to
            // take.
            ids.push_back(Size());
            std::vector<std::string> fields;
            for (std::string_view f : Split(r, "|")) fields.emplace_back(f);
            rows.push_back(std::move(fields));
        }
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<int> ids;  // each row's place in the loaded table
    std::vector<std::string> memo;
    // Row of the current student; 0 stands for none.
    int current = 0;

    // Fields are counted from 1, and one beyond the record's end reads as empty. The view points
    // into rows, so it must not be kept across an erase.
    std::string_view Field(int row, int field) const {
        const auto& f = rows[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(field) <= f.size() ? f[static_cast<std::size_t>(field - 1)] : std::string_view();
    }
    int Size() const { return static_cast<int>(rows.size()); }
    // The records are as wide as their layouts, so the writer's line is the record itself.
    std::string Line(int row) const {
        // A type other than 41 and 42 has no layout here and is written as the type alone, so
        // "43|5" becomes "43".
        const std::string_view type = Field(row, 1);
        if (type != "41" && type != "42") return std::string(type);
        std::string line;
        for (const auto& f : rows[static_cast<std::size_t>(row)]) line += (line.empty() ? "" : "|") + f;
        return line;
    }
    // In kStudents, row 5 gives 3 (a 41 and two 42s), row 4 gives 1 because row 5 starts another
    // student, and the last row gives 1.
    int BlockSize(int row) const {
        if (row + 1 >= Size() || Field(row + 1, 1) == "41") return 1;
        return row + 2 < Size() && Field(row + 2, 1) == "42" ? 3 : 2;
    }
    void Copy() {
        if (current <= 0 || current >= Size()) return;
        bool header = false;
        for (const auto& l : memo) header = header || Contains(l, "40|1234");
        if (!header) memo.push_back("40|1234");
        for (int k = 0; k < BlockSize(current); ++k) memo.push_back(Line(current + k));
    }
    // The block is measured and copied before the erase, since both steps read the rows about to
    // go. The ids are erased in step to stay parallel to rows; current is kept and now points at
    // the row that moved up.
    void Extract() {
        if (current <= 0 || current >= Size()) return;
        const int n = BlockSize(current);
        Copy();
        rows.erase(rows.begin() + current, rows.begin() + current + n);
        ids.erase(ids.begin() + current, ids.begin() + current + n);
    }
    // OpLocate falls through both tests and changes nothing.
    void Apply(int op) {
        if (op == OpCopy) Copy();
        if (op == OpExtract) Extract();
    }
    // Takes the first record 41 whose CPF equals the key and stops there. After an extraction the
    // result is still that row, now held by whatever followed the block.
    int BatchCpf(const std::string& key, int op) {
        current = 0;
        for (int r = 1; r < Size(); ++r)
            if (Field(r, 1) == "41" && Field(r, 4) == key) {
                current = r;
                Apply(op);
                break;
            }
        return current;
    }
    // Stops at the first record 42 with the RA, even if no record 41 is found one or two rows
    // above it; the result is then 0 and nothing is applied. Later records with the same RA are
    // not tried.
    int BatchRa(const std::string& key, int op) {
        current = 0;
        for (int r = 1; r < Size(); ++r)
            if (Field(r, 1) == "42" && Trim(Field(r, 2)) == key) {
                // The record 41 right above, or above the first record 42 of a transfer.
                if (r > 1 && Field(r - 1, 1) == "41") current = r - 1;
                else if (r > 2 && Field(r - 1, 1) == "42" && Field(r - 2, 1) == "41") current = r - 2;
                if (current > 0) Apply(op);
                break;
            }
        return current;
    }
    // Looks at field 4 of all record types for a part that matches, and goes through the whole
    // table; current ends as the row of the last match.
    int CpfWalk(const std::string& key, int op) {
        current = 0;
        for (int r = 1; r < Size();) {
            if (ContainsKey(Field(r, 4), key)) {
                current = r;
                Apply(op);
                // The next row has moved into r, so r must not advance. The loop still ends,
                // because an extraction from a valid row removes at least one.
                if (op == OpExtract) continue;
            }
            ++r;
        }
        return current;
    }
    // The walk with its step back of three rows after an extraction, without
    // its two faults: a row seen again is not counted or acted on again, and
    // after an extraction no student is current until the next record 41.
    int CourseWalk(const std::string& key, int op) {
        current = 0;
        int count = 0;
        // Highest id dealt with so far. Ids rise down the table and survive deletions, so after
        // stepping back any row with an id up to this one has been handled already.
        int seen = 0;
        for (int i = 1; i < Size(); ++i) {
            if (ids[static_cast<std::size_t>(i)] <= seen) continue;
            seen = ids[static_cast<std::size_t>(i)];
            if (Field(i, 1) == "41") current = i;
            else if (Field(i, 1) == "42" && ContainsKey(Field(i, 4), key) && Trim(Field(i, 7)) != "5") {
                ++count;
                const int before = Size();
                Apply(op);
                // With current at 0, Copy and Extract return at once. If a 41 has three matching
                // 42s, the first match takes the 41 and two of them; the third is still counted
                // but stays in the table.
                if (op == OpExtract) current = 0;
                // A block has at most three rows, so the next unseen row, i + 1, can move up to i
                // - 2 at the furthest. Going to i - 3 and letting the loop add 1 lands there; the
                // floor of 0 keeps the walk off the title row.
                if (op == OpExtract && Size() < before) i = std::max(0, i - 3);
            }
        }
        return count;
    }
};

class RunEquivalenceTest : public LookupTest {
protected:
    // The seed is fixed and the fixture is built anew for each test, so a failing round comes back
    // with the same table.
    std::mt19937 random{2024};
    // The pool must not be empty, as its size is the divisor.
    std::string Pick(const std::vector<std::string>& pool) { return pool[random() % pool.size()]; }

    // Small tables full of what breaks walks: repeated CPFs and RAs, CPFs
    // inside course codes, transfers, lone records 41 and 42, other types.
    std::vector<std::string> RandomTable() {
        // The pools overlap on purpose: "11" is part of "111", "C1" is part of "C11", "111" is
        // both a CPF and a course, and " R1" differs from "R1" by its blank alone.
        const std::vector<std::string> cpfs{"11", "111", "12", "21", "1"}, ras{"R1", " R1", "R2", "R3"},
            courses{"C1", "C11", "111", "C2"};
        std::vector<std::string> records;
        const int blocks = 1 + static_cast<int>(random() % 9);
        for (int b = 0; b < blocks; ++b) {
            // Of ten kinds, 0-7 begin with a record 41, 8 with a record 43, and 9 is a record 42
            // with nothing of its own above it.
            const unsigned kind = random() % 10;
            if (kind < 8) records.push_back(S41("N" + std::to_string(b), Pick(cpfs)));
            if (kind == 8) records.push_back("43|" + std::to_string(b));
            // Kind 9 is exempt from skipping and reaches the last push_back, so each block adds at
            // least one record and the table is not empty.
            if (kind != 9 && random() % 6 == 0) continue;  // a record 41 without its 42
            if (random() % 4 == 0) records.push_back(S42(Pick(ras), Pick(courses), "5"));
            records.push_back(S42(Pick(ras), Pick(courses), random() % 5 ? "2" : "5"));
        }
        return records;
    }

    void ExpectSame(const RowByRow& model, const std::string& what) {
        std::vector<std::string> expected;
        for (int r = 1; r < model.Size(); ++r) expected.push_back(model.Line(r));
        ASSERT_EQ(TableLines(), expected) << what;
        ASSERT_EQ(found.Lines(), model.memo) << what;
    }
};

// Six look-ups share one run, so the later ones have to work around rows marked by the earlier
// ones, while the model really deletes after each extraction.
TEST_F(RunEquivalenceTest, BatchLookupsInARunMatchTheRowByRowRules) {
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> records = RandomTable();
        LoadTable(MigrationText("40", records));
        found.Clear();
        RowByRow model(records);
        std::vector<std::pair<int, int>> results;  // (ours, the model's) per look-up
        {
            StudentLookup::Run run(lookup);
            for (int k = 0; k < 6; ++k) {
                const int op = static_cast<int>(random() % 3);
                const bool byCpf = random() % 2;
                const std::string key = byCpf ? Pick({"11", "111", "12", "1"}) : Pick({"R1", "R2", "R3"});
                const int ours = byCpf ? lookup.BatchFindCpf(key, op) : lookup.BatchFindRa(key, op);
                const int theirs = byCpf ? model.BatchCpf(key, op) : model.BatchRa(key, op);
                // Our row numbers are those of the loaded table and the model's are those after
                // its deletions. NumberOf converts them, and must do so right after the look-up,
                // before further marks shift the count.
                results.emplace_back(lookup.NumberOf(ours), theirs);
            }
        }
        for (const auto& [ours, theirs] : results) ASSERT_EQ(ours, theirs) << round;
        // Checked after the run has ended, when the current row has been renumbered to the
        // shortened table.
        EXPECT_EQ(lookup.CurrentStudentRow, model.current) << round;
        ExpectSame(model, "round " + std::to_string(round));
    }
}

TEST_F(RunEquivalenceTest, WalksMatchTheRowByRowRules) {
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> records = RandomTable();
        const int op = 1 + static_cast<int>(random() % 2);
        const bool byCpf = random() % 2;
        // The key "1" is part of nearly all codes and CPFs in the pools and gives long chains of
        // matches, while "C11" gives few.
        const std::string key = byCpf ? Pick({"11", "111", "12", "1"}) : Pick({"C1", "C11", "111", "1"});
        LoadTable(MigrationText("40", records));
        found.Clear();
        RowByRow model(records);
        if (byCpf) {
            const int expected = model.CpfWalk(key, op);
            ASSERT_EQ(lookup.FindStudentByCpf(key, op, false), expected) << round;
        } else {
            // The course walk has no direct call here: it reads its key and operation from the
            // search tab and is started by the button.
            form.search.EditCurso.Set(key);
            form.search.RGO2.Set(op);
            ui.Clear();
            std::vector<std::string> texts;
            if (op == OpExtract) {
                ui.answers.push_back(Answer::Yes);
                texts.push_back("Esta operação altera o arquivo corrente.\rExtrair os dados?");
            }
            form.search.BtPesquisarCursoClick();
            // The total is announced only when it is not zero, so a walk without matches must add
            // no text.
            if (const int count = model.CourseWalk(key, op))
                texts.push_back("Total de registros encontrados: " + std::to_string(count));
            ASSERT_EQ(ui.Texts(), texts) << round;
        }
        ExpectSame(model, "round " + std::to_string(round) + (byCpf ? " cpf " : " course ") + key);
    }
}

}  // namespace
}  // namespace quiralto::student::testing
