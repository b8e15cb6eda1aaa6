// The installation's table of towns: the name to show for the municipality
// code (IBGE code) of a laboratory's town (field 18 of record 11). Kept in the
// installed data as "Municipios.csv": a title line, then one town a line
// (the seven-digit IBGE code, the name to show).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace quiralto::laboratory {

inline constexpr std::string_view kTownTableFileName = "Municipios.csv";

struct TownTable {
    std::unordered_map<std::string, std::string> names;  // by IBGE code
    // Lines whose code is not seven digits or that have no name: no record
    // would ever show them.
    int ignoredLines = 0;
};

// Reads the table; a missing file gives an empty table. Throws FileError
// when the file exists but cannot be read. Blanks around the texts do not
// count; a code listed twice shows the later name.
TownTable ReadTownTable(const std::string& path);

// The name of the town whose code is exactly `code`; `code` itself when the
// table has no such town.
std::string_view TownName(const TownTable& table, std::string_view code);

}  // namespace quiralto::laboratory
