/*
 * Passes the arguments after the program name to runSampleTool and returns its result.
 */
#include <iostream>

#include "tools/sample/app.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quiralto::sample::runSampleTool(arguments, std::cout, std::cerr);
}
