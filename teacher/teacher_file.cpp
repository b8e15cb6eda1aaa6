#include "teacher/teacher_file.h"

#include <algorithm>

#include "common/file_io.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

void CheckTeacherFile(const MigrationRead& read, const std::string& path) {
    const StringGrid& records = read.rows;
    if (records.RowCount() == 0) throw FileError("O arquivo " + path + " está vazio.");
    const std::string_view header = records.Cell(1, 0);
    if (header != kHeaderType)
        throw FileError("O arquivo " + path + " não é um arquivo de migração de docentes: o primeiro registro é do tipo \"" +
                        std::string(header) + "\", e não 30.");
    const int last = records.RowCount() - 1;
    const std::string_view lastType = records.Cell(1, last);
    if (last < 2 || (lastType != kTeacherType && lastType != kLinkType)) return;
    // Every record of one type has the same fields; a shorter last one was cut off.
    int widest = 0;
    for (int r = 1; r < last; ++r)
        if (records.Cell(1, r) == lastType) widest = std::max(widest, records.StoredCellCount(r) - 1);
    const int fields = records.StoredCellCount(last) - 1;
    if (fields < widest)
        throw FileError("O arquivo " + path + " parece incompleto: seu último registro " + std::string(lastType) +
                        " tem " + std::to_string(fields) + " campos, e os demais, " + std::to_string(widest) +
                        ".\rCopie o arquivo de novo.");
}

StringGrid OpenTeacherTable(const std::string& path) {
    MigrationRead read = ReadMigrationFile(path);
    CheckTeacherFile(read, path);
    StringGrid table;
    LoadMigrationTable(table, std::move(read));
    if (NeedsLegacyUpgrade(table)) UpgradeLegacyTeacherTable(table, /*trimField31=*/false);
    return table;
}

}  // namespace quiralto::teacher
