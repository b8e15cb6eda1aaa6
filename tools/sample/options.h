// Command line of quiralto-sample.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sample/output_file.h"

namespace quiralto::sample {

enum class Kind { Student, Teacher, Course, Laboratory, EmecList };

struct Options {
    Kind kind = Kind::Student;
    std::size_t count = 0;
    std::uint64_t seed = 1;
    std::string institution = "1234";
    int censusYear = 2024;
    std::optional<std::filesystem::path> emecList;
    Encoding encoding = Encoding::Utf8;
    unsigned twoLinksPercent = 5;
    std::filesystem::path output;
};

struct ParsedCommandLine {
    bool helpRequested = false;
    Options options;
};

// Throws SampleError with a Portuguese message for the user.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string_view helpText();

}  // namespace quiralto::sample
