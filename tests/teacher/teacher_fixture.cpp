#include "tests/teacher/teacher_fixture.h"

#include <algorithm>

#include "common/delimited_reader.h"
#include "common/migration_table.h"

namespace quiralto::teacher::testing {

std::string Rec(const std::string& type, const std::vector<std::pair<int, std::string>>& fields) {
    const std::size_t count = type == "31" ? 38 : type == "32" ? 2 : 1;
    std::vector<std::string> f(count);
    f[0] = type;
    for (const auto& [k, v] : fields) {
        if (static_cast<std::size_t>(k) > f.size()) f.resize(static_cast<std::size_t>(k));
        f[static_cast<std::size_t>(k - 1)] = v;
    }
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
    return line;
}

std::string LegacyTeacher(const std::vector<std::pair<int, std::string>>& fields) {
    std::vector<std::pair<int, std::string>> shifted;
    for (const auto& [k, v] : fields) shifted.emplace_back(k > 15 ? k - 1 : k, v);
    const std::string line = Rec("31", shifted);
    return line.substr(0, line.rfind('|'));
}

std::string Migration(const std::vector<std::string>& records) {
    std::string text = "30|1234\r\n";
    for (const auto& r : records) text += r + "\r\n";
    return text;
}

StringGrid Table(const std::vector<std::string>& records) {
    MigrationRead read;
    read.rows = StringGrid(0, 0);
    for (const CsvRecord& fields : ParseCsvText(Migration(records), '|')) {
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
