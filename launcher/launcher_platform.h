// What only the platform knows about the launcher's job: where the suite is
// installed, whether a program file is there, how to start it, and how to
// fetch a page over HTTPS. The program answers it with Qt and the operating
// system; the tests with fakes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto::launcher {

struct HttpResult {
    bool ok = false;
    std::string body;   // when ok
    std::string error;  // when not ok: the reason, for the officer
};

class LauncherPlatform {
public:
    virtual ~LauncherPlatform() = default;
    // The folder the module programs were installed in.
    virtual std::string InstallFolder() = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Starts the program file as a process of its own with the arguments
    // (none from the module buttons), without waiting for it. False when it
    // could not be started.
    virtual bool StartProgram(const std::string& path, const std::vector<std::string>& arguments) = 0;
    // GETs an https:// address with the server's certificate verified. Returns
    // at once; `done` runs later, on the thread of the window, with the body
    // or the reason of the failure.
    virtual void HttpsGet(const std::string& url, std::function<void(const HttpResult&)> done) = 0;
};

// One entry of the operating system's list of installed programs.
struct UninstallEntry {
    std::string displayName;
    std::string installLocation;
};

// The install location of the first entry whose display name contains the
// suite's name, whatever the case and the words around it; empty when none does.
std::string FindInstallLocation(const std::vector<UninstallEntry>& entries);

// A module's program file name as the operating system names programs ("Pelmora.exe" on Windows).
std::string ProgramFileName(std::string_view program);
// Install folder + a path delimiter + file name; the bare file name when the folder is empty.
std::string ProgramPath(std::string_view installFolder, std::string_view fileName);

}  // namespace quiralto::launcher
