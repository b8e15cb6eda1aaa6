// Opening a teacher migration file: the checks that keep another module's
// file or a cut-off file out of the table, and the whole opening as the
// command-line companion makes it.
#pragma once

#include <string>

#include "common/migration_table.h"
#include "common/string_grid.h"

namespace quiralto::teacher {

// Throws FileError, with a message for the officer, when the records read
// are not a teacher file: no records, a first record that is not the
// teacher header "30", or a last teacher or link record with fewer fields
// than the others of its type (a file cut off while it was copied).
void CheckTeacherFile(const MigrationRead& read, const std::string& path);

// A table from an older layout (37 fields a teacher) needs field 15.
inline bool NeedsLegacyUpgrade(const StringGrid& table) { return table.ColCount() <= kLegacyTeacherMaxColumns; }

// The RecordTable the open handler builds from the file: checked, loaded,
// upgraded from the older layout (field 31 compared as written).
StringGrid OpenTeacherTable(const std::string& path);

}  // namespace quiralto::teacher
