/*
 * Finds the suite among the installed programs and builds the program file names and paths that
 * the launcher checks and starts.
 */
#include "launcher/launcher_platform.h"

#include "common/settings.h"
#include "common/text_utils.h"

namespace quiralto::launcher {

std::string FindInstallLocation(const std::vector<UninstallEntry>& entries) {
    for (const auto& entry : entries) {
        // The first match ends the search, so an entry with an empty install location also gives
        // an empty result.
        if (Contains(UpperCase(entry.displayName), "QUIRALTO")) return entry.installLocation;
    }
    return {};
}

std::string ProgramFileName(std::string_view program) {
#ifdef _WIN32
    return std::string(program) + ".exe";
#else
    return std::string(program);
#endif
}

std::string ProgramPath(std::string_view installFolder, std::string_view fileName) {
    if (installFolder.empty()) return std::string(fileName);
    return WithTrailingDelimiter(installFolder) + std::string(fileName);
}

}  // namespace quiralto::launcher
