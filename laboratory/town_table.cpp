/*
 * Reads the town list into a map by code and looks names up in it. Unusable lines are counted, not
 * fatal, so the caller can report them and still use the rest.
 */
#include "laboratory/town_table.h"

#include <algorithm>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto::laboratory {

namespace {

bool IsIbgeCode(std::string_view code) {
    return code.size() == 7 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TownTable ReadTownTable(const std::string& path) {
    TownTable table;
    if (!FileExists(path)) return table;
    const std::vector<CsvRecord> records = ReadCsvRecords(path, ',');
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        // A record with fewer than two fields yields empty texts and so fails the same test as a
        // bad code.
        const std::string_view code = r.size() >= 2 ? Trim(r[0]) : std::string_view();
        const std::string_view name = r.size() >= 2 ? Trim(r[1]) : std::string_view();
        if (!IsIbgeCode(code) || name.empty()) {
            ++table.ignoredLines;
            continue;
        }
        table.names[std::string(code)] = std::string(name);
    }
    return table;
}

// The result is a view into the table or into the caller's code, valid only while that text lives.
std::string_view TownName(const TownTable& table, std::string_view code) {
    const auto town = table.names.find(std::string(code));
    return town == table.names.end() ? code : std::string_view(town->second);
}

}  // namespace quiralto::laboratory
