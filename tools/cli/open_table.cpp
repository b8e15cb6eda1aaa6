// Opening a migration file as the programs' open handlers do, shared by the
// commands.
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

StringGrid OpenTable(const std::string& path, int* widest, std::vector<std::string>* header) {
    MigrationRead read = ReadMigrationFile(path);
    if (read.rows.RowCount() == 0) throw CliError{"o arquivo " + path + " está vazio"};
    if (widest) *widest = read.widestRecord;
    if (header) *header = read.rows.RowStrings(0);
    StringGrid table;
    LoadMigrationTable(table, std::move(read));
    return table;
}

StringGrid OpenStudentTable(const std::string& path, bool federal) {
    int widest = 0;
    StringGrid table = OpenTable(path, &widest);
    if (IsPreviousStudentLayout(widest)) AdjustPreviousLayout(table, federal);
    if (table.Cell(1, 0) == "40") RenumberTitleRow(table);
    return table;
}

int LayoutFields(const std::string& folder, std::string_view file) {
    return ReadLayoutFieldCount(WithTrailingDelimiter(folder) + std::string(file));
}

}  // namespace quiralto::cli
