#include "tests/support/run_command.h"

#include <cstdlib>

#ifdef _WIN32
#include "common/file_io.h"
#else
#include <sys/wait.h>
#endif

namespace quiralto::testing {

int RunCommand(const std::string& command) {
#ifdef _WIN32
    // cmd.exe reads the command in UTF-16; the exit status comes back as it is.
    return _wsystem(PathOf(command).c_str());
#else
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace quiralto::testing
