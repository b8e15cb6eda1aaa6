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
    unsigned linksPerTeacher = 0;  // 0: one to four, most teachers one or two
    bool legacyLayout = false;     // teachers: the previous layout, 37 fields without field 15
    bool faults = false;           // one planted fault of every kind the check of the programs finds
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
