// The student lists of the "Busca" tab: CPFs of the open file or of chosen
// migration files, RAs, and the CPFs of the enrolled students.
#include <filesystem>
#include <optional>
#include <vector>

#include "common/file_io.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// A record 41 carries the CPF in field 4; a record 42 carries the RA in field 2 and the situation
// in field 7. The lists under test are built from these three fields.
std::string S41(const std::string& cpf) { return Record("41", {{3, "ALUNO " + cpf}, {4, cpf}}); }
std::string S42(const std::string& ra, const std::string& situation) { return Record("42", {{2, ra}, {7, situation}}); }

// 111 enrolled; 222 left his first course by transfer and is suspended in the new one; 333 graduated.
const std::vector<std::string> kFile = {
    S41("111"), S42("1", "2"), S41("222"), S42("2", "5"), S42("2", "3"), S41("333"), S42("3", "6"),
};

class ListsTest : public StudentFixture {
protected:
    MemoModel& found = form.search.MmExtracao;
    const std::string kQuestion = "Deseja copiar os dados do arquivo corrente?";

    // Leaves "anterior" in the memo so that a test can tell appending, which keeps that line in
    // front, from replacing, which drops it.
    void Open() {
        LoadTable(MigrationText("40", kFile));
        form.LbArquivo.Set("alunos.txt");
        found.SetLines({"anterior"});
    }
};

// 222 has two records 42 but comes out once, and the graduate 333 is listed as well: this list
// follows the records 41 and takes no account of situations.
TEST_F(ListsTest, CpfsOfTheOpenFileAreAppended) {
    Open();
    ui.answers = {Answer::Yes};
    form.lists.BtJuntarCPFClick();
    EXPECT_EQ(ui.shown.at(0).text, kQuestion);
    EXPECT_EQ(ui.shown.at(0).caption, "AVISO");
    EXPECT_EQ(found.Lines(), (std::vector<std::string>{"anterior", "111", "222", "333"}));
    EXPECT_FALSE(form.FoundMemoSaved());
}

// The four chosen paths cover the filter: a.txt and b.TXT are read, so the case of the extension
// does not matter; c.csv is passed over without a word; sumiu.txt, which was not written, is named
// in the closing message without its folder.
TEST_F(ListsTest, CpfsOfChosenFilesReplaceTheListAndLeaveTheOpenTableAlone) {
    Open();
    const std::string a =
        home.Write("Erros/a.txt", MigrationText("40", {S41("901"), S42("9", "2"), S41("902"), S42("9", "2")}));
    const std::string b = home.Write("Erros/b.TXT", MigrationText("40", {S41("903"), S42("9", "2")}));
    const std::string c = home.Write("Erros/c.csv", MigrationText("40", {S41("904"), S42("9", "2")}));
    const std::string missing = home.File("Erros/sumiu.txt");
    ui.answers = {Answer::No};
    ui.openFileLists = {{a, c, missing, b}};
    form.lists.BtJuntarCPFClick();

    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].filter, "Lista de Alunos|*.txt");
    EXPECT_EQ(ui.fileRequests[0].initialFolder, form.ErrorsFolder);
    EXPECT_EQ(found.Lines(), (std::vector<std::string>{"901", "902", "903"}));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kQuestion, "Arquivos não utilizados: \rsumiu.txt\r"}));
    // The open file is still the one on show, ready to be saved as it was.
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 8);
    // Had the chosen files been read into the table on show, row 1 would no longer hold 111.
    EXPECT_EQ(form.sgAlunoAtual.CellText(4, 1), "111");
    EXPECT_EQ(form.LbArquivo.Get(), "alunos.txt");
    EXPECT_FALSE(form.FoundMemoSaved());
}

TEST_F(ListsTest, UnsavedFoundRecordsAreOfferedForSavingBeforeTheListsReplaceThem) {
    const std::string kSaveQuestion = "Tem dados de erros não salvos, deseja salvar?";
    const std::vector<std::string> extracted{"40|1234", S41("555"), S42("5", "4")};
    const struct {
        const char* what;
        Answer answer;
        bool saveChosen;  // the save dialog gives a file
        bool listed;      // the dialog of files was shown and the list replaced the memo
    } cases[] = {
        {"Yes saves them first", Answer::Yes, true, true},
        {"Yes with the save dialog cancelled keeps them", Answer::Yes, false, false},
        {"No gives them up", Answer::No, false, true},
        {"closing the question keeps them", Answer::None, false, false},
    };
    for (const auto& c : cases) {
        Open();
        found.SetLines(extracted);
        // With the flag at unsaved, a second question comes between the answer about the open file
        // and the file dialog.
        SavedFlags::SetMemo(form, false);
        const std::string saved = home.File("Erros/extraidos.txt");
        // The first case creates this file. Without the removal it would still exist in the later
        // cases, which must not save.
        std::filesystem::remove(saved);
        const std::string a = home.Write("Erros/a.txt", MigrationText("40", {S41("901"), S42("9", "2")}));
        ui.Clear();
        // Answers are given in the order of asking: No to copying the open file, then the case's
        // own answer to the save question.
        ui.answers = {Answer::No, c.answer};
        ui.saveFiles = {c.saveChosen ? std::optional<std::string>(saved) : std::nullopt};
        ui.openFileLists = {{a}};
        form.lists.BtJuntarCPFClick();

        EXPECT_EQ(ui.Texts().at(1), kSaveQuestion) << c.what;
        EXPECT_EQ(found.Lines(), c.listed ? std::vector<std::string>{"901"} : extracted) << c.what;
        // The dialog takes its entry off the queue, so an empty queue shows that it was opened.
        EXPECT_EQ(ui.openFileLists.empty(), c.listed) << c.what;
        EXPECT_EQ(FileExists(saved), c.saveChosen) << c.what;
        if (c.saveChosen) {
            EXPECT_EQ(ReadFileBytes(saved), JoinLines(extracted) + "\r\n") << c.what;
        }
    }
}

TEST_F(ListsTest, WithoutAFileTheDialogOpensAtOnceInTheProgramFolderWhenThereIsNoErrorsFolder) {
    // A memo marked as saved gives no cause for the save question, and no table is loaded to ask
    // about, so the click goes straight to the dialog. The empty choice stands for cancelling it.
    SavedFlags::SetMemo(form, true);
    ui.openFileLists = {{}};
    form.lists.BtJuntarCPFClick();
    EXPECT_TRUE(ui.Texts().empty());
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].initialFolder, home.File("bin"));
    EXPECT_TRUE(form.FoundMemoSaved());
}

TEST_F(ListsTest, ClosingTheQuestionOrTheDialogChangesNothing) {
    for (const bool closeDialog : {false, true}) {
        Open();
        ui.Clear();
        ui.answers = {closeDialog ? Answer::No : Answer::None};
        if (closeDialog) ui.openFileLists = {{}};
        form.lists.BtJuntarCPFClick();
        // Both buttons are clicked before the check, so the lone "anterior" rules out a change by
        // either.
        form.lists.Button12Click();
        EXPECT_EQ(found.Lines(), std::vector<std::string>{"anterior"});
        EXPECT_TRUE(form.FoundMemoSaved());
    }
}

// 222 has RA 2 in both of his records 42, so "2" comes twice: repeated RAs are kept.
TEST_F(ListsTest, RasAreListedOncePerRecord42) {
    Open();
    ui.answers = {Answer::Yes};
    form.lists.Button12Click();
    EXPECT_EQ(found.Lines(), (std::vector<std::string>{"anterior", "1", "2", "2", "3"}));

    // Cutting the table to its title row and emptying the file name gives the state without an
    // open file, in which this button asks nothing.
    form.sgAlunoAtual.SetRowCount(1);
    form.LbArquivo.Set("");
    ui.Clear();
    form.lists.Button12Click();
    EXPECT_TRUE(ui.shown.empty());
}

// By situation, 111 has 2 and counts; 222 has 5, which does not count, and 3, which does; 333 has
// 6 and is left out.
TEST_F(ListsTest, EnrolledCpfsComeOncePerRecord42InSituation2Or3) {
    const struct {
        Answer answer;
        std::vector<std::string> lines;
        std::vector<std::string> texts;
    } cases[] = {
        {Answer::Yes, {"anterior", "111", "222"}, {"Deseja copiar os dados do arquivo corrente?", "Concluído!"}},
        {Answer::No, {"anterior"}, {"Deseja copiar os dados do arquivo corrente?", "Concluído!"}},
        {Answer::None, {"anterior"}, {"Deseja copiar os dados do arquivo corrente?"}},
    };
    for (const auto& c : cases) {
        Open();
        ui.Clear();
        ui.answers = {c.answer};
        // Starting on another tab makes the switch visible: Yes and No both end on TabBusca, while
        // closing the question leaves the tab alone.
        form.PageIndex.Set(TabDetalhes);
        form.lists.Button10Click();
        EXPECT_EQ(found.Lines(), c.lines);
        EXPECT_EQ(ui.Texts(), c.texts);
        EXPECT_EQ(form.PageIndex.Get(), c.answer == Answer::None ? TabDetalhes : TabBusca);
    }
}

}  // namespace
}  // namespace quiralto::student::testing
