// Runs the command-line companion from a test: quiralto-cli is built into
// the same folder as the test programs.
#pragma once

#include <string>

#include "tests/support/temp_folder.h"

namespace quiralto::testing {

// Runs `quiralto-cli ARGS` with its standard output and error going to
// "stdout.txt" and "stderr.txt" in the folder; returns the exit status.
int RunCli(const std::string& args, const TempFolder& dir);

}  // namespace quiralto::testing
