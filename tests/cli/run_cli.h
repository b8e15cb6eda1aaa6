// Runs quiralto-cli as the officer runs it, its output into files of a folder.
#pragma once

#include <string>

#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {

// Runs `quiralto-cli <args>` in the folder, printing into stdout.txt and
// stderr.txt there; returns the exit status.
inline int RunCli(const std::string& args, const TempFolder& dir) {
#ifdef _WIN32
    const std::string enter = "cd /d \"" + dir.Path() + "\" && ";
#else
    const std::string enter = "cd '" + dir.Path() + "' && ";
#endif
    return RunCommand(enter + QUIRALTO_CLI + " " + args + " >stdout.txt 2>stderr.txt");
}

}  // namespace quiralto::testing
