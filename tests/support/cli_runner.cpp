/*
 * Finds the command-line program beside the running test, runs it through the shell with its
 * output sent to the given folder, and decodes the wait status.
 */
#include "tests/support/cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace quiralto::testing {

int RunCli(const std::string& args, const TempFolder& dir) {
    const std::string cli = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quiralto-cli").string();
    const std::string command = cli + " " + args + " >" + dir.File("stdout.txt") + " 2>" + dir.File("stderr.txt");
    const int status = std::system(command.c_str());
    // A shell ended by a signal has no exit code, hence -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quiralto::testing
