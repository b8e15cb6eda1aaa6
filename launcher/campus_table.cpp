/*
 * Loads pairs of place text and name, keeping file order because the lookup depends on it.
 */
#include "launcher/campus_table.h"

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto::launcher {

CampusTable ReadCampusTable(const std::string& path) {
    CampusTable table;
    if (!FileExists(path)) return table;
    const std::vector<CsvRecord> records = ReadCsvRecords(path, ',');
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        if (r.size() < 2 || r[0].empty() || r[1].empty()) {
            ++table.ignoredLines;
            continue;
        }
        table.pairs.push_back({r[0], r[1]});
    }
    return table;
}

std::string CampusName(const CampusTable& table, std::string_view place) {
    const std::string* name = nullptr;
    for (const auto& pair : table.pairs) {
        // No early exit, so the last match wins: with "Norte" listed before "Campus Norte", the
        // place "Campus Norte" matches both and gets the second pair's name.
        if (Contains(place, pair.placeText)) name = &pair.name;
    }
    return name ? *name : std::string(place);
}

}  // namespace quiralto::launcher
