// Opening a teacher migration file: the checks that keep another module's
// file or a cut-off file out of the table, and the whole opening as the
// command-line companion makes it.
#pragma once

#include <string>

#include "common/migration_table.h"
#include "common/string_grid.h"

namespace quiralto::teacher {

// Throws FileError, with a message for the officer, when the file cannot be
// read or is no teacher file: its first record is not the teacher header
// "30", or its last record (a teacher or a link) has fewer fields than the
// records of its type before it (a file cut off while it was copied). Reads
// only the file's beginning and end.
void CheckTeacherFile(const std::string& path);

// A table from an older layout (37 fields a teacher) needs field 15.
inline bool NeedsLegacyUpgrade(const StringGrid& table) { return table.ColCount() <= kLegacyTeacherMaxColumns; }

// The RecordTable the open handler builds from the file: checked, loaded,
// upgraded from the older layout (field 31 compared as written).
StringGrid OpenTeacherTable(const std::string& path);

}  // namespace quiralto::teacher
