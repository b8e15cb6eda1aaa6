/*
 * Builds the suite's paths as plain strings and carries the shared section between config.ini and
 * a SharedSettings. WithTrailingDelimiter does the joining and the four splitting functions take
 * paths apart; the folder functions stack on one another, from the platform's documents folder up
 * to a module's folder. Loading and saving both go through SettingsFilePath, so they meet in the
 * same file. Window positions instead use the IniFile and section the caller hands in, and the
 * caller has to call UpdateFile after writing them.
 */
#include "common/settings.h"

#include <algorithm>
#include <filesystem>

#include "common/file_io.h"

namespace quiralto {

namespace fs = std::filesystem;

std::string InstalledDataFolder() {
    // The ".." is folded in the text alone, without looking at the disk: "/opt/q/bin" gives
    // "/opt/q/share/quiralto".
    return PathText((PathOf(ExecutableFolder()) / ".." / "share" / "quiralto").lexically_normal());
}

char PathDelimiter() { return static_cast<char>(fs::path::preferred_separator); }

namespace {

// Windows takes either slash between folders.
bool IsDelimiter(char c) { return c == PathDelimiter() || (PathDelimiter() == '\\' && c == '/'); }

}  // namespace

// A run of delimiters at the end shrinks to one: "/a//" gives "/a/". The loop stops at one
// character, so "/" stays "/"; an empty path becomes a lone delimiter.
std::string WithTrailingDelimiter(std::string_view path) {
    std::string out(path);
    while (out.size() > 1 && IsDelimiter(out.back()) && IsDelimiter(out[out.size() - 2])) out.pop_back();
    if (out.empty() || !IsDelimiter(out.back())) out.push_back(PathDelimiter());
    return out;
}

// Both slashes split on every platform. A path that ends in a slash gives an empty name.
std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos) return {};
    // The root keeps its slash: "/a.txt" gives "/", since an empty result means a path without a
    // folder.
    if (slash == 0) return std::string(path.substr(0, 1));
    return std::string(path.substr(0, slash));
}

std::string ExtensionOf(std::string_view path) {
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.find_last_of('.');
    // A leading dot belongs to the name: ".profile" has no extension, while "a.tar.gz" gives
    // ".gz". Dots in folder names do not count, as the folder is cut off first.
    if (dot == std::string::npos || dot == 0) return {};
    return name.substr(dot);
}

std::string BaseNameOf(std::string_view path) {
    const std::string name = FileNameOf(path);
    const std::string ext = ExtensionOf(name);
    return name.substr(0, name.size() - ext.size());
}

void EnsureFolder(const std::string& path) {
    if (path.empty()) return;
    // The overload with an error code reports a failure there instead of throwing; a folder that
    // already exists is no error.
    std::error_code ec;
    fs::create_directories(PathOf(path), ec);
}

std::string SuiteFolder(const PlatformFolders& platform) {
    return WithTrailingDelimiter(platform.DocumentsFolder()) + "Quiralto";
}

std::string SettingsFilePath(const PlatformFolders& platform) {
    return WithTrailingDelimiter(SuiteFolder(platform)) + std::string(kSettingsFileName);
}

std::string ModuleFolder(const PlatformFolders& platform, std::string_view moduleName) {
    return WithTrailingDelimiter(WithTrailingDelimiter(SuiteFolder(platform)) + std::string(moduleName));
}

std::string DefaultEmecFolder(const PlatformFolders& platform) {
    return WithTrailingDelimiter(platform.DocumentsFolder()) + "Cursos_eMEC";
}

void LoadSharedSettings(const PlatformFolders& platform, SharedSettings& settings) {
    const std::string emecDefault = DefaultEmecFolder(platform);
    EnsureFolder(emecDefault);
    const IniFile ini(SettingsFilePath(platform));
    settings.InstitutionName = ini.ReadString(kSharedSection, "Name", "");
    settings.EmecFolder = ini.ReadString(kSharedSection, "Dir eMEC", emecDefault);
    settings.EmecFileName = ini.ReadString(kSharedSection, "Arq eMEC", "");
    const std::string federal = ini.ReadString(kSharedSection, "IES Federal", "False");
    // Text that cannot be read sets the flag to false but is kept beside it, so that
    // SaveSharedSettings can tell it from a stored false.
    const std::optional<bool> isFederal = ParseBoolSetting(federal);
    settings.FederalInstitution = isFederal.value_or(false);
    settings.UnreadableFederal = isFederal ? std::nullopt : std::optional<std::string>(federal);
    settings.InstitutionCode = ini.ReadString(kSharedSection, "Codigo", "");
}

void SaveSharedSettings(const PlatformFolders& platform, const SharedSettings& settings) {
    // The folder has to exist before UpdateFile writes into it.
    EnsureFolder(SuiteFolder(platform));
    IniFile ini(SettingsFilePath(platform));
    if (!settings.InstitutionName.empty()) ini.WriteString(kSharedSection, "Name", settings.InstitutionName);
    if (!settings.EmecFolder.empty()) ini.WriteString(kSharedSection, "Dir eMEC", settings.EmecFolder);
    if (!settings.EmecFileName.empty()) ini.WriteString(kSharedSection, "Arq eMEC", settings.EmecFileName);
    // A value read as no truth value stays as the officer wrote it, unless the flag was set since.
    if (!settings.UnreadableFederal || settings.FederalInstitution)
        ini.WriteBool(kSharedSection, "IES Federal", settings.FederalInstitution);
    if (!settings.InstitutionCode.empty()) ini.WriteString(kSharedSection, "Codigo", settings.InstitutionCode);
    ini.UpdateFile();
}

std::string EmecListPath(const SharedSettings& settings) {
    return WithTrailingDelimiter(settings.EmecFolder) + settings.EmecFileName;
}

WindowPosition ReadWindowPosition(const IniFile& ini, std::string_view section, WindowPosition defaults) {
    WindowPosition p;
    // The limit is applied after the read, so it covers a negative default as well as a negative
    // stored value.
    p.top = std::max(0, ini.ReadInteger(section, "Top", defaults.top));
    p.left = std::max(0, ini.ReadInteger(section, "Left", defaults.left));
    return p;
}

void WriteWindowPosition(IniFile& ini, std::string_view section, WindowPosition position) {
    ini.WriteInteger(section, "Top", position.top);
    ini.WriteInteger(section, "Left", position.left);
}

}  // namespace quiralto
