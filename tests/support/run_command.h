// Runs a command line as a person types it in the system's shell (sh on
// Linux, cmd.exe on Windows).
#pragma once

#include <string>

namespace quiralto::testing {

// The command's exit status; -1 when it did not end by itself.
int RunCommand(const std::string& command);

}  // namespace quiralto::testing
