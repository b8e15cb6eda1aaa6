// The migration file as a RecordTable: loading into a grid, the student
// previous-layout adjustment, the module-specific fixes made on opening and
// the writers of the four modules.
//
// RecordTable: row 0 is the title row holding the field numbers, column 0
// the row-number column (no text), row r the r-th record after the file's
// header, column c field c.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

// The records of a migration file, read but not yet placed in a window's
// grid: row i holds record i (the header is row 0), field k in column k.
struct MigrationRead {
    StringGrid rows;
    int widestRecord = 0;  // fields of the widest record, header included
    std::string notice;    // what the officer should know of how it was read (stray quotes)
};

// Reads a migration file ("|"-delimited). Throws FileError.
MigrationRead ReadMigrationFile(const std::string& path);

// Places read records into a window's grid: the title row numbers the
// columns (discarding the header record), column 0 numbers the rows, the
// column widths the grid had are kept and column 0 is 35 pixels wide.
void LoadMigrationTable(StringGrid& grid, MigrationRead&& read);
// Both steps. On any error returns false and leaves the grid as it was.
bool LoadMigrationTable(StringGrid& grid, const std::string& path, int* widestRecord = nullptr,
                        std::string* error = nullptr, std::string* notice = nullptr);

// Writes "1", "2", ... into the title row, one fixed row.
void RenumberTitleRow(StringGrid& grid);

// ---------------------------------------------------------------- student

// A student file whose widest record has at most this many fields has the
// previous census layout and must be adjusted.
constexpr int kPreviousStudentLayoutMaxFields = 65;
inline bool IsPreviousStudentLayout(int widestRecord) { return widestRecord <= kPreviousStudentLayoutMaxFields; }

// Converts a table of the previous census layout to the current numbering.
void AdjustPreviousLayout(StringGrid& grid, bool federalInstitution);

// Column widths of the student table after opening.
void SetStudentColumnWidths(StringGrid& grid);

// The first record type of a file as read (its header included) that
// belongs to another module's files (a "41" in a course file, whose types
// are 20 and 21); empty when there is none. Types of no module do not count.
std::string_view ForeignRecordType(const StringGrid& rows, std::string_view headerType);
// What the officer is told of a file that another module's records would
// have cut to this module's fields on save; empty when the rows are the
// module's own. Every program and command that opens a migration file asks this.
std::string ForeignFileMessage(const std::string& path, const StringGrid& rows, std::string_view headerType);

// Number of rows whose column 1 holds `type`.
int CountRecords(const StringGrid& grid, std::string_view type);
// "Nr Registros: " + data rows + "    -    Nr " + noun + ": " + records of `type`.
std::string RecordCountCaption(const StringGrid& grid, std::string_view type, std::string_view noun);

// ---------------------------------------------------------------- teacher and laboratory

// Teacher tables of at most this many columns come from the layout before
// "visão monocular" and get the field inserted.
constexpr int kLegacyTeacherMaxColumns = 38;
void UpgradeLegacyTeacherTable(StringGrid& grid, bool trimField31);
// Laboratory records get "0" in an empty field 3.
void FillLaboratoryCodes(StringGrid& grid);

// ---------------------------------------------------------------- writing

// Fields written for a record type; kAllColumns writes every column of the table.
constexpr int kAllColumns = -1;
struct RecordWidth {
    std::string type;
    int fields;
};

struct MigrationWriteRules {
    std::string headerType;            // "40", "30", "20", "10"
    std::vector<RecordWidth> records;  // the data record types of the module
    int otherRowFields = 1;            // fields written for a row of any other type
};

MigrationWriteRules StudentWriteRules(int fields41, int fields42);
MigrationWriteRules TeacherWriteRules(int fields31, int fields32);
MigrationWriteRules CourseWriteRules(int fields21);
MigrationWriteRules LaboratoryWriteRules();

// The line of one row: column 1, then "|" and columns 2 to `fields`.
void AppendRecordLine(std::string& out, const StringGrid& grid, int row, int fields);
std::string RecordLine(const StringGrid& grid, int row, int fields);
// The line of a row as the module writes it.
std::string RecordLine(const StringGrid& grid, int row, const MigrationWriteRules& rules);
std::string HeaderLine(const MigrationWriteRules& rules, std::string_view institutionCode);

// The bytes of the file, handed to `sink` a line at a time (CR LF after
// every line, no byte-order mark).
void WriteMigrationText(const StringGrid& grid, const MigrationWriteRules& rules, std::string_view institutionCode,
                        const std::function<void(std::string_view)>& sink);
std::string MigrationText(const StringGrid& grid, const MigrationWriteRules& rules, std::string_view institutionCode);
// Writes the file whole through a temporary file. Throws FileError.
void WriteMigrationFile(const std::string& path, const StringGrid& grid, const MigrationWriteRules& rules,
                        std::string_view institutionCode);

}  // namespace quiralto
