// Runs quiralto-cli as the officer runs it, its output into files of a folder.
#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/temp_folder.h"

namespace quiralto::testing {

// Runs `quiralto-cli <args>` in the folder, printing into stdout.txt and
// stderr.txt there; returns the exit status.
inline int RunCli(const std::string& args, const TempFolder& dir) {
    const std::string command = "cd '" + dir.Path() + "' && " + QUIRALTO_CLI + " " + args + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quiralto::testing
