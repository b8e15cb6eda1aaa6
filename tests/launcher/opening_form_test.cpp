/*
 * Drives the launcher's opening form without a window. A scripted UI gives the officer's answers
 * and keeps what was shown, a fake platform records the programs started, and the form works on
 * folders under the fixture's home. A typical test writes config.ini or program files first, calls
 * FormShow to load them, acts through the click handlers, and then checks the form's fields, the
 * recorded calls or the file as it stands on disk. The last tests also cover free functions that
 * find the install folder and build program paths.
 */
#include "launcher/opening_form.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "tests/launcher/fake_platform.h"
#include "tests/support/module_fixture.h"

namespace quiralto::launcher {
namespace {

using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;
using testing::FakePlatform;

class OpeningFormTest : public quiralto::testing::ModuleTest {
protected:
    // Declared before form, which is built with it: members are constructed in the order of
    // declaration and destroyed in reverse.
    FakePlatform platform;
    // The second address is the one the About box offers, and the third is the one Image1Click
    // opens.
    OpeningForm form{ui, folders, platform,
                     {"https://atualiza.exemplo.br/quiralto/", "https://projeto.exemplo.br/", "https://ies.exemplo.br/"}};

    // This body runs after form has been constructed, so the form has to ask the platform for the
    // folder later than in its own constructor.
    OpeningFormTest() { platform.installFolder = home.File("programas"); }

    std::string SettingsPath() const { return home.File("Documentos/Quiralto/config.ini"); }
    void WriteSettings(const std::string& text) { home.Write("Documentos/Quiralto/config.ini", text); }
    // Reads the file from disk at each call, so it sees what the form really wrote. The marker
    // tells a missing key from one stored with an empty value.
    std::string Setting(std::string_view section, std::string_view key) const {
        return IniFile(SettingsPath()).Find(section, key).value_or("<ausente>");
    }
    // The files need only exist under the right name: the fake platform records a start and runs
    // nothing.
    void InstallModules(std::initializer_list<const char*> programs) {
        for (const char* p : programs) home.Write("programas/" + ProgramFileName(p), "programa");
    }
};

TEST_F(OpeningFormTest, FreshAccountCreatesTheFoldersAsksForTheInstitutionAndWritesTheSettingsAtClose) {
    ui.textAnswers = {"12345", "Universidade Exemplo"};
    form.FormShow();

    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto")));
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Cursos_eMEC")));
    EXPECT_TRUE(DirectoryExists(home.File("local/Quiralto")));
    EXPECT_EQ(form.Shared.EmecFolder, home.File("Documentos/Cursos_eMEC"));
    EXPECT_EQ(ui.shown.size(), 2u);  // the code, then the name
    EXPECT_EQ(form.LB.Get(), "IES: Universidade Exemplo  -  Código: 12345");
    // FormShow also arms the first timer of the update check, whose tick sends the request.
    EXPECT_TRUE(form.update.Timer1.Enabled.Get());

    form.FormClose();
    EXPECT_EQ(Setting("IES", "IES Federal"), "0");
    EXPECT_EQ(Setting("IES", "Codigo"), "12345");
    EXPECT_EQ(Setting("IES", "Name"), "Universidade Exemplo");
}

TEST_F(OpeningFormTest, LabelShowsNameAndCodeOnlyWhenACodeIsSet) {
    struct Case {
        const char* settings;
        const char* label;
    };
    // The label is "IES: ", the name, "  -  Código: " and the code. With an empty name, the space
    // after the colon meets the two before the dash, which gives the three spaces of the second
    // case.
    const Case cases[] = {
        {"[IES]\nName=Faculdade Tarvina\nCodigo=321\n", "IES: Faculdade Tarvina  -  Código: 321"},
        {"[IES]\nCodigo=321\n", "IES:   -  Código: 321"},
        {"[IES]\nName=Faculdade Tarvina\n", ""},  // the officer cancels the code question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteSettings(c.settings);
        // A new UI for each case, with no text answers: the code question of the third case gets
        // none, and the label stays empty.
        ScriptedUi answers;
        OpeningForm f{answers, folders, platform, {}};
        f.FormShow();
        EXPECT_EQ(f.LB.Get(), c.label);
    }
}

TEST_F(OpeningFormTest, SettingsKeepOtherProgramsKeysAndWriteOnlyWhatHasValues) {
    WriteSettings("[IES]\nCodigo=99\nIES Federal=True\n[Aluno]\nMigracao=/dados/migracao\n");
    form.FormShow();
    EXPECT_TRUE(ui.shown.empty());  // a code is set: nothing is asked
    EXPECT_TRUE(form.Shared.FederalInstitution);
    EXPECT_EQ(form.Shared.EmecFolder, home.File("Documentos/Cursos_eMEC"));

    // A module stored a name meanwhile; the launcher, holding none, leaves it.
    IniFile ini(SettingsPath());
    ini.WriteString("IES", "Name", "Nome gravado pelo Pelmora");
    // The change is on disk after FormShow has read the file, so FormClose must merge its values
    // into the present content; writing back what it read earlier would lose this name.
    ini.UpdateFile();
    form.FormClose();
    // True in the file is read as a boolean and written back as -1; false is written as 0, as the
    // fresh account shows.
    EXPECT_EQ(Setting("IES", "IES Federal"), "-1");
    EXPECT_EQ(Setting("IES", "Name"), "Nome gravado pelo Pelmora");
    EXPECT_EQ(Setting("IES", "Arq eMEC"), "<ausente>");
    EXPECT_EQ(Setting("Aluno", "Migracao"), "/dados/migracao");
}

TEST_F(OpeningFormTest, SettingsAreWrittenWhenTheEmecEditorCloses) {
    WriteSettings("[IES]\nCodigo=99\n");
    form.FormShow();
    // Stands in for the editor window: it changes the shared settings before returning, as the
    // officer would.
    form.ShowEmecEditor = [&] {
        form.Shared.EmecFolder = home.File("listas");
        form.Shared.EmecFileName = "cursos 2024.csv";
    };
    form.MenuCursoEmecClick();
    // FormClose has not been called, so these values were written by the menu handler once the
    // editor returned.
    EXPECT_EQ(Setting("IES", "Dir eMEC"), home.File("listas"));
    EXPECT_EQ(Setting("IES", "Arq eMEC"), "cursos 2024.csv");
}

TEST_F(OpeningFormTest, OnlyInstalledModulesCanBeStartedAndEachClickStartsOneMore) {
    WriteSettings("[IES]\nCodigo=99\n");
    InstallModules({"Pelmora", "Vandrel"});
    // The base name of the teachers' module with another extension; it must not enable kDocente.
    home.Write("programas/Tirvesk.txt", "not the program");
    form.FormShow();

    EXPECT_TRUE(form.ModuleEnabled[kAluno].Get());
    EXPECT_TRUE(form.ModuleEnabled[kCurso].Get());
    EXPECT_FALSE(form.ModuleEnabled[kDocente].Get());
    EXPECT_FALSE(form.ModuleEnabled[kLab].Get());

    form.BtAlunoClick();
    form.BtAlunoClick();
    form.BtCursoClick();
    const std::string pelmora = home.File("programas/" + ProgramFileName("Pelmora"));
    const std::string vandrel = home.File("programas/" + ProgramFileName("Vandrel"));
    EXPECT_EQ(platform.started, (std::vector<std::string>{pelmora, pelmora, vandrel}));
    EXPECT_TRUE(ui.shown.empty());

    // The fake still records the call, so the failure shows in the message alone.
    platform.startSucceeds = false;
    form.BtCursoClick();
    EXPECT_EQ(ui.LastText(), "Não foi possível iniciar " + vandrel + ".");
}

// A file the desktop gives the launcher goes to the module of its first
// record, read by the suite's reading rules; anything else is told.
TEST_F(OpeningFormTest, AGivenFileGoesToTheModuleOfItsFirstRecord) {
    WriteSettings("[IES]\nCodigo=99\n");
    InstallModules({"Pelmora", "Tirvesk", "Vandrel"});
    form.FormShow();
    const auto program = [&](const char* name) { return home.File("programas/" + ProgramFileName(name)); };
    const std::string notMigration =
        " não é um arquivo de migração do Censo: o primeiro registro deve ser 40 (alunos), 30 (docentes), "
        "20 (cursos) ou 10 (laboratórios).";
    // In the UTF-16 case FF FE is the byte order mark and five characters of two bytes follow, 12
    // bytes in all; the length is passed because the text holds zero bytes. The literal is cut in
    // pieces so that \xfe does not take in the 3, nor \0 the digit after it.
    const struct {
        const char* name;
        std::string bytes;
        std::string program;  // started with the file; empty: none
        std::string message;  // after "O arquivo <path>"; empty: none
    } cases[] = {
        {"students", "40|1\r\n41|1|ANA\r\n42|1001\r\n", program("Pelmora"), ""},
        {"students without the header", "\n\n41|1|ANA\n", program("Pelmora"), ""},
        {"teachers in UTF-16", std::string("\xff\xfe" "3\0" "0\0" "|\0" "1\0" "\n\0", 12), program("Tirvesk"), ""},
        {"courses, quoted", "\"20\"|1\n", program("Vandrel"), ""},
        {"laboratories, whose program is not installed", "10|1\n11|LAB\n", "",
         " é de laboratórios, mas o Osmirane não está instalado."},
        {"an INEP error report", "Relatório de erros do arquivo\n40|1\n", "", notMigration},
        {"record type 4", "4|1\n", "", notMigration},
        {"an empty file", "", "", notMigration},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists grow from call to call, and the checks below compare the whole list of starts
        // and the last message, so each case begins with them empty.
        platform.started.clear();
        ui.shown.clear();
        const std::string path = home.Write("Migração/arquivo.txt", c.bytes);
        // The first record decides. Blank lines before it are skipped, and a 41 without its 40
        // still means students, while the error report is refused although its second line is
        // 40|1.
        form.OpenGivenFile(path);
        EXPECT_EQ(platform.started,
                  c.program.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.program + " " + path});
        EXPECT_EQ(ui.LastText(), c.message.empty() ? "" : "O arquivo " + path + c.message);
    }

    ui.shown.clear();
    // A file that cannot be opened gets the message of the system error, not the one about a wrong
    // first record.
    const std::string missing = home.File("Migração/não existe.txt");
    form.OpenGivenFile(missing);
    EXPECT_EQ(ui.LastText(), OpenErrorMessage(missing, ENOENT));
    EXPECT_TRUE(platform.started.empty());
}

TEST_F(OpeningFormTest, ProgramPathIsTheBareFileNameWithoutAnInstallFolder) {
    EXPECT_EQ(ProgramPath("", "Pelmora"), "Pelmora");
    EXPECT_EQ(ProgramPath(home.File("programas"), "Pelmora"), home.File("programas/Pelmora"));
    // A folder that already ends in the delimiter must not get a second one.
    EXPECT_EQ(ProgramPath(home.File("programas") + PathDelimiter(), "Pelmora"), home.File("programas/Pelmora"));
}

TEST_F(OpeningFormTest, InstallFolderIsTheFirstEntryNamingTheSuiteInAnyCase) {
    // The second entry matches despite its lower case and the text after the name; the third
    // matches too but comes later.
    const std::vector<UninstallEntry> entries = {
        {"Outro Programa 2.0", "C:\\Outro"},
        {"quiralto 2024 (x64)", "C:\\Program Files\\Quiralto"},
        {"Quiralto", "C:\\Segunda"},
    };
    EXPECT_EQ(FindInstallLocation(entries), "C:\\Program Files\\Quiralto");
    // No match gives an empty folder, which ProgramPath turns into the bare file name.
    EXPECT_EQ(FindInstallLocation({{"Outro Programa", "C:\\Outro"}}), "");
}

TEST_F(OpeningFormTest, AboutShowsTheVersionAndOffersTheProjectPageOnlyWhenThereIsOne) {
    // Button 1 leaves the page closed and button 0 opens it.
    ui.buttonAnswers = {1, 0};
    form.MenuSobreClick();
    EXPECT_TRUE(ui.openedUrls.empty());
    form.MenuSobreClick();
    EXPECT_EQ(ui.openedUrls, std::vector<std::string>{"https://projeto.exemplo.br/"});
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Quiralto versão 11\rAcessar https://projeto.exemplo.br/ ?");
    EXPECT_EQ(ui.shown[0].caption, "Sobre");

    ScriptedUi noPage;
    OpeningForm withoutPage{noPage, folders, platform, {}};
    withoutPage.MenuSobreClick();
    ASSERT_EQ(noPage.shown.size(), 1u);
    EXPECT_EQ(noPage.shown[0].text, "Quiralto versão 11");
    EXPECT_EQ(noPage.shown[0].caption, "Sobre");
    EXPECT_TRUE(noPage.openedUrls.empty());

    form.Image1Click();
    EXPECT_EQ(ui.openedUrls.back(), "https://ies.exemplo.br/");
}

TEST_F(OpeningFormTest, CampusTableIsReadFromTheInstalledDataAndBadLinesAreReported) {
    WriteSettings("[IES]\nCodigo=99\n");
    form.FormShow();
    EXPECT_FALSE(form.Campi.pairs.empty());  // the example shipped in data/
    EXPECT_TRUE(ui.shown.empty());

    TempFolder installed;
    // After the header come one good row, one without a place and one without a name: one pair is
    // kept and two lines are reported.
    installed.Write("Campi.csv", "Local,Nome\r\nRua A,Campus A\r\n,Campus Vazio\r\nRua B\r\n");
    FixedFolders other{home.File("Documentos"), installed.Path(), home.File("local"), home.File("bin")};
    ScriptedUi answers;
    OpeningForm f{answers, other, platform, {}};
    f.FormShow();
    ASSERT_EQ(f.Campi.pairs.size(), 1u);
    EXPECT_EQ(f.Campi.pairs[0].name, "Campus A");
    EXPECT_NE(answers.LastText().find("tem 2 linha(s)"), std::string::npos) << answers.LastText();
}

}  // namespace
}  // namespace quiralto::launcher
