// The installation's area-of-entry table: which students of its area-of-entry
// courses ("ABI") move to which specific course. Kept in the installed data
// as "AreasIngresso.csv" (format in the README): a title line, then
// one entry a line: the caption of its button, the source course codes
// separated by ";", the target course code and the workload threshold in hours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiralto::student {

inline constexpr std::string_view kAreaTableFileName = "AreasIngresso.csv";

struct AreaEntry {
    std::string caption;
    std::vector<std::string> sourceCodes;
    std::string targetCode;
    int workloadThreshold = 0;  // students who completed fewer hours move
};

struct AreaTable {
    std::vector<AreaEntry> entries;
    // Lines without a caption, a source code, a target code or a whole-number
    // threshold; they would move students nobody asked to move.
    int ignoredLines = 0;
};

// Reads the table; a missing file gives an empty table. Throws FileError
// when the file exists but cannot be read.
AreaTable ReadAreaTable(const std::string& path);

// Every source code of the table, once each: the courses the database
// cross-check never reports as wrong.
std::vector<std::string> SpecialCourseCodes(const AreaTable& table);

}  // namespace quiralto::student
