// Layout files: one comma-separated line per field of a record type
// (number, name, value). Loaded into the detail grids, whose data rows also
// fix how many fields the writer puts into each record of that type.
#pragma once

#include <string>
#include <string_view>

#include "common/string_grid.h"

namespace quiralto {

inline constexpr std::string_view kLayoutStudent41 = "LeiauteParte1_Al2024.csv";
inline constexpr std::string_view kLayoutStudent42 = "LeiauteParte2_Al2024.csv";
inline constexpr std::string_view kLayoutTeacher31 = "LeiauteParte1_Doc.csv";
inline constexpr std::string_view kLayoutTeacher32 = "LeiauteParte2_Doc.csv";
inline constexpr std::string_view kLayoutCourse21 = "LeiauteParte1_Cur.csv";
inline constexpr std::string_view kLayoutLaboratory11 = "LeiauteParte1_Lab.csv";

inline constexpr std::string_view kLayoutMissingMessage = "Arquivo de leiaute não encontrado! Reinstale o programa.";

// Loads a layout file into a detail grid. With a title row, row 0 gets "#",
// "Nome" and "Valor" and row k describes field k; without one (laboratory)
// the file's first line is the fixed row. Throws FileError; the grid is
// untouched on error.
void LoadLayoutTable(StringGrid& grid, const std::string& path, bool insertTitleRow = true);

// Number of fields the layout describes (its data rows).
inline int LayoutFieldCount(const StringGrid& grid) { return grid.RowCount() - 1; }

// Field count of a layout file read from disk (throws FileError).
int ReadLayoutFieldCount(const std::string& path);

// Empties the value column (column 2) of every data row.
void ClearLayoutValues(StringGrid& grid);

}  // namespace quiralto
