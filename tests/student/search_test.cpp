// The "Busca" tab: the single searches and their messages, the course walk,
// the found-records memo and its file.
#include "common/text_utils.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::ReadAll;
using quiralto::testing::Shown;

// The \r is part of the expected text, since the course extraction test compares the whole string
// with what was shown.
constexpr const char* kExtractQuestion = "Esta operação altera o arquivo corrente.\rExtrair os dados?";

// The key of each pair is the field number, which is also the grid column: Names() reads the name
// back from column 3.
std::string S41(const std::string& name, const std::string& cpf) { return Record("41", {{3, name}, {4, cpf}}); }
// Situation "5" marks the transfer record, which the course copy and extraction pass over; the
// default "2" lets a record count for its course.
std::string S42(const std::string& ra, const std::string& course, const std::string& situation = "2") {
    return Record("42", {{2, ra}, {4, course}, {7, situation}});
}

// Rows: 1-2 ANA (course 500), 3-5 BIA (transfer from 500 to 600), 6-7 CAIO (500), 8-9 DANI (5001), 10-11 EVA (500).
const std::vector<std::string> kStudents = {
    S41("ANA", "11111111111"),  S42("R1", "500"),
    S41("BIA", "22222222222"),  S42("R2", "500", "5"), S42("R2", "600"),
    S41("CAIO", "33333333333"), S42("R3", " 500 "),
    S41("DANI", "44444444444"), S42("R4", "5001"),
    S41("EVA", "55555555555"),  S42("R5", "500"),
};

// kStudents[i] sits in grid row i + 1, so CAIO's record 41 is index 5 and row 6. The tests use
// both numberings: indexes for memo lines, rows for positions.
class SearchTest : public StudentFixture {
protected:
    SearchTab& search = form.search;
    StringGrid& table = form.sgAlunoAtual;

    SearchTest() {
        // An e-MEC list with the tests' courses: the counts after an extraction have nothing to report.
        StringGrid& list = form.courses.SGCursosEMEC;
        // Row 0 is kept free of codes, so four codes need five rows; SetCell takes the column
        // first, then the row.
        list.SetRowCount(5);
        int row = 1;
        for (const char* code : {"500", "600", "700", "5001"}) list.SetCell(0, row++, code);
        // The record 40 takes no row of its own among the students, but it comes back as the first
        // line of the memo when records are copied or extracted.
        std::string text = "40|1234\r\n";
        for (const auto& r : kStudents) text += r + "\r\n";
        LoadTable(text);
    }

    // Lists the students still in the table, in table order, by reading the record type in column
    // 1; the extraction tests use it to see who was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int r = 1; r < table.RowCount(); ++r)
            if (table.CellIs(1, r, "41")) names.push_back(table.CellText(3, r));
        return names;
    }
};

// ---------------------------------------------------------------- single searches

TEST_F(SearchTest, NotFoundMessagesNameWhatWasSearched) {
    struct Case {
        std::function<void()> search;
        std::string message;
        int startRow = 4;  // each search starts again at the top, but the course search goes on from here
    };
    // The bar and the blanks are dropped, giving 99999 in the message. The name below is searched
    // as typed, so its message keeps both blanks, and the RA loses its dot and blanks.
    search.EditCpf.Set(" 999|99 ");
    search.EditNome.Set(" zeca ");
    search.EditRA.Set(" 12.345 ");
    search.EditCurso.Set("900");
    for (const Case& c : std::vector<Case>{
             {[&] { search.BtPesquisarClick(); }, "Aluno CPF: 99999 não foi encontrado!"},
             {[&] { search.BtPesquisarNomeClick(); }, "Aluno:  zeca  não foi encontrado!"},
             {[&] { search.BtPesquisarRAClick(); }, "RA: 12345 não foi encontrado!"},
             {[&] { search.BtPesquisarRAKeyPress(); }, "RA: 12345 não foi encontrado!"},
             {[&] { search.BtPesquisarCursoClick(); }, "Aluno: 900 não foi encontrado!", 0},
         }) {
        ui.Clear();
        // Row 4 shows that a failed search resets the position to 0. The course case must start at
        // 0, because a course walk that runs out after a later start ends without a message.
        form.lookup.CurrentStudentRow = c.startRow;
        c.search();
        ASSERT_EQ(ui.shown.size(), 1u) << c.message;
        EXPECT_EQ(ui.shown[0].kind, Shown::Plain);
        EXPECT_EQ(ui.shown[0].text, c.message);
        EXPECT_EQ(form.lookup.CurrentStudentRow, 0) << c.message;
    }
}

TEST_F(SearchTest, SingleSearchesShowTheStudentAndApplyTheOperation) {
    search.RGO2.Set(OpLocate);
    search.EditCpf.Set("33333333333");
    search.BtPesquisarClick();
    // Locating moves the table to the record 41 of the student found, here CAIO's.
    EXPECT_EQ(table.Row(), 6);

    search.EditNome.Set("a");  // every click shows the first name holding the text
    search.BtPesquisarNomeClick();
    search.BtPesquisarNomeClick();
    // The lower-case "a" matches ANA in row 1, and the second click finds her again instead of
    // going on to BIA.
    EXPECT_EQ(form.lookup.CurrentStudentRow, 1);

    search.RGO2.Set(OpCopy);
    search.EditRA.Set("R.4");
    search.BtPesquisarRAClick();
    // The cleaned key is written back to the edit, so "R.4" becomes "R4" before it is compared.
    EXPECT_EQ(search.EditRA.Get(), "R4");
    EXPECT_EQ(search.MmExtracao.Lines(), (std::vector<std::string>{"40|1234", kStudents[7], kStudents[8]}));
    // Copying changes the memo but not the table, so the found records become unsaved while the
    // migration stays saved.
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_TRUE(form.MigrationSaved());

    search.RGO2.Set(OpExtract);  // no question before a single CPF extraction
    search.EditCpf.Set("11111111111");
    search.BtPesquisarClick();
    EXPECT_EQ(Names(), (std::vector<std::string>{"BIA", "CAIO", "DANI", "EVA"}));
    EXPECT_FALSE(form.MigrationSaved());
    // Covers the whole test: none of the successful searches above, nor the extraction, showed a
    // message.
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SearchTest, EditsEmptyWhenEnteredAndSearchOnEnterOnlyWithText) {
    // These three edits share one enter handler, which receives the edit to empty; the name edit
    // has its own.
    for (TextProperty* edit : {&search.EditCpf, &search.EditRA, &search.EditCurso}) {
        edit->Set("x");
        search.EditCpfEnter(*edit);
        EXPECT_EQ(edit->Get(), "");
    }
    search.EditNome.Set("x");
    search.EditNomeEnter();
    EXPECT_EQ(search.EditNome.Get(), "");

    search.EditCpf.Set("  ");
    search.EditCpfKeyPress();
    search.EditNome.Set(" ");
    search.EditNomeKeyPress();
    EXPECT_TRUE(ui.shown.empty());
    search.EditCpf.Set("9");
    search.EditCpfKeyPress();
    search.EditNome.Set("eva");
    search.EditNomeKeyPress();
    // The blank texts started no search. CPF 9 fails with this one message, while "eva" is found
    // silently and moves the table to row 10.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Aluno CPF: 9 não foi encontrado!"}));
    EXPECT_EQ(table.Row(), 10);
}

// ---------------------------------------------------------------- course

TEST_F(SearchTest, CourseSearchVisitsEachRecordOfTheCourseThenStartsAgain) {
    search.EditCurso.Set(" 500 ");
    std::vector<int> rows;
    for (int click = 0; click < 6; ++click) {
        search.BtPesquisarCursoClick();
        // The position is the row of the matching record 42, not of the student's record 41, and
        // the next click goes on from there.
        rows.push_back(form.lookup.CurrentStudentRow);
    }
    // Field 4 trimmed equals the code, whatever the situation; past the last one, no message.
    EXPECT_EQ(rows, (std::vector<int>{2, 4, 7, 11, 0, 2}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SearchTest, CourseCopyTakesEveryStudentOfTheCourseButTransferRecords) {
    search.RGO2.Set(OpCopy);
    search.EditCurso.Set(" 500|");
    // A position left in the middle of the table must not matter: the copy still has to take ANA
    // and CAIO, who stand above row 8.
    form.lookup.CurrentStudentRow = 8;
    search.BtPesquisarCursoClick();
    EXPECT_EQ(search.EditCurso.Get(), "500");
    // The code is contained in field 4: 5001 counts too; BIA's record 42 of situation 5 does not.
    EXPECT_EQ(search.MmExtracao.Lines(),
              (std::vector<std::string>{"40|1234", kStudents[0], kStudents[1], kStudents[5], kStudents[6], kStudents[7],
                                        kStudents[8], kStudents[9], kStudents[10]}));
    ASSERT_EQ(ui.shown.size(), 1u);
    // Four records 42 match, in rows 2, 7, 9 and 11; BIA's transfer record in row 4 is not
    // counted.
    EXPECT_EQ(ui.shown[0].text, "Total de registros encontrados: 4");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    EXPECT_EQ(ui.shown[0].kind, Shown::Centered);
    EXPECT_EQ(table.RowCount(), 12);
    EXPECT_TRUE(form.MigrationSaved());
}

TEST_F(SearchTest, CourseExtractionAsksFirstAndSkipsNoStudent) {
    search.RGO2.Set(OpExtract);
    search.EditCurso.Set("600");
    // With no answer queued the extraction must not go ahead, just as with an explicit No.
    search.BtPesquisarCursoClick();  // no answer
    ui.answers.push_back(Answer::No);
    search.BtPesquisarCursoClick();
    EXPECT_EQ(table.RowCount(), 12);
    EXPECT_EQ(search.EditCurso.Get(), "600");
    EXPECT_EQ(ui.shown[0].caption, "ALERTA");
    EXPECT_EQ(ui.shown[0].text, kExtractQuestion);
    EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNo);

    ui.Clear();
    ui.answers.push_back(Answer::Yes);
    search.EditCurso.Set("500");
    search.BtPesquisarCursoClick();
    // BIA stays because her record for 500 is the transfer one. CAIO, DANI and EVA stand in
    // adjacent blocks, so removing one moves the next into its place, where a careless loop would
    // step over it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"BIA"}));  // consecutive students all went
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kExtractQuestion, "Total de registros encontrados: 4"}));
    // The record 40 plus four students with two records each: 1 + 4 * 2 = 9.
    EXPECT_EQ(search.MmExtracao.LineCount(), 9);
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
    // What remains is BIA's record 41 and her two records 42.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 3    -    Nr Alunos: 1");
    // Each start of the busy state has been matched by an end.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(SearchTest, CourseExtractionTakesNoStudentForARecord42WithoutOne) {
    // An orphan record 42 of the course before ANA, and one after her block (a third record 42) before BOB.
    const std::string bob = S41("BOB", "6"), bob42 = S42("R6", "700");
    // Rows after loading: 1 R0, 2 ANA, 3 R1, 4 RX, 5 RY, 6 BOB, 7 R6.
    LoadTable("40|1234\r\n" + S42("R0", "500") + "\r\n" + kStudents[0] + "\r\n" + kStudents[1] + "\r\n" +
              S42("RX", "700") + "\r\n" + S42("RY", "500") + "\r\n" + bob + "\r\n" + bob42 + "\r\n");
    search.RGO2.Set(OpExtract);
    search.EditCurso.Set("500");
    form.lookup.CurrentStudentRow = 6;  // left by an earlier search: BOB is no student of the course
    ui.answers.push_back(Answer::Yes);
    search.BtPesquisarCursoClick();
    // ANA's block is her record 41 and the two records 42 after it, so RX goes with her although
    // its course is 700, while RY stays.
    EXPECT_EQ(search.MmExtracao.Lines(), (std::vector<std::string>{"40|1234", kStudents[0], kStudents[1], S42("RX", "700")}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"BOB"}));
    // Row 0 plus the four records left: R0, RY, BOB and R6.
    EXPECT_EQ(table.RowCount(), 5);
    // The total counts the matching records 42, R0, R1 and RY, although a single student was
    // taken.
    EXPECT_EQ(ui.LastText(), "Total de registros encontrados: 3");
}

// ---------------------------------------------------------------- found-records memo

TEST_F(SearchTest, SavingWritesTheMemoThroughTheDialog) {
    form.FoundRecordsFileName = "alunos_ToCorrect.txt";
    search.MmExtracao.SetLines({"40|1234"});
    search.BtSalvarErrosClick();  // one line: nothing to save
    EXPECT_TRUE(ui.fileRequests.empty());

    // The empty last line is deliberate: it must reach the file as a line of its own.
    search.MmExtracao.SetLines({"40|1234", kStudents[0], ""});
    // Sets the flag directly, so the checks below start from a known unsaved state.
    SavedFlags::SetMemo(form, false);
    search.BtSalvarErrosClick();  // cancelled
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const FileDialogRequest& request = ui.fileRequests[0];
    EXPECT_EQ(request.title, "Savar arquivo como");
    EXPECT_EQ(request.filter, "Arquivo|*.txt");
    EXPECT_EQ(request.initialFolder, home.File("Erros"));
    EXPECT_EQ(request.fileName, "alunos_ToCorrect.txt");
    EXPECT_FALSE(form.FoundMemoSaved());

    const std::string path = home.File("Saida/achados.txt");
    home.Write("Saida/achados.txt", "old");
    ui.saveFiles.push_back(path);
    search.BtSalvarErrosClick();
    // The old content is replaced, and each line ends in CRLF, including the empty third one.
    EXPECT_EQ(ReadAll(path), "40|1234\r\n" + kStudents[0] + "\r\n\r\n");
    EXPECT_TRUE(form.FoundMemoSaved());
    // A successful save makes the chosen path the current file name and label, and its folder the
    // new errors folder.
    EXPECT_EQ(form.FoundRecordsFileName, path);
    EXPECT_EQ(search.lbErros1.Get(), path);
    EXPECT_EQ(form.ErrorsFolder, home.File("Saida"));
}

TEST_F(SearchTest, AFailedSaveSaysWhyAndKeepsTheMemoUnsaved) {
    search.MmExtracao.SetLines({"40|1234", kStudents[0]});
    SavedFlags::SetMemo(form, false);
    // The folder does not exist, so the dialog is accepted but the writing fails.
    ui.saveFiles.push_back(home.File("nao/existe/achados.txt"));
    search.BtSalvarErrosClick();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("achados.txt"), std::string::npos);
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_EQ(search.lbErros1.Get(), "");
}

TEST_F(SearchTest, ClearingTheMemoAsksFirst) {
    search.MmExtracao.SetLines({"40|1234", "x"});
    SavedFlags::SetMemo(form, false);
    // Answers are used in order: the first click is refused and leaves both lines, the second
    // empties the memo.
    ui.answers = {Answer::No, Answer::Yes};
    search.Button1Click();
    EXPECT_EQ(search.MmExtracao.LineCount(), 2);
    search.Button1Click();
    EXPECT_TRUE(search.MmExtracao.Empty());
    EXPECT_EQ(ui.shown[0].text, "Deseja apagar todos os dados do editor abaixo!");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    EXPECT_FALSE(form.FoundMemoSaved());
}

TEST_F(SearchTest, LineEndsInsideTheMemoBecomeLines) {
    std::vector<MemoChange::Kind> seen;
    search.MmExtracao.Subscribe([&](const MemoChange& c) { seen.push_back(c.kind); });
    search.MmExtracao.SetLines({"a", "b"});
    search.MmExtracao.Append("c\nd");
    EXPECT_EQ(search.MmExtracao.Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A CRLF inside the text counts as one break, so no empty line appears between x and y.
    search.MmExtracao.SetLinesFromView({"x\r\ny"});
    EXPECT_EQ(search.MmExtracao.Lines(), (std::vector<std::string>{"x", "y"}));

    // Drops the changes recorded so far, so the check sees just what the button sends: a scroll,
    // with no change of text.
    seen.clear();
    search.BrCorrigirMemoClick();
    EXPECT_EQ(seen, (std::vector<MemoChange::Kind>{MemoChange::ScrollToEnd}));
}

TEST_F(SearchTest, CtrlCOnALongNumberSearchesItAsACpf) {
    // An empty list means no message. For the first case that is a hit on EVA, once the bar and
    // blank are dropped; for 1234567890, which no student has, it means no search was made.
    struct Case {
        std::string clipboard;
        std::vector<std::string> shown;
    };
    for (const Case& c : std::vector<Case>{
             {"|55555555555 ", {}},
             {"123456789012", {"Aluno CPF: 123456789012 não foi encontrado!"}},
             {"1234567890", {}},
             {"555.555.555-55", {}},
         }) {
        ui.Clear();
        ui.clipboard = c.clipboard;
        search.MmExtracaoKeyUp(true, false);
        EXPECT_EQ(ui.Texts(), c.shown) << c.clipboard;
    }
    EXPECT_EQ(table.Row(), 10);
    ui.Clear();
    search.MmExtracaoKeyUp(false, false);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SearchTest, DoubleClickInTheMemoPicksTheKey) {
    EXPECT_EQ(search.MmExtracaoDblClick(" |44444444444| "), 11);
    EXPECT_EQ(search.SelectedKey, "44444444444");
    // The double click just stores the key and starts the timer; the search runs when the timer
    // fires, which the test does by hand. It then stops at DANI's record 41 in row 8.
    EXPECT_TRUE(search.Timer1.Enabled.Get());
    search.Timer1.OnTimer();
    EXPECT_EQ(form.lookup.CurrentStudentRow, 8);
}

}  // namespace
}  // namespace quiralto::student::testing
