// Settings file and working folders shared by every program of the suite.
//
// config.ini lies in SuiteFolder (the "Quiralto" folder in the user's
// documents). Section "IES" is shared by all programs; each module program
// has a section of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ini_file.h"

namespace quiralto {

// What only the platform knows. The programs answer it from the desktop's
// standard places; tests give it temporary folders.
class PlatformFolders {
public:
    virtual ~PlatformFolders() = default;
    virtual std::string DocumentsFolder() const = 0;
    // The installed data: layout files and the installation's own tables.
    virtual std::string CommonSuiteFolder() const = 0;
    // The user's own application-data folder.
    virtual std::string LocalAppDataFolder() const = 0;
    // The folder of the running program.
    virtual std::string ProgramFolder() const = 0;
};

class FixedFolders : public PlatformFolders {
public:
    FixedFolders(std::string documents, std::string common, std::string localAppData, std::string program)
        : documents_(std::move(documents)), common_(std::move(common)), local_(std::move(localAppData)),
          program_(std::move(program)) {}
    std::string DocumentsFolder() const override { return documents_; }
    std::string CommonSuiteFolder() const override { return common_; }
    std::string LocalAppDataFolder() const override { return local_; }
    std::string ProgramFolder() const override { return program_; }

private:
    std::string documents_, common_, local_, program_;
};

// The folder of the running executable and the data installed beside it
// (<folder of the executable>/../share/quiralto).
std::string ExecutableFolder();
std::string InstalledDataFolder();

char PathDelimiter();
// The path with exactly one path delimiter at its end.
std::string WithTrailingDelimiter(std::string_view path);
// The path without its folder.
std::string FileNameOf(std::string_view path);
// The folder of a path, without a trailing delimiter.
std::string FolderOf(std::string_view path);
// File name without folder and without its last extension.
std::string BaseNameOf(std::string_view path);
// The extension with its dot (".txt"), or empty.
std::string ExtensionOf(std::string_view path);
// Creates the folder and its missing parents; failures are left to the
// operations that use the folder later.
void EnsureFolder(const std::string& path);

inline constexpr std::string_view kSettingsFileName = "config.ini";
inline constexpr std::string_view kSharedSection = "IES";

std::string SuiteFolder(const PlatformFolders& platform);
std::string SettingsFilePath(const PlatformFolders& platform);
// SuiteFolder + the module's folder ("Aluno", "Docente", "Curso", "Laboratorio"), ending in a delimiter.
std::string ModuleFolder(const PlatformFolders& platform, std::string_view moduleName);
std::string DefaultEmecFolder(const PlatformFolders& platform);

struct SharedSettings {
    std::string InstitutionName;
    std::string EmecFolder;
    std::string EmecFileName;
    std::string InstitutionCode;  // key "Codigo"
    bool FederalInstitution = false;
    // The stored "IES Federal" text when it reads as no truth value (taken as false).
    std::optional<std::string> UnreadableFederal;
};

// Reads section "IES". The default e-MEC folder is created even when another is configured.
void LoadSharedSettings(const PlatformFolders& platform, SharedSettings& settings);
// Writes section "IES": empty texts are not written, so what another program
// stored stays. Throws FileError.
void SaveSharedSettings(const PlatformFolders& platform, const SharedSettings& settings);

// The EmecCourseList file named by the settings.
std::string EmecListPath(const SharedSettings& settings);

struct WindowPosition {
    int left = 0;
    int top = 0;
};
// A negative value is replaced by 0.
WindowPosition ReadWindowPosition(const IniFile& ini, std::string_view section, WindowPosition defaults);
void WriteWindowPosition(IniFile& ini, std::string_view section, WindowPosition position);

}  // namespace quiralto
