// The "Cópia" tab: student blocks copied by up to three field criteria.
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Rows 1-2 ANA (race 1, course 1001), 3-5 BIA (race 2; a transfer from 1001 to 1002),
// 6-7 CAIO (race 1, course 1002, suspended).
const std::vector<std::string> kStudents = {
    Record("41", {{3, "ANA"}, {7, "1"}}),
    Record("42", {{2, "A1"}, {4, "1001"}, {7, "2"}}),
    Record("41", {{3, "BIA"}, {7, "2"}}),
    Record("42", {{2, "B1"}, {4, "1001"}, {7, "5"}}),
    Record("42", {{2, "B1"}, {4, "1002"}, {7, "2"}}),
    Record("41", {{3, "CAIO"}, {7, "1"}}),
    Record("42", {{2, "C1"}, {4, "1002"}, {7, "3"}, {9, ""}}),
};

class CopyTest : public StudentFixture {
protected:
    CopyTab& tab = form.copy;

    // The fixture is built anew for each test, so a test starts from the seven rows above and may
    // load another file over them.
    CopyTest() { LoadTable(MigrationText("40", kStudents)); }

    void Criterion(int n, const char* type, const char* field, const char* value) {
        // n must be 1 to 3 and is not checked. The boxes that switch on criteria 2 and 3 are not
        // touched here, so a test sets them itself.
        TextProperty* edits[][3] = {{&tab.EdRegistro1, &tab.EdCampo1, &tab.EdAtual1},
                                    {&tab.EdRegistro2, &tab.EdCampo2, &tab.EdAtual2},
                                    {&tab.EdRegistro3, &tab.EdCampo3, &tab.EdAtual3}};
        edits[n - 1][0]->Set(type);
        edits[n - 1][1]->Set(field);
        edits[n - 1][2]->Set(value);
    }
    // The students (by their first row) whose blocks the memo holds, in order.
    std::vector<int> CopiedBlocks() const {
        std::vector<int> firsts;
        const auto& lines = tab.Memo2.Lines();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            for (int r = 1; r < form.sgAlunoAtual.RowCount(); ++r) {
                if (form.sgAlunoAtual.CellIs(1, r, "41") && lines[i] == form.RecordLine(r)) firsts.push_back(r);
            }
        }
        return firsts;
    }
};

TEST_F(CopyTest, CriteriaOnRecord41CopyEachStudentOnceAndOnRecord42OncePerMatch) {
    // Rows 4 and 5 both carry RA B1, so BIA's block comes out as {3, 3}. With race 1 and course
    // 1002 just CAIO passes, since BIA has race 2 and ANA course 1001. The value is compared
    // trimmed, the record type is not.
    const struct {
        const char* what;
        std::vector<std::array<const char*, 3>> criteria;  // one to three rows of type, field, value
        std::vector<int> blocks;
    } cases[] = {
        {"race on record 41", {{"41", "7", "1"}}, {1, 6}},
        {"course on record 42", {{"42", "4", "1001"}}, {1, 3}},
        {"a block with two matching records 42 is copied twice", {{"42", "2", "B1"}}, {3, 3}},
        {"criteria on both records", {{"41", "7", "1"}, {"42", "4", " 1002 "}}, {6}},
        {"three criteria", {{"42", "4", "1002"}, {"42", "7", "2"}, {"41", "3", "BIA"}}, {3}},
        {"an empty value matches an empty field only", {{"42", "9", ""}}, {1, 3, 3, 6}},
        {"the record type is compared as typed", {{" 41", "7", "1"}}, {}},
    };
    for (const auto& c : cases) {
        // Texts left in boxes 2 and 3 by an earlier case have no effect, because an unchecked
        // criterion is not used.
        tab.CBCopia2.Set(c.criteria.size() > 1);
        tab.CBCopia3.Set(c.criteria.size() > 2);
        for (std::size_t i = 0; i < c.criteria.size(); ++i)
            Criterion(static_cast<int>(i) + 1, c.criteria[i][0], c.criteria[i][1], c.criteria[i][2]);
        ui.Clear();
        ui.answers = {Answer::Yes};
        tab.BtCopiarClick();
        EXPECT_EQ(CopiedBlocks(), c.blocks) << c.what;
        if (!c.blocks.empty()) {
            EXPECT_EQ(tab.Memo2.Line(0), "40|1234") << c.what;
        }
        // The total counts copied blocks, not lines: the B1 case reports 2 for six rows.
        EXPECT_EQ(ui.LastText(), "Total de registros copiados: " + std::to_string(c.blocks.size())) << c.what;
        EXPECT_EQ(tab.LBC.Get(), "Proc.: 100.00%");
        EXPECT_TRUE(tab.GroupBox8Enabled.Get());
    }
    // The copies go to Memo2, apart from the memo of found records, so neither saved flag changes
    // and the table keeps its 7 rows and the title.
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 8);
}

TEST_F(CopyTest, UncheckedCriteriaDoNotCountAndBadFieldsCopyNothing) {
    Criterion(1, "42", "4", "1001");
    Criterion(2, "42", "7", "9");  // would match nothing, but its box is off
    Criterion(3, "41", "x", "");
    ui.answers = {Answer::Yes};
    tab.BtCopiarClick();
    EXPECT_EQ(CopiedBlocks(), (std::vector<int>{1, 3}));

    // Now the third criterion counts, and its field x is no number. The question still comes
    // first, and the fields are refused after the Yes.
    tab.CBCopia3.Set(true);
    ui.Clear();
    ui.answers = {Answer::Yes};
    tab.BtCopiarClick();
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Deseja copiar os registros?", "Informe os campos corretamente!"}));
    EXPECT_EQ(CopiedBlocks(), (std::vector<int>{1, 3}));  // the memo keeps the last copy
    EXPECT_TRUE(tab.GroupBox8Enabled.Get());

    // No ends at once; closing the question copies nothing but still reports.
    tab.CBCopia3.Set(false);
    ui.Clear();
    ui.answers = {Answer::No};
    tab.BtCopiarClick();
    // The one text shown is the question itself.
    EXPECT_EQ(ui.shown.size(), 1u);
    ui.Clear();
    ui.answers = {Answer::None};
    tab.BtCopiarClick();
    EXPECT_EQ(ui.LastText(), "Total de registros copiados: 0");
    EXPECT_EQ(CopiedBlocks(), (std::vector<int>{1, 3}));
}

TEST_F(CopyTest, RecordsBeforeTheFirstStudentAreNoStudent) {
    LoadTable(MigrationText(
        "40", {Record("42", {{2, "SOLTO"}, {4, "1001"}}), Record("41", {{3, "ANA"}}), Record("42", {{4, "1001"}})}));
    // Row 1 matches course 1001 with no record 41 above it. If the copy used this leftover row for
    // it, ANA's block would come out twice and the total would be 2.
    form.lookup.CurrentStudentRow = 2;  // left by another tool
    Criterion(1, "42", "4", "1001");
    ui.answers = {Answer::Yes};
    tab.BtCopiarClick();
    EXPECT_EQ(CopiedBlocks(), std::vector<int>{2});
    EXPECT_EQ(ui.LastText(), "Total de registros copiados: 1");
}

}  // namespace
}  // namespace quiralto::student::testing
