// The student window's start and close, and its file handling: open, save,
// clear and the academic year.
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::ReadAll;
using quiralto::testing::Shown;

// Test names and failure messages show a case by its name.
template <typename Case>
requires requires(const Case& c) { c.name; }
// GoogleTest finds this overload by argument-dependent lookup. The constraint limits it to types
// with a `name` member, so other values keep GoogleTest's own printing; without it a failing case
// would be shown as the raw bytes of its struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Local time, not UTC, so the two can differ for some hours around New Year. tm_year counts from
// 1900: 125 gives 2025.
int ThisYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// Two students, each a record 41 and one record 42, every line ended by CR LF.
std::string TwoStudents() {
    return "40|1234\r\n" + Record("41", {{2, "111"}, {3, "ANA SILVA"}, {4, "12345678901"}}) + "\r\n" +
           Record("42", {{2, "RA1"}, {4, "1001"}, {6, "3"}, {7, "2"}}) + "\r\n" +
           Record("41", {{2, "222"}, {3, "BRUNO COSTA"}, {4, "98765432100"}}) + "\r\n" +
           Record("42", {{2, "RA2"}, {4, "1002"}, {7, "2"}}) + "\r\n";
}

// The tests script the officer through `ui`: answers, openFiles and saveFiles are filled before
// the call, and ui.shown collects the notices and questions for checking afterwards. A file dialog
// with nothing queued counts as cancelled, which the cancel tests rely on.
class StudentFormTest : public StudentFixture {
protected:
    // The courses of the sample files, so that counting them reports nothing.
    StudentFormTest() {
        // Here the code sits in column 0, unlike the student table, whose fields start at column
        // 1. The codes 1001 and 1002 are those in field 4 of TwoStudents(); a file with another
        // code raises the missing-course notice and upsets tests that expect no notice at all.
        StringGrid& courses = form.courses.SGCursosEMEC;
        courses.SetRowCount(3);
        courses.SetRowCells(1, std::vector<std::string>{"1001", "Bacharelado", "Presencial", "DIREITO", "Centro"});
        courses.SetRowCells(2, std::vector<std::string>{"1002", "Licenciatura", "Presencial", "LETRAS", "Centro"});
    }

    std::string SettingsPath() const { return home.File("Documentos/Quiralto/config.ini"); }
    void WriteSettings(const std::string& text) const { home.Write("Documentos/Quiralto/config.ini", text); }

    // Puts a file into the migration folder and answers the open dialog with it.
    std::string OfferFile(const std::string& name, const std::string& text) {
        const std::string path = home.Write("Migracao/" + name, text);
        ui.openFiles.push_back(path);
        return path;
    }

    // Counts exact matches over the whole of ui.shown, so a notice repeated by a later step is
    // found even when other messages came between.
    int QuestionCount(std::string_view text) const {
        int n = 0;
        for (const auto& s : ui.shown) n += s.text == text;
        return n;
    }
};

// ---------------------------------------------------------------- start

TEST_F(StudentFormTest, FirstStartAsksForTheInstitutionCreatesTheFoldersAndLoadsTheLayouts) {
    // Used in the order asked: the first answer becomes the institution's code, the second its
    // name, as the settings read back below show.
    ui.textAnswers = {std::string("5678"), std::string("Universidade Modelo")};
    form.FormShow();

    EXPECT_EQ(form.Caption.Get(), "Quiralto: Módulo Aluno - IES 5678");
    EXPECT_EQ(IniFile(SettingsPath()).ReadString("IES", "Codigo", ""), "5678");
    EXPECT_EQ(IniFile(SettingsPath()).ReadString("IES", "Name", ""), "Universidade Modelo");
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto/Aluno/Migracao")));
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto/Aluno/Erros")));
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Cursos_eMEC")));
    EXPECT_EQ(form.MigrationFolder, home.File("Documentos/Quiralto/Aluno/Migracao"));
    // The default is the year before the current one, so a start in 2025 gives census year 2024.
    EXPECT_EQ(form.CensusYear, ThisYear() - 1);
    EXPECT_EQ(form.EdAno.Get(), std::to_string(ThisYear() - 1));
    EXPECT_EQ(form.Fields41(), 23);
    EXPECT_EQ(form.Fields42(), 73);
    // Both flags are up after a start without a file: there is nothing to save, so closing at once
    // has no reason to ask.
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());
    EXPECT_EQ(form.PageIndex.Get(), TabDetalhes);
    EXPECT_FALSE(form.CloseRequested.Get());
}

TEST_F(StudentFormTest, StartReadsTheStoredSettingsAndTheEmecCourseList) {
    home.Write("cursos/lista.csv",
               "Código,Grau,Modalidade,Curso,Local\r\n1001,Bacharelado,Presencial,DIREITO,Centro\r\n");
    WriteSettings("[IES]\r\nCodigo=4321\r\nDir eMEC=" + home.File("cursos") +
                  "\r\nArq eMEC=lista.csv\r\n[Aluno]\r\nMigracao=" + home.File("meus") +
                  "\r\nErros=" + home.File("relatorios") + "\r\nTop=-20\r\nLeft=300\r\n");
    form.FormShow();

    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(form.Caption.Get(), "Quiralto: Módulo Aluno - IES 4321");
    EXPECT_EQ(form.MigrationFolder, home.File("meus"));
    EXPECT_EQ(form.ErrorsFolder, home.File("relatorios"));
    // Nothing in the test creates this folder; a stored folder that does not exist yet is made at
    // start, as the default ones are.
    EXPECT_TRUE(DirectoryExists(home.File("meus")));
    EXPECT_EQ(form.Position.left, 300);
    // The stored Top of -20 is raised to 0, while Left=300 is taken as it stands.
    EXPECT_EQ(form.Position.top, 0);
    // One heading row and one course: the title line of the CSV is not counted as a course.
    ASSERT_EQ(form.courses.SGCursosEMEC.RowCount(), 2);
    EXPECT_EQ(form.courses.SGCursosEMEC.Cell(3, 1), "DIREITO");
}

// The e-MEC list read at start as every side file is: a spreadsheet's
// Windows-1252 list reads, what is no course list is refused with a word.
TEST_F(StudentFormTest, StartReadsAnyEncodingOfTheEmecListAndSaysWhyOneIsRefused) {
    const struct {
        const char* what;
        // Held as bytes with their own length. The first literal is split after \xF3 because a hex
        // escape takes in each hex digit that follows, and the "d" of "digo" is one. The random
        // bytes need the explicit length 6: built from a plain C string, the text would end at the
        // zero byte after three.
        std::string bytes;
        const char* course;   // column 3 of row 1; empty: refused
        const char* message;  // part of the notice
    } cases[] = {
        {"Windows-1252",
         "C\xF3"
         "digo,Grau,Modalidade,Curso\r\n1001,B,P,ADMINISTRA\xC7\xC3O\r\n",
         "ADMINISTRAÇÃO", ""},
        {"titles only", "Código,Grau,Modalidade,Curso\r\n", "", "lista.csv não tem nenhum curso do e-MEC."},
        {"no titles", "1001,B,P,DIREITO\r\n", "", "lista.csv não é uma lista de cursos do e-MEC"},
        {"random bytes", std::string("\xD1\x8A\x01\x00\xFF\n", 6), "", "lista.csv não foi lido: não é um arquivo"},
    };
    for (const auto& c : cases) {
        // A new form for each case: the fixture's own form already holds two courses, and a form
        // used again could show the course of the case before as if it had just been read.
        StudentForm started{ui, folders};
        home.Write("cursos/lista.csv", c.bytes);
        WriteSettings("[IES]\r\nCodigo=4321\r\nDir eMEC=" + home.File("cursos") + "\r\nArq eMEC=lista.csv\r\n");
        ui.Clear();
        started.FormShow();
        const StringGrid& courses = started.courses.SGCursosEMEC;
        // An empty `course` marks a list that must be refused. Accepted lists must raise no
        // notice, so `message` is not looked at for them.
        if (*c.course) {
            EXPECT_TRUE(ui.shown.empty()) << c.what << ": " << ui.LastText();
            EXPECT_EQ(courses.CellText(3, 1), c.course) << c.what;
        } else {
            EXPECT_NE(ui.LastText().find(c.message), std::string::npos) << c.what << ": " << ui.LastText();
            EXPECT_EQ(courses.CellText(3, 1), "") << c.what;  // no course taken from it
        }
    }
}

TEST_F(StudentFormTest, MissingLayoutsCloseTheWindowWithoutAskingToSave) {
    TempFolder emptyInstall;
    // The second folder is the installation's, where the layout files are looked for; pointing it
    // at an empty folder makes the start fail there. The documents folder stays the usual one, so
    // the settings written below are found and the institution is not the reason for stopping.
    FixedFolders noLayouts{home.File("Documentos"), emptyInstall.Path(), home.File("local"), home.File("bin")};
    StudentForm bare{ui, noLayouts};
    WriteSettings("[IES]\r\nCodigo=1234\r\n");
    bare.FormShow();

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Arquivo de leiaute não encontrado! Reinstale o programa.");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    EXPECT_TRUE(bare.CloseRequested.Get());
    // The saved flag is down, yet the close below must go through with the layout notice still the
    // only message. The flag alone therefore does not decide whether FormClose asks.
    EXPECT_FALSE(bare.MigrationSaved());

    EXPECT_TRUE(bare.FormClose());
    EXPECT_EQ(ui.shown.size(), 1u);
    // The settings written above hold no Migracao key, so finding one proves that the close stored
    // the settings even after a failed start.
    EXPECT_TRUE(IniFile(SettingsPath()).Find("Aluno", "Migracao").has_value());
}

// ---------------------------------------------------------------- close

struct CloseCase {
    const char* name;
    bool migrationSaved;
    // Either flag being down is enough for the question: FoundRecordsUnsaved has its table saved
    // and is still asked.
    bool foundMemoSaved;
    Answer answer;
    bool asked;
    // What FormClose returns. Yes saves but gives false, so the window stays open and has to be
    // closed again; No is the one answer here that closes over unsaved data.
    bool closes;
    bool saves;
};

class CloseTest : public StudentFormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, AsksOnlyAboutUnsavedDataAndAnswersDecide) {
    const CloseCase& c = GetParam();
    LoadTable(TwoStudents());
    // The flags are set directly instead of through edits, so a case has exactly the state it
    // names and the two can be down separately.
    SavedFlags::SetTable(form, c.migrationSaved);
    SavedFlags::SetMemo(form, c.foundMemoSaved);
    ui.answers = {c.answer};
    const std::string target = home.File("Migracao/salvo.txt");
    // Queued in each case, even where nothing may be saved: whether the file appears then depends
    // on the form's decision and not on a cancelled dialog.
    ui.saveFiles = {target};

    EXPECT_EQ(form.FormClose(), c.closes);
    EXPECT_EQ(QuestionCount("Deseja salvar os dados atuais antes de sair?"), c.asked ? 1 : 0);
    EXPECT_EQ(FileExists(target), c.saves);
    // The settings are written first, whatever the answer.
    EXPECT_EQ(IniFile(SettingsPath()).ReadString("Aluno", "Migracao", ""), form.MigrationFolder);
    if (c.asked) {
        EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNoCancel);
    }
}

// The last argument turns the case name into part of the test name, so within one suite the names
// must differ and consist of letters and digits. DialogClosed must behave as Cancel: a question
// closed without an answer neither closes the window nor saves.
INSTANTIATE_TEST_SUITE_P(Answers, CloseTest,
                         ::testing::Values(CloseCase{"AllSaved", true, true, Answer::Yes, false, true, false},
                                           CloseCase{"Cancel", false, true, Answer::Cancel, true, false, false},
                                           CloseCase{"DialogClosed", false, true, Answer::None, true, false, false},
                                           CloseCase{"No", false, true, Answer::No, true, true, false},
                                           CloseCase{"YesSavesAndStays", false, true, Answer::Yes, true, false, true},
                                           CloseCase{"FoundRecordsUnsaved", true, false, Answer::No, true, true,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudentFormTest, ClosingAgainAfterSavingEndsWithoutAQuestion) {
    LoadTable(TwoStudents());
    SavedFlags::SetTable(form, false);
    ui.answers = {Answer::Yes};
    ui.saveFiles = {home.File("Migracao/salvo.txt")};
    // Yes writes the file and raises the saved flag but refuses this close. The second call then
    // finds nothing unsaved and returns true without a question.
    EXPECT_FALSE(form.FormClose());
    ui.Clear();
    EXPECT_TRUE(form.FormClose());
    EXPECT_TRUE(ui.shown.empty());
}

// ---------------------------------------------------------------- open

TEST_F(StudentFormTest, OpeningLoadsTheTableAndResetsTheTools) {
    // Leftovers in the memos, the report label and both option groups, so that the empty and zero
    // values checked below come from the opening and not from a fresh form.
    form.batch.MmBucaLote.SetText("12345678901");
    form.copy.Memo2.SetText("40|1234");
    form.errors.MmErros2.SetText("relatório antigo");
    form.errors.LbErros2.Set("antigo.txt");
    form.batch.RGO.Set(2);
    form.search.RGO2.Set(1);
    const std::string path = OfferFile("alunos.txt", TwoStudents());
    // With the flag down the opening would first ask about unsaved data; raised, the test goes
    // straight to the file dialog.
    SavedFlags::SetTable(form, true);
    form.BtLerArqExportClick();

    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].filter, "Alunos|*.txt");
    EXPECT_EQ(ui.fileRequests[0].initialFolder, home.File("Migracao"));
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 5);
    EXPECT_EQ(form.sgAlunoAtual.Cell(3, 3), "BRUNO COSTA");
    EXPECT_EQ(form.sgAlunoAtual.ColWidth(13), 40);
    EXPECT_EQ(form.sgAlunoAtual.ColWidth(1), 25);
    EXPECT_EQ(form.CurrentFileName, "alunos.txt");
    EXPECT_EQ(form.LbArquivo.Get(), "alunos.txt");
    EXPECT_EQ(form.MigrationFolder, FolderOf(path));
    // Registros counts both record types and Alunos the records 41 alone: four rows, two students.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 4    -    Nr Alunos: 2");
    EXPECT_TRUE(form.batch.MmBucaLote.Empty());
    EXPECT_TRUE(form.copy.Memo2.Empty());
    EXPECT_TRUE(form.errors.MmErros2.Empty());
    EXPECT_EQ(form.errors.LbErros2.Get(), "");
    EXPECT_EQ(form.batch.RGO.Get(), 0);
    EXPECT_EQ(form.search.RGO2.Get(), 0);
    // The cursor stands on the first record, and it is shown.
    EXPECT_EQ(form.detail.sgParte1.Cell(2, 3), "ANA SILVA");
    // Back at 0, so whatever raised it during the reading was undone again. BadFileTest checks the
    // same after a failed reading.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(StudentFormTest, OpeningAttachesTheErrorReportOfTheFile) {
    // The report is found by name in the errors folder: alunos.txt without its extension plus
    // _Relatorio_erros.txt.
    home.Write("Erros/alunos_Relatorio_erros.txt", "Linha 2: CPF inválido\r\n");
    OfferFile("alunos.txt", TwoStudents());
    SavedFlags::SetTable(form, true);
    form.BtLerArqExportClick();
    EXPECT_EQ(form.errors.LbErros2.Get(), "alunos_Relatorio_erros.txt");
    EXPECT_TRUE(form.errors.MmErros2.Contains("CPF inválido"));
}

struct UnsavedOpenCase {
    const char* name;
    Answer answer;
    // When false, the save dialog is cancelled, so answering Yes leaves the table unsaved and the
    // opening must be given up.
    bool saveChosen;  // the save dialog gets a file
    bool opens;
};

class UnsavedOpenTest : public StudentFormTest, public ::testing::WithParamInterface<UnsavedOpenCase> {};

TEST_P(UnsavedOpenTest, UnsavedTableIsSavedOrGivenUpBeforeAnotherFileReplacesIt) {
    const UnsavedOpenCase& c = GetParam();
    LoadTable(TwoStudents());
    SavedFlags::SetTable(form, false);
    SavedFlags::SetMemo(form, false);
    ui.answers = {c.answer, Answer::No};  // the second: the found records' question after a save
    if (c.saveChosen) ui.saveFiles = {home.File("Migracao/salvo.txt")};
    OfferFile("outro.txt", "40|1234\r\n" + Record("41", {{3, "CARLA"}}) + "\r\n" + Record("42", {{7, "2"}}) + "\r\n");
    form.BtLerArqExportClick();

    EXPECT_EQ(ui.shown[0].text, "Tem dados de migração não salvos, deseja salvar?");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    // A name and a row count that belong together: outro.txt has two records and so 3 rows with
    // the heading, while the kept table still has its 5. A half-done change would break one of the
    // two checks.
    EXPECT_EQ(form.CurrentFileName, c.opens ? "outro.txt" : "alunos.txt");
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), c.opens ? 3 : 5);
    // After No neither the old table nor the old found records count as unsaved, so the new file
    // starts with both flags up.
    if (c.answer == Answer::No) {
        EXPECT_TRUE(form.MigrationSaved());
        EXPECT_TRUE(form.FoundMemoSaved());
    }
}

// Only a completed save or an explicit No lets the other file in. YesButSaveCancelled and
// DialogClosed both keep the old table, since in neither has the officer given the data up.
INSTANTIATE_TEST_SUITE_P(Answers, UnsavedOpenTest,
                         ::testing::Values(UnsavedOpenCase{"YesSaves", Answer::Yes, true, true},
                                           UnsavedOpenCase{"YesButSaveCancelled", Answer::Yes, false, false},
                                           UnsavedOpenCase{"NoGivesUp", Answer::No, false, true},
                                           UnsavedOpenCase{"DialogClosed", Answer::None, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudentFormTest, OpeningAnotherFileLeavesNoStudentOfTheOldOneOnShow) {
    LoadTable(TwoStudents());
    // Arguments are column, then row. Row 3 is BRUNO's record 41, which becomes the current
    // student and must be forgotten once his file is replaced.
    form.detail.sgAlunoAtualSelectCell(1, 3);
    ASSERT_EQ(form.lookup.CurrentStudentRow, 3);
    // Not a student block at the top: nothing of the new file can be shown.
    OfferFile("outro.txt", "40|1234\r\n" + Record("42", {{2, "RA9"}}) + "\r\n" + Record("41", {{3, "CARLA"}}) + "\r\n");
    form.BtLerArqExportClick();
    EXPECT_EQ(form.CurrentFileName, "outro.txt");
    EXPECT_EQ(form.detail.sgParte1.Cell(2, 3), "");
    EXPECT_EQ(form.LbAluno.Get(), "");
    // Row 0 is the heading row and can never hold a student, so 0 means that none is current.
    EXPECT_EQ(form.lookup.CurrentStudentRow, 0);
}

TEST_F(StudentFormTest, CancellingTheOpenDialogChangesNothing) {
    LoadTable(TwoStudents());
    // Filled because a successful opening empties these memos: the reset must wait until a file
    // has been chosen. No file is queued here, so the dialog is cancelled.
    form.batch.MmBucaLote.SetLines({"12345678901", "1234567"});
    form.copy.Memo2.SetText("40|1234");
    form.BtLerArqExportClick();
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 5);
    EXPECT_EQ(form.CurrentFileName, "alunos.txt");
    EXPECT_EQ(form.batch.MmBucaLote.Lines(), (std::vector<std::string>{"12345678901", "1234567"}));
    EXPECT_EQ(form.copy.Memo2.Lines(), std::vector<std::string>{"40|1234"});
}

TEST_F(StudentFormTest, CoursesMissingFromTheListAreToldOncePerFileOpened) {
    // The codes follow the heading one to a line, each ended by \r, the last one too. 9999 is not
    // among the two courses the fixture lists.
    const std::string kMissing = "Cursos não encontrados na lista do e-MEC: \r9999\r";
    const std::string text = "40|1234\r\n" + Record("41", {{3, "ANA"}}) + "\r\n" +
                             Record("42", {{2, "RA1"}, {4, "9999"}, {7, "2"}}) + "\r\n";
    // ui.shown is not cleared between the rounds, so the count grows with the openings: 1 after
    // the first, 2 after the second. A notice repeated by the edit or the cleaning would make it
    // too high, and one told once per program run would leave it at 1.
    for (int opening = 1; opening <= 2; ++opening) {
        OfferFile("alunos.txt", text);
        SavedFlags::SetTable(form, true);
        form.BtLerArqExportClick();
        // Edits and table changes count again without telling it again.
        form.sgAlunoAtual.SetCell(7, 2, "3");
        form.detail.sgAlunoAtualEditingDone(7, 2);
        form.cleaning.BtExcluirErrosClick();
        EXPECT_EQ(QuestionCount(kMissing), opening) << "opening " << opening;
    }
}

TEST_F(StudentFormTest, APreviousLayoutFileIsAnnouncedAndAdjusted) {
    // No record wider than 65 fields: the previous census layout.
    std::string old41 = "41|1|ANA|12345678901";
    // k is the field number and each pass adds one separator, so the record ends with 22 fields,
    // all empty from 5 on except field 12.
    for (int k = 5; k <= 22; ++k) old41 += k == 12 ? "|1" : "|";
    std::string old42 = "42|RA1|x|1001";
    // Ends at exactly 65 fields, the widest that still counts as the previous layout, with "1" in
    // field 28 and "A" in field 29.
    for (int k = 5; k <= 65; ++k) old42 += k == 28 ? "|1" : k == 29 ? "|A" : "|";
    OfferFile("antigo.txt", "40|1234\r\n" + old41 + "\r\n" + old42 + "\r\n");
    SavedFlags::SetTable(form, true);
    form.BtLerArqExportClick();

    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text,
              "Este arquivo não corresponde ao leiaulte do CENSO 2024!\rSerá feito um ajuste automático!");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    EXPECT_EQ(ui.shown[0].buttons, Buttons::Ok);
    EXPECT_FALSE(form.TableAdjusting);
    // The 73 fields of the current record 42 plus column 0: the table has the new width although
    // no line of the file was that wide.
    EXPECT_EQ(form.sgAlunoAtual.ColCount(), 74);
    EXPECT_EQ(form.sgAlunoAtual.Cell(15, 1), "0");  // record 41 with field 12 = "1"
    EXPECT_EQ(form.sgAlunoAtual.Cell(58, 2), "1");  // the old field 28 of a non-federal institution
    EXPECT_EQ(form.sgAlunoAtual.Cell(59, 2), "2");
    EXPECT_EQ(form.sgAlunoAtual.Cell(61, 2), "A");  // the old field 29
}

TEST_F(StudentFormTest, ACurrentLayoutFileIsNotAdjusted) {
    OfferFile("alunos.txt", TwoStudents());
    SavedFlags::SetTable(form, true);
    form.BtLerArqExportClick();
    EXPECT_EQ(form.sgAlunoAtual.Cell(2, 2), "RA1");
    EXPECT_EQ(form.sgAlunoAtual.Cell(4, 2), "1001");
    EXPECT_TRUE(ui.shown.empty());
}

// A nickname opened with a quote that never closes: the file reads as it
// stands, and the officer is told where.
TEST_F(StudentFormTest, AStrayQuoteIsReadAsACharacterAndTheOfficerIsTold) {
    std::string text = TwoStudents();
    // The quote opens at the very start of the field, and the second one is followed by " SILVA"
    // instead of a separator, so the field is never closed as a quoted one.
    text.replace(text.find("ANA SILVA"), 9, "\"ANA\" SILVA");
    const std::string path = OfferFile("alunos.txt", text);
    SavedFlags::SetTable(form, true);
    form.BtLerArqExportClick();
    EXPECT_EQ(form.sgAlunoAtual.Cell(3, 1), "\"ANA\" SILVA");
    EXPECT_EQ(form.sgAlunoAtual.Cell(3, 3), "BRUNO COSTA");
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 5);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "O arquivo " + path + " tem aspas que nunca se fecham, lidas como caracteres comuns (linha 2).");
    EXPECT_EQ(ui.shown[0].kind, Shown::Plain);
}

struct BadFileCase {
    const char* name;
    // An empty optional and an empty string are different cases: the first leaves no file on disk,
    // the second writes one of zero bytes, and each has its own reason text.
    std::optional<std::string> content;  // none: the file does not exist
    const char* reason;                  // on the line after "Arquivo imcompatível!"; ARQUIVO: the file
};

class BadFileTest : public StudentFormTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, AFileThatCannotBeReadKeepsEverythingUntilTheOfficerClears) {
    LoadTable(TwoStudents());
    form.LbArquivo.Set("alunos.txt");
    const std::string path = home.File("Migracao/ruim.txt");
    if (GetParam().content) home.Write("Migracao/ruim.txt", *GetParam().content);
    ui.openFiles.push_back(path);
    ui.answers = {Answer::No};  // "Deseja apagar todos os dados!"
    form.BtLerArqExportClick();

    // Stops here when a message is missing, since the checks below index shown[0] and shown[1].
    ASSERT_GE(ui.shown.size(), 2u);
    std::string reason = GetParam().reason;
    // Puts the full path in place of the 7 letters of ARQUIVO. The search minds capitals, so the
    // ordinary word "arquivo" in the same text stays. Each reason must hold the word, or replace()
    // would throw on the position not found.
    reason.replace(reason.find("ARQUIVO"), 7, path);
    EXPECT_EQ(ui.shown[0].text, "Arquivo imcompatível!\r" + reason);
    EXPECT_EQ(ui.shown[0].kind, Shown::Plain);
    // After the reason the form offers to clear the table. The answer No must leave the rows, the
    // file name and its label as they were before the attempt.
    EXPECT_EQ(ui.shown[1].text, "Deseja apagar todos os dados!");
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 5);
    EXPECT_EQ(form.CurrentFileName, "alunos.txt");
    EXPECT_EQ(form.LbArquivo.Get(), "alunos.txt");
    EXPECT_EQ(ui.busyDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         ::testing::Values(BadFileCase{"Missing", std::nullopt,
                                                       "Não foi possível abrir o arquivo ARQUIVO"
                                                       " (o arquivo ou a pasta não existe)."},
                                           BadFileCase{"Empty", "", "O arquivo ARQUIVO está vazio."},
                                           BadFileCase{"OnlyEmptyLines", "\r\n\r\n", "O arquivo ARQUIVO está vazio."},
                                           BadFileCase{"FarWiderThanAnyLayout",
                                                       "40|1\r\n41|a\r\n" + std::string(1000, '|'),
                                                       "O arquivo ARQUIVO não foi lido: a linha 3 tem mais de 1.000 "
                                                       "campos, muito além de qualquer leiaute do Censo."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudentFormTest, AFileThatCannotBeReadIsClearedWhenTheOfficerSaysSo) {
    LoadTable(TwoStudents());
    ui.openFiles.push_back(home.File("Migracao/nao_existe.txt"));
    ui.answers = {Answer::Yes};  // apagar; the table holds nothing unsaved
    form.BtLerArqExportClick();
    // Only the heading row is left, and the current name is emptied instead of taking that of the
    // file that could not be read.
    EXPECT_EQ(form.sgAlunoAtual.RowCount(), 1);
    EXPECT_EQ(form.CurrentFileName, "");
}

TEST_F(StudentFormTest, AFileNamedAsAReportOrInTheErrorsFolderIsShownAsTheErrorReport) {
    const struct {
        const char* what;
        const char* path;  // under the home folder; the errors folder is "Erros"
        // True when the file must go to the error memo instead of the table. The names with
        // "cerro", "ERROS" and "Erro" are there because a plain search for "erro" would take them
        // for reports.
        bool report;
    } cases[] = {
        {"a report in the errors folder", "Erros/resultado.txt", true},
        {"a file named as a report", "Migracao/alunos_Relatorio_erros.txt", true},
        {"a report name in capitals", "Migracao/ALUNOS_RELATORIO_ERROS_2.TXT", true},
        {"a campus whose name holds \"erro\"", "Migracao/alunos_cerro_largo.txt", false},
        {"a name with ERRO in capitals that is no report", "Migracao/ERROS.TXT", false},
        {"a folder of a campus in Cerro Largo", "Cerro Largo/alunos.txt", false},
        {"a folder named after errors", "Relatorios de Erro/alunos.txt", false},
    };
    for (const auto& c : cases) {
        LoadTable(TwoStudents());
        form.errors.MmErros2.Clear();
        // Set back in each round, so that standing on TabErros afterwards can only come from this
        // opening and not from an earlier report.
        form.PageIndex.Set(TabDetalhes);
        // Each file has the same migration text, so its content cannot decide: name and folder
        // alone make the difference.
        const std::string path = home.Write(c.path, TwoStudents());
        ui.Clear();
        ui.openFiles.push_back(path);
        form.BtLerArqExportClick();

        EXPECT_TRUE(ui.shown.empty()) << c.what << ": " << ui.LastText();
        EXPECT_EQ(form.errors.MmErros2.Contains("40|1234"), c.report) << c.what;
        // A report opened directly shows its full path here, while one attached to a migration
        // file shows its name only. Opening Cerro Largo/alunos.txt attaches nothing: the report
        // named after alunos.txt was written to Migracao, not to the errors folder.
        EXPECT_EQ(form.errors.LbErros2.Get(), c.report ? path : "") << c.what;
        EXPECT_EQ(form.PageIndex.Get() == TabErros, c.report) << c.what;
        // A report leaves the table alone; a migration file replaces it.
        EXPECT_EQ(form.CurrentFileName, c.report ? "alunos.txt" : FileNameOf(path)) << c.what;
    }
}

TEST_F(StudentFormTest, TheFoundRecordsFileOfTheOpenedFileIsLoadedBack) {
    home.Write("Erros/dados_ToCorrect.txt", "40|1234\r\n41|x\r\n");
    form.search.MmExtracao.SetText("linha antiga");
    form.search.lbErros1.Set("antigo");
    // The extension in capitals is dropped like a small one: dados.TXT leads to
    // dados_ToCorrect.txt in the errors folder.
    OfferFile("dados.TXT", TwoStudents());
    SavedFlags::SetTable(form, true);
    SavedFlags::SetMemo(form, false);
    ui.answers = {Answer::No};  // the unsaved memo is given up for the file's own
    form.BtLerArqExportClick();

    EXPECT_EQ(form.FoundRecordsFileName, "dados_ToCorrect.txt");
    EXPECT_EQ(form.search.MmExtracao.Lines(), (std::vector<std::string>{"40|1234", "41|x"}));
    EXPECT_EQ(form.search.lbErros1.Get(), "dados_ToCorrect.txt");
    EXPECT_TRUE(form.FoundMemoSaved());  // the memo holds what its file holds
}

TEST_F(StudentFormTest, WithoutAFoundRecordsFileTheMemoIsEmptied) {
    form.search.MmExtracao.SetText("linha antiga");
    form.search.lbErros1.Set("antigo");
    OfferFile("alunos.txt", TwoStudents());
    SavedFlags::SetTable(form, true);
    form.BtLerArqExportClick();
    // The name is set although no such file exists, while the label stays empty: the label tells
    // what was loaded, the name which file belongs to the opened one.
    EXPECT_EQ(form.FoundRecordsFileName, "alunos_ToCorrect.txt");
    EXPECT_TRUE(form.search.MmExtracao.Empty());
    EXPECT_EQ(form.search.lbErros1.Get(), "");
}

// ---------------------------------------------------------------- save

TEST_F(StudentFormTest, SavingRightAfterOpeningWritesTheSameBytes) {
    const std::string text = TwoStudents();
    LoadTable(text);
    // Lowered first, so that the raised flag below is the work of the save and not left over from
    // loading.
    SavedFlags::SetTable(form, false);
    const std::string target = home.File("Saida/copia.txt");
    // The target folder has to exist before the dialog is answered with a file in it. It differs
    // from Migracao, which lets the test see MigrationFolder move.
    std::filesystem::create_directories(home.File("Saida"));
    ui.saveFiles = {target};
    form.BtSalvarArqExportClick();

    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Savar arquivo como");
    EXPECT_EQ(ui.fileRequests[0].filter, "Arquivo|*.txt");
    EXPECT_EQ(ui.fileRequests[0].initialFolder, home.File("Migracao"));
    EXPECT_EQ(ui.fileRequests[0].fileName, "alunos.txt");
    // Compared byte for byte, so the header, the empty fields and the CR LF line ends must all
    // survive loading and writing.
    EXPECT_EQ(ReadAll(target), text);
    EXPECT_TRUE(form.MigrationSaved());
    // After a save the current name is the full path, whereas after an opening it is the bare file
    // name; the label shows the bare name in both cases. Code that uses CurrentFileName must cope
    // with both forms.
    EXPECT_EQ(form.CurrentFileName, target);
    EXPECT_EQ(form.LbArquivo.Get(), "copia.txt");
    EXPECT_EQ(form.MigrationFolder, home.File("Saida"));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(StudentFormTest, CancellingTheSaveDialogChangesNothing) {
    LoadTable(TwoStudents());
    SavedFlags::SetTable(form, false);
    // No file is queued, so the dialog is cancelled. The flag must stay down, or a later close
    // would drop the changes without asking.
    form.BtSalvarArqExportClick();
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.CurrentFileName, "alunos.txt");
}

TEST_F(StudentFormTest, AFailedSaveIsReportedAndKeepsTheTableUnsaved) {
    LoadTable(TwoStudents());
    SavedFlags::SetTable(form, false);
    // A folder where the file should be: the new file cannot take its place.
    const std::string target = home.File("Migracao/pasta.txt");
    // Writing a file below pasta.txt makes pasta.txt itself a folder. dentro.txt also keeps it
    // from being empty, and its content is checked later to show that the failed save left it
    // alone.
    home.Write("Migracao/pasta.txt/dentro.txt", "x");
    ui.saveFiles = {target};
    form.BtSalvarArqExportClick();

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, Shown::Plain);
    EXPECT_FALSE(ui.shown[0].text.empty());
    // Flag and name move only when the file has been written: after a failure the table still
    // counts as unsaved and still belongs to alunos.txt.
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.CurrentFileName, "alunos.txt");
    EXPECT_EQ(ReadAll(home.File("Migracao/pasta.txt/dentro.txt")), "x");
    int files = 0;
    // The iterator does not go into subfolders, so dentro.txt is not counted.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.File("Migracao"))) ++files;
    EXPECT_EQ(files, 2);  // alunos.txt and the folder: no temporary file left behind
}

struct FoundRecordsCase {
    const char* name;
    Answer answer;
    // Stands for two results at once: the memo's saved flag and whether its file exists. With No
    // both stay false although the table itself was saved.
    bool memoSaved;
};

class SaveFoundRecordsTest : public StudentFormTest, public ::testing::WithParamInterface<FoundRecordsCase> {};

TEST_P(SaveFoundRecordsTest, UnsavedFoundRecordsAreOfferedAfterTheTable) {
    LoadTable(TwoStudents());
    form.FoundRecordsFileName = "alunos_ToCorrect.txt";
    form.search.MmExtracao.SetLines({"40|1234", "41|x"});
    SavedFlags::SetMemo(form, false);
    const std::string memoFile = home.File("Erros/alunos_ToCorrect.txt");
    std::filesystem::create_directories(home.File("Erros"));
    // Taken in order: the table's dialog comes first, the memo's second. With No the second path
    // stays unused and its file must not appear.
    ui.saveFiles = {home.File("Migracao/salvo.txt"), memoFile};
    ui.answers = {GetParam().answer};
    form.BtSalvarArqExportClick();

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Tem dados de erros não salvos, deseja salvar?");
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_EQ(form.FoundMemoSaved(), GetParam().memoSaved);
    EXPECT_EQ(FileExists(memoFile), GetParam().memoSaved);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveFoundRecordsTest,
                         ::testing::Values(FoundRecordsCase{"Yes", Answer::Yes, true},
                                           FoundRecordsCase{"No", Answer::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- clear

struct ClearCase {
    const char* name;
    bool unsaved;
    std::vector<Answer> answers;
    int questions;
    bool cleared;
    bool saved;
};

class ClearTest : public StudentFormTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, ClearsOnlyWhenTheOfficerGivesTheDataUp) {
    const ClearCase& c = GetParam();
    LoadTable(TwoStudents());
    // Fills the detail grids with ANA, as UpdateCounts() below fills the record label; otherwise
    // finding them empty after the clearing would prove nothing.
    form.detail.sgAlunoAtualSelectCell(1, 1);
    form.search.MmExtracao.SetText("40|1234");
    form.search.lbErros1.Set("alunos_ToCorrect.txt");
    form.batch.MmBucaLote.SetText("RA1");
    form.UpdateCounts();
    SavedFlags::SetTable(form, !c.unsaved);
    ui.answers.assign(c.answers.begin(), c.answers.end());
    const std::string target = home.File("Migracao/salvo.txt");
    ui.saveFiles = {target};
    form.BtLimparClick();

    // An exact count, so a question too many fails as well. YesWithAllSaved must stop at one,
    // because nothing is left to save.
    ASSERT_EQ(static_cast<int>(ui.shown.size()), c.questions);
    EXPECT_EQ(ui.shown[0].text, "Deseja apagar todos os dados!");
    if (c.questions > 1) {
        EXPECT_EQ(ui.shown[1].text, "Tem dados não salvos, deseja salvar?");
    }
    EXPECT_EQ(FileExists(target), c.saved);
    if (c.cleared) {
        EXPECT_EQ(form.sgAlunoAtual.RowCount(), 1);
        EXPECT_EQ(form.CurrentFileName, "");
        EXPECT_EQ(form.LbArquivo.Get(), "");
        EXPECT_TRUE(form.search.MmExtracao.Empty());
        EXPECT_TRUE(form.batch.MmBucaLote.Empty());
        EXPECT_EQ(form.detail.sgParte1.Cell(2, 3), "");
        EXPECT_EQ(form.detail.SgParte2.Cell(2, 2), "");
        // Clearing empties the values in column 2 but keeps the field names in column 1.
        EXPECT_EQ(form.detail.sgParte1.Cell(1, 3), "Nome");
        EXPECT_FALSE(form.detail.DetailReady);
        EXPECT_EQ(form.LbAluno.Get(), "");
        EXPECT_EQ(form.search.lbErros1.Get(), "");
        EXPECT_EQ(form.LbRegistro.Get(), "");
        EXPECT_TRUE(form.MigrationSaved());
        EXPECT_TRUE(form.FoundMemoSaved());
    } else {
        // Declining and saving both end here, with rows, detail and found records untouched.
        EXPECT_EQ(form.sgAlunoAtual.RowCount(), 5);
        EXPECT_EQ(form.detail.sgParte1.Cell(2, 3), "ANA SILVA");
        EXPECT_FALSE(form.search.MmExtracao.Empty());
    }
}

// YesThenSave writes the file and leaves the table in place, so saving ends the action instead of
// leading on to the clearing. After the first Yes, data goes away only if nothing was unsaved or
// the officer answers No to saving; closing that question counts as stepping back.
INSTANTIATE_TEST_SUITE_P(
    Answers, ClearTest,
    ::testing::Values(ClearCase{"No", true, {Answer::No}, 1, false, false},
                      ClearCase{"YesWithAllSaved", false, {Answer::Yes}, 1, true, false},
                      ClearCase{"YesThenSave", true, {Answer::Yes, Answer::Yes}, 2, false, true},
                      ClearCase{"YesThenGiveUp", true, {Answer::Yes, Answer::No}, 2, true, false},
                      ClearCase{"YesThenDialogClosed", true, {Answer::Yes, Answer::None}, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- academic year

struct YearCase {
    const char* name;
    std::string typed;
    // The current year is not known when the cases are written, so 0 stands for it and is replaced
    // by ThisYear() in the test.
    int year;  // 0: this year
    bool message;
};

class YearTest : public StudentFormTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(YearTest, TheTypedYearIsTakenOrRefused) {
    const YearCase& c = GetParam();
    const int expected = c.year ? c.year : ThisYear();
    // The known starting year: the cases that expect 2024 show that text which is no number leaves
    // the census year unchanged.
    form.CensusYear = 2024;
    form.EdAno.Set(c.typed);
    form.EdAnoEditingDone();
    EXPECT_EQ(form.CensusYear, expected);
    if (c.message) {
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "Ano letivo incompatível!");
        EXPECT_EQ(ui.shown[0].kind, Shown::Plain);
        // On refusal the box is rewritten to match the year now in force, so the two cannot
        // disagree.
        EXPECT_EQ(form.EdAno.Get(), std::to_string(ThisYear()));
    } else {
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_EQ(form.EdAno.Get(), c.typed);
    }
}

// There are three outcomes. A number, even with a blank before it, is taken: " 2023" gives 2023. A
// number with a blank after it is refused with the message, and year and box go to the current
// year. Words or an empty box change nothing and raise no message, and the box keeps what was
// typed.
INSTANTIATE_TEST_SUITE_P(Typed, YearTest,
                         ::testing::Values(YearCase{"Plain", "2025", 2025, false},
                                           YearCase{"LeadingBlank", " 2023", 2023, false},
                                           YearCase{"TrailingBlank", "2025 ", 0, true},
                                           YearCase{"NotANumber", "dois mil", 2024, false},
                                           YearCase{"Empty", "", 2024, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quiralto::student::testing
