// The "Busca Est." tab: a list of CPFs or RAs searched in one run, with its
// marks, counts, messages, progress and the list's upkeep.
#include <algorithm>
#include <stdexcept>

#include "common/text_utils.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::Shown;

// Fields are numbered from 1 with the record type first, so the name is field 3 and the CPF field
// 4, the same numbers as the table's columns.
std::string S41(const std::string& name, const std::string& cpf) { return Record("41", {{3, name}, {4, cpf}}); }
// Field 2 holds the RA, field 4 the course and field 7 the situation. Course 500 comes back in the
// message about courses missing from the e-MEC list.
std::string S42(const std::string& ra, const std::string& situation = "2") {
    return Record("42", {{2, ra}, {4, "500"}, {7, situation}});
}

// Rows: 1-2 ANA, 3-4 BIA, 5-6 ANA again (same CPF and RA), 7-9 CAIO (transfer).
const std::vector<std::string> kStudents = {
    S41("ANA", "11111111111"),  S42("1000001"),
    S41("BIA", "22222222222"),  S42("2000002"),
    S41("ANA", "11111111111"),  S42("1000001"),
    S41("CAIO", "33333333333"), S42("3000003", "5"), S42("3000004"),
};

// The members are references into the fixture's form, which is a member of the base class and so
// exists before they are bound.
class BatchSearchTest : public StudentFixture {
protected:
    BatchSearchTab& batch = form.batch;
    StringGrid& table = form.sgAlunoAtual;
    std::vector<bool> panel;  // every change of Panel1's state

    BatchSearchTest() {
        std::string text = "40|1234\r\n";
        for (const auto& r : kStudents) text += r + "\r\n";
        LoadTable(text);
        // Subscribed after the table is loaded, so panel holds just the changes a test causes. A
        // run is expected to add false at its start and true at its end.
        batch.Panel1Enabled.Subscribe([this] { panel.push_back(batch.Panel1Enabled.Get()); });
    }

    // Names of the students left, in table order. Row 0 holds no record, and the rows of type 42
    // are skipped, so each student's block gives one name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int r = 1; r < table.RowCount(); ++r)
            if (table.CellIs(1, r, "41")) names.push_back(table.CellText(3, r));
        return names;
    }
};

// ---------------------------------------------------------------- CPF

TEST_F(BatchSearchTest, CpfListIsSortedSearchedAndMarked) {
    // Eight lines with one duplicate leave seven. Three are found and 99999999999 is not; the
    // empty line, 1234 and abc are too short to be searched and appear in neither count, though
    // the total of 7 includes them.
    batch.MmBucaLote.SetLines({"33333333333\t  OK", "22222222222", "11111111111 ANA", "1234", "99999999999", "",
                               "22222222222", "abc"});
    batch.BtPesquisarCPFClick();
    // Sorted, each line once; the key is the line's first word; short keys are
    // passed over; a line marked by an earlier run is searched again.
    EXPECT_EQ(batch.MmBucaLote.Lines(),
              (std::vector<std::string>{"", "11111111111\t  OK", "1234", "22222222222\t  OK", "33333333333\t  OK",
                                        "99999999999", "abc"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, Shown::Plain);
    EXPECT_EQ(ui.shown[0].text, "Concluído! Total Pesquisado: 7\rEcontrados: 3\rNão encontrados: 1");
    EXPECT_EQ(batch.LbProcessado.Get(), "Proc.: 100.00%");
    EXPECT_EQ(batch.LbCasos.Get(), "Não localizados: 1");
    EXPECT_EQ(batch.LbRegLote.Get(), "Registros: 7");
    EXPECT_EQ(form.PageIndex.Get(), TabDetalhes);
    EXPECT_EQ(panel, (std::vector<bool>{false, true}));
    EXPECT_EQ(ui.busyDepth, 0);
    // Once for each of the seven lines, the short ones included, so the window stays alive during
    // a long list.
    EXPECT_EQ(ui.processEventsCalls, 7);
    // Without copying or extracting, a search leaves the nine records in place and the memo empty.
    EXPECT_EQ(table.RowCount(), 10);
    EXPECT_TRUE(form.search.MmExtracao.Empty());
}

TEST_F(BatchSearchTest, CopyingWithCBLimparLeavesOnlyWhatWasNotFound) {
    batch.MmBucaLote.SetLines({"33333333333", "99999999999", "11111111111", "22222222222"});
    batch.RGO.Set(OpCopy);
    batch.CBLimpar.Set(true);
    batch.BtPesquisarCPFClick();
    EXPECT_EQ(batch.MmBucaLote.Lines(), (std::vector<std::string>{"99999999999"}));
    // The total counts the lines still in the list after the found ones were removed, hence 1,
    // although four keys were searched.
    EXPECT_EQ(ui.LastText(), "Concluído! Total Pesquisado: 1\rEcontrados: 3 - Veja na outra abra.\rNão encontrados: 1");
    // The records follow the order of the sorted keys, not that of the typed list. ANA stands
    // twice in the table, but one key copies just her first block. CAIO comes with all three of
    // his records, and the header is written once.
    EXPECT_EQ(form.search.MmExtracao.Lines(),
              (std::vector<std::string>{"40|1234", kStudents[0], kStudents[1], kStudents[2], kStudents[3],
                                        kStudents[6], kStudents[7], kStudents[8]}));
    EXPECT_EQ(form.PageIndex.Get(), TabBusca);
    // Copying leaves the table as it was, so the file still counts as saved; the memo has new
    // content and does not.
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
}

TEST_F(BatchSearchTest, ExtractionAsksFirstAndLaterKeysSeeTheExtractedStudentsGone) {
    form.courses.NewFile();  // as opening the file does
    batch.RGO.Set(OpExtract);
    // The two ANA lines differ by a space, so removing duplicates keeps both, while the key taken
    // from them is the same.
    batch.MmBucaLote.SetLines({"22222222222", "11111111111 ", "11111111111"});
    ui.answers.push_back(Answer::No);
    batch.BtPesquisarCPFClick();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Esta operação altera o arquivo corrente.\rExtrair os dados?");
    EXPECT_EQ(ui.shown[0].caption, "ALERTA");
    // The CPF run sorts the list before it asks, so the new order stays even after a No. The RA
    // run asks first.
    EXPECT_EQ(batch.MmBucaLote.Lines(), (std::vector<std::string>{"11111111111", "11111111111 ", "22222222222"}));
    EXPECT_EQ(table.RowCount(), 10);
    EXPECT_EQ(panel, (std::vector<bool>{false, true}));

    // Forgets the first run's question, so that the messages counted at the end belong to the
    // second run.
    ui.Clear();
    ui.answers.push_back(Answer::Yes);
    batch.BtPesquisarCPFClick();
    // Two lines with the same key: the second finds the second ANA once the first is gone.
    EXPECT_EQ(Names(), (std::vector<std::string>{"CAIO"}));
    // The keys run in sorted order: the first ANA, the second ANA, then BIA. Each block is gone
    // from the table before the next key is searched.
    EXPECT_EQ(form.search.MmExtracao.Lines(), (std::vector<std::string>{"40|1234", kStudents[0], kStudents[1],
                                                                          kStudents[4], kStudents[5], kStudents[2],
                                                                          kStudents[3]}));
    EXPECT_EQ(ui.LastText(), "Concluído! Total Pesquisado: 3\rEcontrados: 3 - Veja na outra abra.\rNão encontrados: 0");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
    // What remains is CAIO's block: one record 41 and two records 42.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 3    -    Nr Alunos: 1");
    EXPECT_EQ(form.PageIndex.Get(), TabBusca);
    // The counts ran once for the whole run (the test has no e-MEC list, so they name the course).
    const std::vector<std::string> texts = ui.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Cursos não encontrados na lista do e-MEC: \r500\r"), 1);
}

// ---------------------------------------------------------------- RA

TEST_F(BatchSearchTest, RaListDropsWhatIsNoNumberAndCopiesTheMissingToTheClipboard) {
    // The empty line, abc and x 1000001 are dropped because their first word is no number. Six
    // lines stay: 3000003 and 1000001 are found, four are not. A number too large for 32 bits is
    // kept like the others.
    batch.MmBucaLote.SetLines({"1000001", "", "12 ", " 3000003", "99999999999", "abc", "4000004", "-5", "x 1000001"});
    batch.BtPesquisarRA2Click();
    // The line with the leading space was sorted first and loses that space when it is marked. A
    // line not found keeps its text, as "12 " does here, while the clipboard below gets the bare
    // key.
    EXPECT_EQ(batch.MmBucaLote.Lines(),
              (std::vector<std::string>{"3000003\t33333333333  OK", "-5", "1000001\t11111111111  OK", "12 ", "4000004",
                                        "99999999999"}));
    EXPECT_EQ(ui.clipboard, "-5\r\n12\r\n4000004\r\n99999999999\r\n");
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Concluído! Total Pesquisado: 6\rEcontrados: 2\rNão encontrados: 4 copiados para o clipboard!"}));
    EXPECT_EQ(batch.LbCasos.Get(), "Não localizados: 4");
    EXPECT_EQ(panel, (std::vector<bool>{false, true}));
}

// Copying makes the match visible: the memo shows which student a line acted on. A key that is
// merely the beginning of another, or longer than it, must not match.
TEST_F(BatchSearchTest, ALineActsOnlyOnTheStudentWhoseWholeKeyItHolds) {
    const struct {
        const char* what;
        bool byRa;
        std::string line;
        std::string marked;  // the line after the run; empty: not found, left as it was
        std::vector<std::string> copied;
    } cases[] = {
        {"an RA longer than the student's", true, "1000001999", "", {}},
        {"an RA shorter than the student's", true, "100000", "", {}},
        {"an RA with a note after it", true, "2000002 BIA", "2000002\t22222222222  OK", {kStudents[2], kStudents[3]}},
        {"an RA marked by an earlier run", true, "2000002\t22222222222  OK", "2000002\t22222222222  OK",
         {kStudents[2], kStudents[3]}},
        {"a CPF with one digit more", false, "222222222229", "", {}},
        {"a CPF with a note after it", false, "22222222222\tBIA", "22222222222\t  OK", {kStudents[2], kStudents[3]}},
        {"a CPF copied with dots and a dash", false, "222.222.222-22 BIA", "22222222222\t  OK",
         {kStudents[2], kStudents[3]}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that records copied by one case are not counted in the next.
        form.search.MmExtracao.Clear();
        ui.Clear();
        batch.RGO.Set(OpCopy);
        batch.MmBucaLote.SetLines({c.line});
        if (c.byRa) batch.BtPesquisarRA2Click();
        else batch.BtPesquisarCPFClick();
        EXPECT_EQ(batch.MmBucaLote.Lines(), std::vector<std::string>{c.marked.empty() ? c.line : c.marked}) << c.what;
        std::vector<std::string> memo;
        // The header record is expected only along with a student; a line without a match leaves
        // the memo empty.
        if (!c.copied.empty()) memo.push_back("40|1234");
        memo.insert(memo.end(), c.copied.begin(), c.copied.end());
        EXPECT_EQ(form.search.MmExtracao.Lines(), memo) << c.what;
        EXPECT_EQ(batch.LbCasos.Get(), c.marked.empty() ? "Não localizados: 1" : "Não localizados: 0") << c.what;
        if (c.byRa && c.marked.empty()) {
            EXPECT_EQ(ui.clipboard, c.line + "\r\n") << c.what;
        }
    }
}

TEST_F(BatchSearchTest, RaExtractionMarksEachLineWithItsOwnStudentsCpf) {
    batch.RGO.Set(OpExtract);
    batch.MmBucaLote.SetLines({"1000001", "2000002", "3000004"});
    ui.answers.push_back(Answer::Yes);
    // The rows move up with each extraction, so the CPF in a mark has to come from the student
    // being taken out, not from whoever stands in that row afterwards.
    batch.BtPesquisarRA2Click();
    // 3000004 is the second record 42 of CAIO's block: CAIO goes whole.
    EXPECT_EQ(batch.MmBucaLote.Lines(), (std::vector<std::string>{"1000001\t11111111111  OK", "2000002\t22222222222  OK",
                                                                    "3000004\t33333333333  OK"}));
    // The RA 1000001 was listed once and took the first ANA; her second block stays.
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANA"}));
    // Two rows are left, a 41 followed by its 42. A block removed in part would break this
    // alternation.
    for (int r = 1; r < table.RowCount(); ++r) EXPECT_TRUE(table.CellIs(1, r, r % 2 ? "41" : "42")) << r;
    EXPECT_EQ(ui.clipboard, "");
    EXPECT_EQ(ui.LastText(),
              "Concluído! Total Pesquisado: 3\rEcontrados: 3 - Veja na outra abra.\rNão encontrados: 0 copiados para o clipboard!");
    EXPECT_EQ(form.PageIndex.Get(), TabBusca);
}

TEST_F(BatchSearchTest, RaExtractionRefusedLeavesTheListUntouched) {
    batch.RGO.Set(OpExtract);
    // The x would be dropped by an RA run. That it survives, in its place, shows that the question
    // comes before the list is filtered or sorted.
    batch.MmBucaLote.SetLines({"x", "1000001"});
    batch.BtPesquisarRA2Click();  // no answer
    EXPECT_EQ(batch.MmBucaLote.Lines(), (std::vector<std::string>{"x", "1000001"}));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Esta operação altera o arquivo corrente.\rExtrair os dados?"}));
    EXPECT_EQ(panel, (std::vector<bool>{false, true}));
}

// ---------------------------------------------------------------- failures and list upkeep

class FailingUi : public quiralto::testing::ScriptedUi {
public:
    void ProcessEvents() override { throw std::runtime_error("falha"); }
};

TEST_F(BatchSearchTest, ThePanelComesBackAfterAFailure) {
    // Declared before the form that uses it, so it is destroyed after the form.
    FailingUi failing;
    StudentForm other(failing, folders);
    int changes = 0;
    other.batch.Panel1Enabled.Subscribe([&] { ++changes; });
    other.batch.MmBucaLote.SetLines({"11111111111"});
    EXPECT_THROW(other.batch.BtPesquisarCPFClick(), std::runtime_error);
    // The key has to be a number, or the RA run would drop the line before it reached
    // ProcessEvents.
    other.batch.MmBucaLote.SetLines({"1000001"});
    EXPECT_THROW(other.batch.BtPesquisarRA2Click(), std::runtime_error);
    EXPECT_TRUE(other.batch.Panel1Enabled.Get());
    // Two runs, each turning the panel off and on again. The exception still reaches the caller,
    // but the panel and the busy state are restored on the way.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(failing.busyDepth, 0);
}

TEST_F(BatchSearchTest, TheListKeepsItsCountAndDropsFoundLinesWhenAsked) {
    // Of the three lines only b stays after the clean-up. OKc goes too: OK counts at the start of
    // a line as well as in a mark at its end.
    batch.MmBucaLote.SetText("a\t  OK\r\nb\r\nOKc");
    EXPECT_EQ(batch.LbRegLote.Get(), "Registros: 3");
    batch.CBLimparChange();  // not ticked
    EXPECT_EQ(batch.MmBucaLote.LineCount(), 3);
    batch.CBLimpar.Set(true);
    batch.CBLimparChange();
    EXPECT_EQ(batch.MmBucaLote.Lines(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(batch.LbRegLote.Get(), "Registros: 1");

    // Puts line breaks inside a single line, as pasted text may do. The list still counts one line
    // until the key-up with true splits it; the break at the end gives an empty third line, which
    // is counted too.
    batch.MmBucaLote.SetLine(0, "1\n2\r\n");
    batch.MmBucaLoteKeyUp(false);
    EXPECT_EQ(batch.MmBucaLote.LineCount(), 1);
    batch.MmBucaLoteKeyUp(true);
    EXPECT_EQ(batch.MmBucaLote.Lines(), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(batch.LbRegLote.Get(), "Registros: 3");
}

}  // namespace
}  // namespace quiralto::student::testing
