// Opening a migration file as the programs' open handlers do, shared by the
// commands.
#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

StringGrid OpenTable(const std::string& path, int* widest) {
    MigrationRead read = ReadMigrationFile(path);
    if (read.rows.RowCount() == 0) throw CliError{"o arquivo " + path + " está vazio"};
    if (widest) *widest = read.widestRecord;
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

int WithFileErrors(const std::function<int()>& work) {
    try {
        return work();
    } catch (const FileError& e) {
        throw CliError{ReplaceAll(e.what(), "\r", " ")};
    }
}

int LayoutFields(const std::string& folder, std::string_view file) {
    return ReadLayoutFieldCount(WithTrailingDelimiter(folder) + std::string(file));
}

}  // namespace quiralto::cli
