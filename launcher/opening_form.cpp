#include "launcher/opening_form.h"

#include "common/file_io.h"
#include "common/institution.h"

namespace quiralto::launcher {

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
    update.Timer1.Enabled.Set(true);
}

void OpeningForm::LoadCampusTable() {
    const std::string path = WithTrailingDelimiter(folders.CommonSuiteFolder()) + std::string(kCampusFileName);
    try {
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
    try {
        SaveSharedSettings(folders, Shared);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
    }
}

void OpeningForm::FormClose() { SaveSettings(); }

void OpeningForm::StartModule(ModuleIndex module) {
    if (!platform.StartProgram(ProgramPaths[module]))
        ui.ShowMessage("Não foi possível iniciar " + ProgramPaths[module] + ".");
}

void OpeningForm::MenuCursoEmecClick() {
    if (ShowEmecEditor) ShowEmecEditor();
    SaveSettings();
}

void OpeningForm::MenuSobreClick() {
    const std::string about = "Quiralto versão " + std::to_string(kOwnRelease);
    if (web.projectPage.empty()) {
        ui.CenteredMessage(about, "Sobre", Buttons::Ok);
        return;
    }
    if (ui.AskWithButtons(about + "\rAcessar " + web.projectPage + " ?", "Sobre", {"SIM", "NÃO"}) == 0)
        ui.OpenUrl(web.projectPage);
}

void OpeningForm::Image1Click() {
    if (!web.institutionPage.empty()) ui.OpenUrl(web.institutionPage);
}

}  // namespace quiralto::launcher
