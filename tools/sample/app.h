// The whole program behind main(), callable from tests.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quiralto::sample {

// Runs quiralto-sample with the arguments that follow the program name.
// Returns the exit status: 0 on success, 1 after a one-line message on
// `errors`.
int runSampleTool(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

}  // namespace quiralto::sample
