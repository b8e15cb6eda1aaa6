// Opening a migration file as the programs' open handlers do, shared by the
// commands.
#include <algorithm>
#include <iostream>

#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

// Returns the error for the caller to throw. The first field is quoted only when it could be a
// record type: 1 to 8 visible ASCII characters. A "30" where "40" was due is shown as the type
// found, while a longer text or one with a space is called no migration record.
CliError NotOfModule(const std::string& path, std::string_view first, std::string_view headerType) {
    const bool typeLike = !first.empty() && first.size() <= 8 &&
                          std::all_of(first.begin(), first.end(), [](char c) { return c > ' ' && c < 127; });
    return CliError{"o arquivo " + path + " não é deste módulo: a primeira linha deve ser o registro " +
                    std::string(headerType) + " (cabeçalho), mas " +
                    (first.empty() ? std::string("é um registro sem tipo")
                     : typeLike    ? "é do tipo \"" + std::string(first) + "\""
                                   : std::string("não é um registro de arquivo de migração"))};
}

StringGrid OpenTable(const std::string& path, std::string_view headerType, int* widest, std::string* institution) {
    MigrationRead read = ReadMigrationFile(path);
    // Comes before the header test, which needs a row 0 to look at. Cells are addressed column
    // first: (1, 0) is the record type of the first row.
    if (read.rows.RowCount() == 0) throw CliError{"o arquivo " + path + " está vazio"};
    // A script fed the wrong file must not get a "converted" one back.
    const std::string_view first = read.rows.Cell(1, 0);
    if (first != headerType) throw NotOfModule(path, first, headerType);
    // The whole file: records of another module after the header would be written cut.
    if (const std::string_view foreign = ForeignRecordType(read.rows, headerType); !foreign.empty())
        throw CliError{"o arquivo " + path + " não é deste módulo: tem registros do tipo " + std::string(foreign) +
                       ", que não são de arquivos com o cabeçalho " + std::string(headerType)};
    // Said only once the file has passed the checks above, so a rejected file gives its error
    // without this warning.
    if (!read.notice.empty()) std::cerr << "quiralto-cli: aviso: " << read.notice << "\n";
    // Both results are copied out before the rows are moved into the table below; afterwards
    // `read` must not be relied on.
    if (widest) *widest = read.widestRecord;
    if (institution) *institution = read.rows.CellText(2, 0);
    StringGrid table;
    LoadMigrationTable(table, std::move(read));
    return table;
}

StringGrid OpenStudentTable(const std::string& path, bool federal) {
    int widest = 0;
    StringGrid table = OpenTable(path, "40", &widest);
    // The widest record as read from the file, not the column count of the loaded table, tells
    // whether the file has the previous layout.
    if (IsPreviousStudentLayout(widest)) AdjustPreviousLayout(table, federal);
    // Tests the table as it now stands; the header check in OpenTable looked at the rows before
    // they were loaded and adjusted.
    if (table.Cell(1, 0) == "40") RenumberTitleRow(table);
    return table;
}

// Passes the work's return value through. Only a FileError is converted; a CliError thrown inside
// goes on unchanged. Line feeds left in the message become spaces when main prints it.
int WithFileErrors(const std::function<int()>& work) {
    try {
        return work();
    } catch (const FileError& e) {
        throw CliError{ReplaceAll(e.what(), "\r", " ")};
    }
}

int LayoutFields(const std::string& folder, std::string_view file) {
    // The file name is appended directly, so the folder has to end in a delimiter first.
    return ReadLayoutFieldCount(WithTrailingDelimiter(folder) + std::string(file));
}

}  // namespace quiralto::cli
