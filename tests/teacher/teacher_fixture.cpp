/*
 * Builds test input from teacher records: a single record's text in the older layout, or a whole
 * table, parsed in memory and passed through LoadMigrationTable.
 */
#include "tests/teacher/teacher_fixture.h"

#include <algorithm>

#include "common/delimited_reader.h"
#include "common/migration_table.h"
#include "common/text_utils.h"

namespace quiralto::teacher::testing {

std::string LegacyTeacher(std::initializer_list<std::pair<int, std::string>> fields) {
    const std::string line = Record("31", fields);
    std::vector<std::string_view> f = Split(line, "|");
    // Index 14 is field 15, which the older layout lacks; the views point into `line`, so it must
    // outlive them.
    f.erase(f.begin() + 14);
    std::string legacy;
    for (std::size_t i = 0; i < f.size(); ++i) legacy += (i ? "|" : "") + std::string(f[i]);
    return legacy;
}

StringGrid Table(const std::vector<std::string>& records) {
    MigrationRead read;
    for (const CsvRecord& fields : ParseCsvText(Migration(records), '|')) {
        // The empty first cell puts field n in column n; widestRecord leaves it out.
        std::vector<std::string> row{""};
        row.insert(row.end(), fields.begin(), fields.end());
        read.rows.AppendRow(row);
        read.widestRecord = std::max(read.widestRecord, static_cast<int>(fields.size()));
    }
    StringGrid grid;
    LoadMigrationTable(grid, std::move(read));
    return grid;
}

}  // namespace quiralto::teacher::testing
