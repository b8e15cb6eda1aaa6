// Grids to and from text: comma-separated tables (course lists, database
// exports, key lists) and tab-separated text pasted from a spreadsheet.
#pragma once

#include <string>
#include <string_view>

#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto {

class AtomicFileWriter;

// Loads a delimited file (a course list, an export) into a grid, read as every
// file other than a migration file is (SideFileOptions): record i to row i,
// field k to column k, as many columns as the widest record; with `titleRow`
// the first line is the fixed title row. The grid keeps its column widths. Throws FileError;
// the grid is untouched on error.
void LoadCsvIntoGrid(StringGrid& grid, const std::string& path, char delimiter = ',', bool titleRow = true);

// A field as written to a comma-separated file: enclosed in double quotes
// (inner quotes doubled) when it holds a space, a control character, the
// delimiter or a double quote; an empty field is written as nothing.
std::string CsvField(std::string_view field, char delimiter = ',');
// Appends the fields of a row, CsvField each, joined by the delimiter (no line end).
void AppendCsvLine(std::string& out, const StringGrid& grid, int row, char delimiter = ',');
// Writes every row of the grid, title row included, lines ended by CR LF,
// through a temporary file. Throws FileError.
void SaveGridAsCsv(const StringGrid& grid, const std::string& path, char delimiter = ',');
// The same rows into a writer the caller commits.
void WriteGridAsCsv(AtomicFileWriter& writer, const StringGrid& grid, char delimiter = ',');

// Pastes tab-separated text into a grid: the first line goes to row 1 when
// the grid has a title row, else to row 0; the grid gets one row per line
// (plus the title row); each line is cut at tabs, the pieces go to the
// columns from `startCol` on and a piece past the last column is dropped.
// Pending events are processed after each line. An error shows
// "Incompatível!" and keeps the rows already written.
void PasteTabText(StringGrid& grid, std::string_view text, int startCol, bool titleRow, UiPort& ui);
// Pastes tab-separated text as a spreadsheet does: from the cell (startCol,
// startRow) to the right and down, rows added below when the text needs
// them; cells outside the pasted block keep their text. Errors as above.
void PasteTabTextAt(StringGrid& grid, std::string_view text, int startCol, int startRow, UiPort& ui);

}  // namespace quiralto
