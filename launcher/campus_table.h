// The installation's campus table: which name to show for the place where
// the e-MEC page says a course is offered. Kept in the installed data as
// "Campi.csv": a title line, then one pair a line (text found in the e-MEC
// place, name to show).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiralto::launcher {

inline constexpr std::string_view kCampusFileName = "Campi.csv";

struct CampusPair {
    std::string placeText;  // found anywhere in the place, case as written
    std::string name;
};

struct CampusTable {
    std::vector<CampusPair> pairs;
    // Lines without both texts; they would rename every place or nothing.
    int ignoredLines = 0;
};

// Reads the table; a missing file gives an empty table. Throws FileError
// when the file exists but cannot be read.
CampusTable ReadCampusTable(const std::string& path);

// The name of the last pair whose text the place contains; the place itself when none matches.
std::string CampusName(const CampusTable& table, std::string_view place);

}  // namespace quiralto::launcher
