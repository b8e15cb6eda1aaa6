// The module frame with profiles unlike the student's (which its own tests
// cover through StudentForm): a module whose open and close ask nothing and
// whose layout has no title row, shaped like the laboratory's, and one that
// asks about the found records before opening and keeps a file's name after
// saving, shaped like the teacher's. And the block finder over blocks of any
// length.
#include <deque>
#include <filesystem>
#include <optional>

#include "common/file_io.h"
#include "common/form/block_finder.h"
#include "tests/support/module_fixture.h"

namespace quiralto::testing {
namespace {

// Only the question before clearing has a text here, so opening and closing run straight through.
// As a constexpr object at namespace scope it has static storage, which the reference parameter of
// FrameOf requires.
inline constexpr ModuleProfile kLabLike{
    .caption = "Quiralto:  Laboratório",
    .section = "Laboratorio",
    .folderName = "Laboratorio",
    .headerType = "10",
    .blocks = {"11", "12"},
    .countNoun = "Laboratóris",
    .mainLayout = kLayoutLaboratory11,
    .layoutTitleRow = false,
    .writeRules = [](int, int) { return LaboratoryWriteRules(); },
    .openMask = "Laboratório|*.txt",
    .questions = {.unsavedBeforeClear = "Tem dados não salvos, deseja salvar?"},
    .readFailed = {"Erro ao abrir o arquivo! Incompatível!", "Erro"},
    .openFailed = {"Erro: Certifique se o arquivo não está aberto em outro aplicativo.", ""},
    .withoutLayouts = WithoutLayouts::GoOn,
    .errorsFolder = ErrorsFolderUse::None,
    .startTab = 1,
    .openSetsMigrationFolder = false,
};

// Both the open and the close have a question here, and openAsksForFoundMemo lets an unsaved memo
// alone raise the first. The found records get a file name derived from the opened file.
inline constexpr ModuleProfile kTeacherLike{
    .caption = "Quiralto: Módulo Docente",
    .section = "Docente",
    .folderName = "Docente",
    .headerType = "30",
    .blocks = {"31", "32"},
    .countNoun = "Docentes",
    .mainLayout = kLayoutTeacher31,
    .linkLayout = kLayoutTeacher32,
    .writeRules = &TeacherWriteRules,
    .openMask = "Docentes|*.txt",
    .questions =
        {
            .unsavedBeforeOpen = "Tem dados não salvos, deseja salvar?",
            .unsavedBeforeClose = "Deseja salvar os dados atuais antes de sair?",
            .unsavedBeforeClear = "Tem dados não salvos, deseja salvar?",
        },
    .openAsksForFoundMemo = true,
    .readFailed = {"Erro: BtLerCursosClick", ""},
    .openFailed = {"Erro: BtLerCursosClick", ""},
    .foundRecordsFile = FoundRecordsFile::Named,
    .savedNameIsFullPath = false,
};

// Binds a profile to a type, so a fixture needs only the type: the constructor takes the ports and
// the profile comes from the template argument.
template <const ModuleProfile& kProfile> class FrameOf : public ModuleFrame {
public:
    FrameOf(UiPort& ui, const PlatformFolders& platform) : ModuleFrame(ui, platform, kProfile) {}
};

using LabFrame = FrameOf<kLabLike>;
using TeacherFrame = FrameOf<kTeacherLike>;

class LabFrameTest : public FormFixture<LabFrame> {};
class TeacherFrameTest : public FormFixture<TeacherFrame> {};

// Two laboratories, the first with two links and the second with none: four records, so a table of
// 5 rows with its title row.
const std::vector<std::string> kLabs = {Record("11", {{2, "LAB A"}, {3, "7"}}), Record("12", {{2, "1001"}}),
                                        Record("12", {{2, "1002"}}), Record("11", {{2, "LAB B"}, {3, "8"}})};

TEST_F(LabFrameTest, StartsWithoutErrorsFolderAndNothingUnsavedAndClosesWithoutAQuestion) {
    WriteSettings();
    form.FormShow();
    EXPECT_EQ(form.Caption.Get(), "Quiralto:  Laboratório - IES 1234");
    // FormShow makes the migration folder; ErrorsFolderUse::None keeps it from making the one for
    // errors.
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto/Laboratorio/Migracao")));
    EXPECT_FALSE(std::filesystem::exists(home.File("Documentos/Quiralto/Laboratorio/Erros")));
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());
    EXPECT_EQ(form.PageIndex.Get(), 1);
    // The layout's first line is field 1, so every line is a field.
    EXPECT_EQ(form.MainFields(),
              ReadLayoutFieldCount(std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Lab.csv"));
    EXPECT_TRUE(form.FormClose());
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
}

TEST_F(LabFrameTest, OpeningAsksNothingAndKeepsTheMigrationFolder) {
    // The table is marked unsaved on purpose: without a text for the question before opening, the
    // open has to go on and not ask.
    SavedFlags::SetTable(form, false);
    // The file lies outside the migration folder, so the folder staying at Migracao shows that
    // openSetsMigrationFolder is off.
    const std::string elsewhere = home.Write("outra/labs.txt", MigrationText("10", kLabs));
    ui.openFiles.push_back(elsewhere);
    form.Open();
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(form.Table.RowCount(), 5);
    EXPECT_EQ(form.LbArquivo.Get(), "labs.txt");
    EXPECT_EQ(form.MigrationFolder, home.File("Migracao"));
    EXPECT_EQ(form.FoundRecordsFileName, "");
}

TEST_F(LabFrameTest, AFileThatCannotBeReadGetsTheReadNoticeAndChangesNothing) {
    LoadTable(MigrationText("10", kLabs), "labs.txt");
    // The dialog answers with a path where no file was written. The frame then shows readFailed,
    // not openFailed.
    ui.openFiles.push_back(home.File("nao-existe.txt"));
    form.Open();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Erro ao abrir o arquivo! Incompatível!");
    EXPECT_EQ(ui.shown[0].caption, "Erro");
    EXPECT_EQ(form.Table.RowCount(), 5);
    EXPECT_EQ(form.CurrentFileName, "labs.txt");
}

TEST_F(LabFrameTest, SavesEachLaboratoryWholeAndEachLinkAsTypeAndCourse) {
    // The third field of the 12 is there to be cut: only "12|1001" reaches the file.
    LoadTable(MigrationText("10", {Record("11", {{2, "LAB A"}}), "12|1001|lixo"}), "labs.txt");
    ui.saveFiles.push_back(home.File("saida.txt"));
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(home.Read("saida.txt"), MigrationText("10", {Record("11", {{2, "LAB A"}}), "12|1001"}));
    // This profile leaves savedNameIsFullPath at its default, so the whole path is kept, and the
    // migration folder moves to where the file was saved.
    EXPECT_EQ(form.CurrentFileName, home.File("saida.txt"));
    EXPECT_EQ(form.MigrationFolder, home.Path());
}

TEST_F(TeacherFrameTest, OpeningAsksWhenOnlyTheFoundRecordsAreUnsavedAndACancelledSaveStopsIt) {
    LoadTable(MigrationText("30", {Record("31", {{3, "ANA"}})}), "docentes.txt");
    // Setting the memo after the load leaves it unsaved while the table is saved, so the memo
    // alone has to raise the question.
    form.FoundMemo.SetLines({"30|1234", Record("31", {{3, "BIA"}})});
    ui.answers = {Answer::Yes};
    // nullopt is a cancelled save dialog. No open file is queued, so an open dialog would turn up
    // in ui.unanswered.
    ui.saveFiles.push_back(std::nullopt);
    form.Open();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Tem dados não salvos, deseja salvar?"});
    EXPECT_TRUE(ui.unanswered.empty());  // no open dialog: the table is still the only copy
    EXPECT_EQ(form.CurrentFileName, "docentes.txt");
}

TEST_F(TeacherFrameTest, AfterSavingTheFileNameIsKeptWithoutItsFolder) {
    LoadTable(MigrationText("30", {Record("31", {{3, "ANA"}}), Record("32", {{2, "1001"}})}), "docentes.txt");
    ui.saveFiles.push_back(home.File("docentes-2024.txt"));
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(form.CurrentFileName, "docentes-2024.txt");
    EXPECT_EQ(home.Read("docentes-2024.txt"),
              MigrationText("30", {Record("31", {{3, "ANA"}}), Record("32", {{2, "1001"}})}));
}

TEST_F(TeacherFrameTest, OpeningNamesTheFoundRecordsFileButLeavesTheMemoEmpty) {
    form.MarkOpened();  // nothing to ask about
    // The file with found records does exist, which shows that the open only sets its name and
    // does not read it into the memo.
    home.Write("Erros/docentes_ToCorrect.txt", "30|1234\r\n");
    ui.openFiles.push_back(home.Write("Migracao/docentes.txt", MigrationText("30", {Record("31")})));
    form.Open();
    EXPECT_EQ(form.FoundRecordsFileName, "docentes_ToCorrect.txt");
    EXPECT_TRUE(form.FoundMemo.Empty());
}

// A file from the desktop goes through the open button's steps without the
// dialog: the same question first, the same notices, the same folders.
TEST_F(TeacherFrameTest, AGivenFileOpensAsTheOpenButtonWouldAfterItsDialog) {
    const std::string loaded = MigrationText("30", {Record("31", {{3, "ANA"}})});
    const std::string given = home.Write("Área de Trabalho/docentes 2024.txt",
                                         MigrationText("30", {Record("31", {{3, "BIA"}}), Record("32")}));
    const std::string ask = "Tem dados não salvos, deseja salvar?";
    // Answers and save files are used up in order: a Yes needs a save file beside it, with nullopt
    // for a cancelled dialog. The field opened tells which state the form must end in.
    const struct {
        const char* name;
        bool unsaved;
        std::deque<Answer> answers;
        std::deque<std::optional<std::string>> saveFiles;
        std::string path;
        std::vector<std::string> texts;  // questions and notices, in order
        bool opened;
    } cases[] = {
        {"saved table", false, {}, {}, given, {}, true},
        {"unsaved, not saved first", true, {Answer::No}, {}, given, {ask}, true},
        {"unsaved, saved first", true, {Answer::Yes}, {home.File("Migracao/antes.txt")}, given, {ask}, true},
        {"unsaved, save cancelled", true, {Answer::Yes}, {std::nullopt}, given, {ask}, false},
        {"a file that is not there",
         false,
         {},
         {},
         home.File("Área de Trabalho/sumiu.txt"),
         {"Erro: BtLerCursosClick"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.Clear();
        LoadTable(loaded, "docentes.txt");
        // Label, folder and saved flag are set afresh for each case, so a refused open shows by
        // their being unchanged. In row 1, BIA means the given file and ANA the loaded one.
        form.LbArquivo.Set("");
        form.MigrationFolder = home.File("Migracao");
        SavedFlags::SetTable(form, !c.unsaved);
        ui.answers = c.answers;
        ui.saveFiles = c.saveFiles;
        form.OpenGivenFile(c.path);
        EXPECT_EQ(ui.Texts(), c.texts);
        EXPECT_TRUE(ui.unanswered.empty());
        EXPECT_EQ(ui.fileRequests.size(), c.saveFiles.size());  // the save dialog only, never the open dialog
        EXPECT_EQ(form.LbArquivo.Get(), c.opened ? "docentes 2024.txt" : "");
        EXPECT_EQ(form.Table.Cell(3, 1), c.opened ? "BIA" : "ANA");
        EXPECT_EQ(form.MigrationFolder, c.opened ? home.File("Área de Trabalho") : home.File("Migracao"));
        EXPECT_EQ(form.FoundRecordsFileName, c.opened ? "docentes 2024_ToCorrect.txt" : "");
        // Cleared so that the name from "unsaved, saved first" cannot reach the cancelled case,
        // which expects it empty.
        form.FoundRecordsFileName.clear();
    }
}

// ---------------------------------------------------------------- block finder

// Teachers: a 31 and every row after it up to the next 31, whatever it holds.
const std::vector<std::string> kTeachers = {
    Record("31", {{3, "ANA"}, {4, "111"}}),
    Record("32", {{2, "1001"}}),
    Record("32", {{2, "1002"}}),
    "99|solta",
    Record("31", {{3, "BIA"}, {4, "222"}}),
    Record("31", {{3, "ANA MARIA"}, {4, "333"}}),
    Record("32", {{2, "1003"}}),
};

TEST_F(TeacherFrameTest, BlocksRunToTheNextMainRecordAndOneAtATimeSearchesGoOn) {
    LoadTable(MigrationText("30", kTeachers), "docentes.txt");
    BlockFinder finder(form, {kTeacherLike.blocks});
    // Row 4 has type 99, neither main nor link, and still belongs to the block of row 1, since
    // only the next 31, in row 5, ends it. BIA has no links, so her block is one row.
    EXPECT_EQ(finder.BlockRows(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(finder.BlockRows(5), (std::vector<int>{5}));
    EXPECT_EQ(finder.BlockRows(6), (std::vector<int>{6, 7}));
    EXPECT_EQ(finder.MainRowOf(4), 1);
    EXPECT_EQ(finder.NextMainRow(1), 5);

    // The cursor carries the search from call to call. "ANA" is in rows 1 and 6; the third call
    // finds nothing more and leaves SearchPos on the last row, 7, with 2 hits. The fourth also
    // returns 0 but puts SearchPos back to 0, so the fifth finds row 1 again.
    SearchCursor cursor;
    EXPECT_EQ(finder.FindNextFrom(cursor, 3, "ANA", KeyMatch::Contains), 1);
    EXPECT_EQ(finder.FindNextFrom(cursor, 3, "ANA", KeyMatch::Contains), 6);
    EXPECT_EQ(finder.FindNextFrom(cursor, 3, "ANA", KeyMatch::Contains), 0);  // past the last: stands on it
    EXPECT_EQ(cursor.SearchPos, 7);
    EXPECT_EQ(cursor.SearchHits, 2);
    EXPECT_EQ(finder.FindNextFrom(cursor, 3, "ANA", KeyMatch::Contains), 0);  // and starts again from the top
    EXPECT_EQ(cursor.SearchPos, 0);
    EXPECT_EQ(finder.FindNextFrom(cursor, 3, "ANA", KeyMatch::Contains), 1);
}

TEST_F(TeacherFrameTest, AnExtractedBlockGoesToTheFoundRecordsWithTheHeaderOnce) {
    LoadTable(MigrationText("30", kTeachers), "docentes.txt");
    BlockFinder finder(form, {kTeacherLike.blocks});
    // Rows 1 to 4 go and the rest move up: BIA from 5 to 1, ANA MARIA from 6 to 2. The result is
    // the row where the next block now stands.
    EXPECT_EQ(finder.ExtractBlock(1), 1);  // outside a run the block is gone at once: row 1 is BIA's now
    EXPECT_EQ(form.Table.Cell(3, 1), "BIA");
    {
        // While the run lives, extracted rows stay in the table, so row numbers hold: the block of
        // rows 2 and 3 gives 4, the row after it, and the count stays at 4 with the title row. The
        // end of the scope takes the rows out and leaves the title and BIA.
        BlockFinder::Run run(finder);
        EXPECT_EQ(finder.ExtractBlock(2), 4);  // inside one, a grid row of the run
        EXPECT_EQ(form.Table.RowCount(), 4);
    }
    EXPECT_EQ(form.Table.RowCount(), 2);
    // The second extraction adds no further header line. The stray row is written as its type
    // alone, "99", without its field.
    EXPECT_EQ(form.FoundMemo.Lines(),
              (std::vector<std::string>{"30|1234", Record("31", {{3, "ANA"}, {4, "111"}}), Record("32", {{2, "1001"}}),
                                        Record("32", {{2, "1002"}}), "99", Record("31", {{3, "ANA MARIA"}, {4, "333"}}),
                                        Record("32", {{2, "1003"}})}));
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 1    -    Nr Docentes: 1");
}

}  // namespace
}  // namespace quiralto::testing
