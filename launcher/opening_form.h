// Quiralto, the launcher: the form logic of its window (TFormAbertura).
//
// One button per census module starts the module's program as a process of
// its own; the launcher keeps the settings every program shares (section
// "IES" of config.ini), opens the e-MEC course list editor and checks for a
// newer release. The Qt window (launcher/qt) builds the widgets and binds them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/observable.h"
#include "common/settings.h"
#include "common/ui_port.h"
#include "launcher/campus_table.h"
#include "launcher/launcher_platform.h"
#include "launcher/update_check.h"

namespace quiralto::launcher {

inline constexpr std::string_view kCaption = "Quiralto";

struct ModuleProgram {
    std::string_view caption;  // the trailing spaces line the texts up beside the pictures
    std::string_view program;  // program file without the system's extension
};

enum ModuleIndex : int { kAluno = 0, kCurso, kDocente, kLab, kModuleCount };

inline constexpr std::array<ModuleProgram, kModuleCount> kModules{{
    {"Módulo Aluno        ", "Pelmora"},
    {"Módulo Curso         ", "Vandrel"},
    {"Módulo Docente     ", "Tirvesk"},
    {"Laboratório              ", "Osmirane"},
}};

// The web addresses of the build: the update server's base (ending in "/"),
// the project's page (where new releases are) and the institution's page.
struct WebAddresses {
    std::string updateServer;
    std::string projectPage;
    std::string institutionPage;
};

class OpeningForm {
public:
    OpeningForm(UiPort& ui, const PlatformFolders& folders, LauncherPlatform& platform, WebAddresses web);
    OpeningForm(const OpeningForm&) = delete;
    OpeningForm& operator=(const OpeningForm&) = delete;

    UiPort& ui;
    const PlatformFolders& folders;
    LauncherPlatform& platform;
    const WebAddresses web;

    // --- controls
    std::array<FlagProperty, kModuleCount> ModuleEnabled;  // BtAluno, BtCurso, BtDocente, BtLab
    TextProperty LB;
    UpdateCheck update;  // Timer1 and TimerVersao

    // --- state
    SharedSettings Shared;
    CampusTable Campi;  // used by the e-MEC editor's clean-up
    std::array<std::string, kModuleCount> ProgramPaths;

    // Shows the e-MEC course list editor and returns when it is closed.
    std::function<void()> ShowEmecEditor;

    // --- handlers
    void FormShow();
    void FormClose();
    void BtAlunoClick() { StartModule(kAluno); }
    void BtCursoClick() { StartModule(kCurso); }
    void BtDocenteClick() { StartModule(kDocente); }
    void BtLabClick() { StartModule(kLab); }
    // A file the desktop gave the launcher ("Abrir com", a file dropped on
    // its icon or its window): the module its first record belongs to opens it (40 to 42
    // students, 30 to 32 teachers, 20 and 21 courses, 10 to 12
    // laboratories). Anything else is told to the officer. After FormShow.
    void OpenGivenFile(const std::string& path);
    void MenuCursoEmecClick();
    void MenuSobreClick();
    void Image1Click();

private:
    void StartModule(ModuleIndex module, const std::vector<std::string>& arguments = {});
    void LoadCampusTable();
    void SaveSettings();
};

}  // namespace quiralto::launcher
