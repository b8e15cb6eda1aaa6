/*
 * Runs the launcher's main window. Showing it loads the shared settings and the campus table, then
 * works out each module's program path and whether that file exists; the module buttons and
 * OpenGivenFile rely on those results, so FormShow comes first. A given file goes to a module by
 * the type of its first record. The settings are written back when the window closes and after the
 * e-MEC editor returns.
 */
#include "launcher/opening_form.h"

#include <algorithm>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/institution.h"

namespace quiralto::launcher {

// The web member is declared before update, so its addresses are already in place when update
// copies two of them; web_ has been moved from by then and must not be read.
OpeningForm::OpeningForm(UiPort& ui_, const PlatformFolders& folders_, LauncherPlatform& platform_, WebAddresses web_)
    : ui(ui_),
      folders(folders_),
      platform(platform_),
      web(std::move(web_)),
      update(ui_, platform_, web.updateServer, web.projectPage) {}

void OpeningForm::FormShow() {
    EnsureFolder(SuiteFolder(folders));
    EnsureFolder(WithTrailingDelimiter(folders.LocalAppDataFolder()) + std::string(kCaption));
    LoadSharedSettings(folders, Shared);
    AskInstitutionIdentity(Shared, ui, folders);
    LoadCampusTable();

    const std::string installFolder = platform.InstallFolder();
    for (int m = 0; m < kModuleCount; ++m) {
        ProgramPaths[m] = ProgramPath(installFolder, ProgramFileName(kModules[m].program));
        ModuleEnabled[m].Set(platform.FileExists(ProgramPaths[m]));
    }

    if (!Shared.InstitutionCode.empty())
        LB.Set("IES: " + Shared.InstitutionName + "  -  Código: " + Shared.InstitutionCode);
    // Started last, so the update request waits until the calls above have returned.
    update.Timer1.Enabled.Set(true);
}

void OpeningForm::LoadCampusTable() {
    const std::string path = WithTrailingDelimiter(folders.CommonSuiteFolder()) + std::string(kCampusFileName);
    try {
        // When the reading throws, the assignment never happens and Campi keeps what it held
        // before.
        Campi = ReadCampusTable(path);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return;
    }
    if (Campi.ignoredLines > 0) {
        ui.ShowMessage("A tabela de campi " + path + " tem " + std::to_string(Campi.ignoredLines) +
                       " linha(s) sem o texto do local ou sem o nome a mostrar; elas foram ignoradas.");
    }
}

void OpeningForm::SaveSettings() {
    // A failed save is only reported, so closing the window or leaving the editor goes on.
    try {
        SaveSharedSettings(folders, Shared);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
    }
}

void OpeningForm::FormClose() { SaveSettings(); }

void OpeningForm::StartModule(ModuleIndex module, const std::vector<std::string>& arguments) {
    if (!platform.StartProgram(ProgramPaths[module], arguments))
        ui.ShowMessage("Não foi possível iniciar " + ProgramPaths[module] + ".");
}

namespace {

// The type of the file's first record ("40"): only that record is read,
// however big the file.
std::string FirstRecordType(const std::string& path) {
    // The views in fields own no text and the reader ends with this function, so the type is
    // returned as a copy. A file without a record gives an empty string.
    DelimitedReader reader(path, '|');
    std::vector<std::string_view> fields;
    return reader.Next(fields) && !fields.empty() ? std::string(fields[0]) : std::string();
}

struct RecordFamily {
    std::string_view types[3];
    ModuleIndex module;
    std::string_view records;  // for the officer
};

// Courses have only two record types; the empty third entry just fills the array, and
// OpenGivenFile skips an empty type so that it cannot match it.
constexpr RecordFamily kFamilies[] = {
    {{"40", "41", "42"}, kAluno, "alunos"},
    {{"30", "31", "32"}, kDocente, "docentes"},
    {{"20", "21", ""}, kCurso, "cursos"},
    {{"10", "11", "12"}, kLab, "laboratórios"},
};

}  // namespace

void OpeningForm::OpenGivenFile(const std::string& path) {
    std::string type;
    try {
        type = FirstRecordType(path);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return;
    }
    for (const RecordFamily& family : kFamilies) {
        // For example, type "31" fails the first row and is found in the second, which sends the
        // file to kDocente.
        if (type.empty() || std::find(std::begin(family.types), std::end(family.types), type) == std::end(family.types))
            continue;
        if (!ModuleEnabled[family.module].Get()) {
            ui.ShowMessage("O arquivo " + path + " é de " + std::string(family.records) + ", mas o " +
                           std::string(kModules[family.module].program) + " não está instalado.");
            return;
        }
        StartModule(family.module, {path});
        return;
    }
    ui.ShowMessage("O arquivo " + path +
                   " não é um arquivo de migração do Censo: o primeiro registro deve ser 40 (alunos), "
                   "30 (docentes), 20 (cursos) ou 10 (laboratórios).");
}

void OpeningForm::MenuCursoEmecClick() {
    // The call returns only when the editor is closed, so the save after it includes what the
    // editor changed in Shared.
    if (ShowEmecEditor) ShowEmecEditor();
    SaveSettings();
}

void OpeningForm::MenuSobreClick() {
    const std::string about = "Quiralto versão " + std::to_string(kOwnRelease);
    if (web.projectPage.empty()) {
        ui.CenteredMessage(about, "Sobre", Buttons::Ok);
        return;
    }
    // The answer is the index of the chosen button: 0 is "SIM".
    if (ui.AskWithButtons(about + "\rAcessar " + web.projectPage + " ?", "Sobre", {"SIM", "NÃO"}) == 0)
        ui.OpenUrl(web.projectPage);
}

void OpeningForm::Image1Click() {
    if (!web.institutionPage.empty()) ui.OpenUrl(web.institutionPage);
}

}  // namespace quiralto::launcher
