// Tirvesk's window as a whole: start-up and close with the settings, the
// legacy layout upgraded on opening and on start-up, saving and clearing,
// files that are refused.
#include "common/file_io.h"
#include "common/ini_file.h"
#include "common/settings.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// Drives a TeacherForm without a real window: each test queues dialog answers and file choices in
// `ui`, calls the button handlers directly, then reads the table, the labels, the saved flags and
// the files written. Files live in a temporary home and the settings in an ini file there, so
// start-up and close can be followed through the disk. The queued names and answers must be in
// place before the handler that asks for them runs. The last test checks the academic year by
// itself, without a form.
class TeacherFormTest : public TeacherFixture {
protected:
    // Start-up as the window runs it, with the settings of a session that left `file` open.
    void StartUp(const std::string& file = "") {
        // The folder has to exist before the ini file is written. Only the file name goes into
        // "Docentes"; the folder it is looked up in comes from "Migracao".
        EnsureFolder(SuiteFolder(folders));
        IniFile ini(SettingsFilePath(folders));
        ini.WriteString("IES", "Codigo", "1234");
        ini.WriteString("Docente", "Migracao", home.File("Migracao"));
        ini.WriteString("Docente", "Inicio Anoletivo", "02/03/2024");
        if (!file.empty()) ini.WriteString("Docente", "Docentes", file);
        ini.UpdateFile();
        // Both flags start as unsaved, so a test that finds them set after FormShow knows that
        // start-up set them.
        SavedFlags::SetTable(form, false);
        SavedFlags::SetMemo(form, false);
        form.FormShow();
    }
};

// A teacher of the previous layout with field 31 (then field 30) "1" written as given.
std::string LegacyWithTeaching(const std::string& field31) {
    // The numbers are those of the current layout. "x16" is a marker: finding it in column 16
    // after the upgrade shows that the new field 15 went in before it and nothing else moved.
    return LegacyTeacher({{3, "ANA"}, {12, "1"}, {16, "x16"}, {24, "2"}, {31, field31}});
}

// The same " 1" gives two results. Opening compares field 31 with exactly "1" and leaves the
// situation at "2", while start-up also accepts the spaced form and sets "1".
TEST_F(TeacherFormTest, ThePreviousLayoutGetsField15AndTheSituationFromTeaching) {
    const struct {
        const char* what;
        bool atStartUp;
        std::string field31;
        const char* situation;  // field 24 after the upgrade
    } cases[] = {
        {"opened: \"1\"", false, "1", "1"},
        {"opened: \" 1\" is not \"1\"", false, " 1", "2"},
        {"reopened at start-up: \" 1\" counts", true, " 1", "1"},
        {"reopened at start-up: \"0\"", true, "0", "2"},
    };
    // The cases share one form, so each file also replaces what the case before it left.
    for (const auto& c : cases) {
        const std::vector<std::string> records = {LegacyWithTeaching(c.field31), Record("32", {{2, "100"}})};
        if (c.atStartUp) {
            home.Write("Migracao/antigo.txt", Migration(records));
            StartUp("antigo.txt");
        } else {
            Open(records, "antigo.txt");
        }
        EXPECT_EQ(form.CurrentFileName, "antigo.txt") << c.what;
        // Column 0 plus the 38 fields of the current layout; the title cell of the last column
        // must read "38" as well.
        EXPECT_EQ(form.Table.ColCount(), 39) << c.what;
        EXPECT_EQ(form.Table.RowStrings(0)[38], "38") << c.what;
        EXPECT_EQ(form.Table.CellText(15, 1), "0") << c.what;  // disability "1": monocular vision "0"
        EXPECT_EQ(form.Table.CellText(16, 1), "x16") << c.what;
        EXPECT_EQ(form.Table.CellText(24, 1), c.situation) << c.what;
        EXPECT_EQ(form.LbArquivo.Get(), "antigo.txt") << c.what;
        EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 2    -    Nr Docentes: 1") << c.what;
        EXPECT_TRUE(form.MigrationSaved() && form.FoundMemoSaved()) << c.what;
    }
    // Saved with the current layout's fields.
    ui.saveFiles.push_back(home.File("Migracao/novo.txt"));
    form.BtSalvarCursoClick();
    const std::string saved = home.Read("Migracao/novo.txt");
    EXPECT_EQ(saved.substr(0, 9), "30|1234\r\n");
    // One separator in the header "30|1234", 37 between the teacher's 38 fields and one in
    // "32|100": 39 in all.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 1 + 37 + 1);
    EXPECT_EQ(form.CurrentFileName, "novo.txt");
}

// The records show what saving drops: the teacher's 39th field, everything after the type in
// "33|x|y", and nothing of the row count, since a row without a type still gives an empty line.
TEST_F(TeacherFormTest, SavingWritesTheHeaderAndEachRecordWithItsLayoutsFields) {
    Open({Record("31", {{3, "ANA"}, {38, "1"}}) + "|extra", Record("32", {{2, "100"}}), "33|x|y", " "});
    // Row 4 held a single space as its type; emptied, it must come out as a line with no
    // characters.
    form.Table.SetCell(1, 4, "");
    form.detail.sgDocenteAtualValidateEntry(3, 1, "ANA MARIA");
    EXPECT_FALSE(form.MigrationSaved());
    ui.saveFiles.push_back(home.File("saida.txt"));
    form.BtSalvarCursoClick();
    EXPECT_EQ(home.Read("saida.txt"),
              "30|1234\r\n" + Record("31", {{3, "ANA MARIA"}, {38, "1"}}) + "\r\n32|100\r\n33\r\n\r\n");
    EXPECT_TRUE(form.MigrationSaved());
    // The folder of the file just saved is the migration folder afterwards.
    EXPECT_EQ(form.MigrationFolder, home.Path());
}

TEST_F(TeacherFormTest, AnotherModulesFileOrACutOffOneLeavesTheTableAsItWas) {
    Open({Record("31", {{3, "ANA"}}), Record("32", {{2, "100"}})});
    // The officer's pasted list and the filter's count outlive a cancelled or refused open.
    form.batch.MmCPF2.SetLines({"12345678901"});
    form.exercise.LbFiltro.Set("Número de casos: 1");
    ui.openFiles.push_back(std::nullopt);  // the dialog cancelled
    form.BtLerCursosClick();
    // Thirty characters off the end fall inside BIA's record, so the file still starts with a good
    // header and a whole teacher, and only its end gives it away.
    const std::string cut = Migration({Record("31", {{3, "ANA"}}), Record("31", {{3, "BIA"}})});
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"a student file", "40|1234\r\n41|x|y\r\n", "não é um arquivo de migração de docentes"},
        {"cut off in its last record", cut.substr(0, cut.size() - 30), "parece incompleto"},
        {"empty", "", "está vazio"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the count of one message below covers this refusal alone.
        ui.Clear();
        ui.openFiles.push_back(home.Write("Migracao/outro.txt", c.bytes));
        form.BtLerCursosClick();
        EXPECT_EQ(ui.Texts().size(), 1u) << c.what;
        EXPECT_NE(ui.LastText().find(c.message), std::string::npos) << c.what << ": " << ui.LastText();
        EXPECT_EQ(form.CurrentFileName, "docentes.txt") << c.what;
        // One entry per record: the teacher's name, and an empty cell for the link, which has no
        // field 3.
        EXPECT_EQ(Column(3), (std::vector<std::string>{"ANA", ""})) << c.what;
        EXPECT_EQ(form.batch.MmCPF2.Lines(), std::vector<std::string>{"12345678901"}) << c.what;
        EXPECT_EQ(form.exercise.LbFiltro.Get(), "Número de casos: 1") << c.what;
    }
    // A file that does open starts without them.
    Open({Record("31", {{3, "BIA"}})}, "outros.txt");
    EXPECT_TRUE(form.batch.MmCPF2.Empty());
    EXPECT_EQ(form.exercise.LbFiltro.Get(), "");
}

TEST_F(TeacherFormTest, StartUpReadsItsSectionAndCloseWritesIt) {
    home.Write("Migracao/docentes.txt", Migration({Record("31", {{3, "ANA"}}), Record("32", {{2, "100"}})}));
    StartUp("docentes.txt");
    EXPECT_EQ(form.Caption.Get(), "Quiralto: Módulo Docente - IES 1234");
    EXPECT_EQ(form.EdtDiaInicioAnoLetivo.Get(), "02/03/2024");
    // The brackets hold the CPF, which is empty in this record.
    EXPECT_EQ(form.LbDocente.Get(), "Docente: ANA ()");
    // The name comes from the open file's: "docentes.txt" gives "docentes_ToCorrect.txt".
    EXPECT_EQ(form.FoundRecordsFileName, "docentes_ToCorrect.txt");
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto/Docente/Erros")));
    form.staff.AcademicYearEnd.Set("20/12/2024");
    form.Table.SetCell(3, 1, "BIA");
    // Marked as unsaved by hand so that closing has a reason to ask.
    SavedFlags::SetTable(form, false);
    ui.answers = {Answer::Cancel};
    // Cancel keeps the window open, yet the settings are already written by then, as the ini file
    // read from disk below shows.
    EXPECT_FALSE(form.FormClose());
    EXPECT_EQ(ui.LastText(), "Deseja salvar os dados atuais antes de sair?");
    const IniFile ini(SettingsFilePath(folders));
    EXPECT_EQ(ini.ReadString("Docente", "Fim Anoletivo", ""), "20/12/2024");
    EXPECT_EQ(ini.ReadString("Docente", "Docentes", ""), "docentes.txt");

    // The file of the last session is gone: an empty table and no message.
    TeacherForm fresh(ui, folders);
    std::remove(home.File("Migracao/docentes.txt").c_str());
    ui.Clear();
    fresh.FormShow();
    // The title row alone.
    EXPECT_EQ(fresh.Table.RowCount(), 1);
    EXPECT_TRUE(ui.Texts().empty());
    EXPECT_TRUE(fresh.CurrentFileName.empty());
}

TEST_F(TeacherFormTest, ClearingAsksAboutUnsavedDataAndEmptiesEveryList) {
    Open({Record("31", {{3, "ANA"}, {4, "11111111111"}, {24, "1"}}), Record("32", {{2, "100"}})});
    form.exercise.BtCompararClick();
    form.batch.MmCPF2.SetLines({"x"});
    SavedFlags::SetTable(form, false);
    ui.answers = {Answer::Yes};
    // Yes leads to the save dialog, and no name comes back from it. A cancelled save must stop the
    // clearing, or the unsaved data would be lost.
    ui.saveFiles.push_back(std::nullopt);
    form.BtLimparClick();
    EXPECT_EQ(form.Table.RowCount(), 3);  // saving was chosen (and cancelled): nothing cleared

    // No gives up the changes, so clearing goes ahead without a save dialog.
    ui.answers = {Answer::No};
    form.BtLimparClick();
    EXPECT_EQ(form.Table.RowCount(), 1);
    EXPECT_EQ(form.exercise.SGResult.RowCount(), 1);
    EXPECT_TRUE(form.batch.MmCPF2.Empty());
    EXPECT_EQ(form.LbDocente.Get(), "");
    EXPECT_EQ(form.exercise.LbFiltro.Get(), "");
    EXPECT_TRUE(form.MigrationSaved() && form.FoundMemoSaved());
    EXPECT_TRUE(form.CurrentFileName.empty());
}

// Up to census year 2025 the built-in dates stay as they are. From 2026 on the year becomes the
// whole calendar year before the census: 2027 gives 01/01/2026 to 31/12/2026.
TEST(AcademicYear, TheBuiltInYearMovesToTheCensusYear) {
    EXPECT_EQ(AdjustedAcademicYear(2025).start, "14/05/2024");
    EXPECT_EQ(AdjustedAcademicYear(2025).end, "10/02/2025");
    EXPECT_EQ(AdjustedAcademicYear(2026).start, "01/01/2025");
    EXPECT_EQ(AdjustedAcademicYear(2026).end, "31/12/2025");
    EXPECT_EQ(AdjustedAcademicYear(2024).start, "14/05/2024");
    EXPECT_EQ(AdjustedAcademicYear(2024).end, "10/02/2025");
    EXPECT_EQ(AdjustedAcademicYear(2027).start, "01/01/2026");
    EXPECT_EQ(AdjustedAcademicYear(2027).end, "31/12/2026");
}

}  // namespace
}  // namespace quiralto::teacher::testing
