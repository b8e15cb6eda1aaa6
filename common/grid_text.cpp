/*
 * Moves grid contents to and from text: delimited files are read and written whole, and
 * tab-separated text is pasted into the cells. Loading and saving let exceptions through to the
 * caller, while both paste functions turn them into a message.
 */
#include "common/grid_text.h"

#include <exception>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto {

// Fills a separate grid and swaps it in at the end, so an exception while reading leaves the
// caller's grid as it was. The column widths are copied over first, as the swap would otherwise
// replace them.
void LoadCsvIntoGrid(StringGrid& grid, const std::string& path, char delimiter, bool titleRow) {
    StringGrid loaded;
    DelimitedReader reader(path, delimiter, SideFileOptions());
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) loaded.AppendRow(fields);
    // An empty file still gives a grid of one row and one column.
    if (loaded.RowCount() == 0) loaded.SetRowCount(1);
    if (loaded.ColCount() == 0) loaded.SetColCount(1);
    loaded.SetFixedRows(titleRow ? 1 : 0);
    loaded.SetFixedCols(0);
    loaded.SetColWidthsLike(grid);
    // Selects the first data row, or row 0 when the title row is all there is.
    loaded.SetCurrent(0, loaded.RowCount() > loaded.FixedRows() ? loaded.FixedRows() : 0);
    grid.SwapContents(loaded);
}

std::string CsvField(std::string_view field, char delimiter) {
    bool quote = false;
    for (char c : field) {
        // The cast keeps bytes above 0x7F from turning negative where char is signed, which would
        // quote every accented text. An empty field stays unquoted, and a"b becomes "a""b".
        if (static_cast<unsigned char>(c) <= ' ' || c == delimiter || c == '"') {
            quote = true;
            break;
        }
    }
    if (!quote) return std::string(field);
    return "\"" + ReplaceAll(field, "\"", "\"\"") + "\"";
}

// Adds no line ending; WriteGridAsCsv does that.
void AppendCsvLine(std::string& out, const StringGrid& grid, int row, char delimiter) {
    for (int c = 0; c < grid.ColCount(); ++c) {
        if (c > 0) out.push_back(delimiter);
        out.append(CsvField(grid.Cell(c, row), delimiter));
    }
}

// The rows go through the writer, and Commit() comes only after the last one, so an exception on
// the way skips it.
void SaveGridAsCsv(const StringGrid& grid, const std::string& path, char delimiter) {
    AtomicFileWriter writer(path);
    WriteGridAsCsv(writer, grid, delimiter);
    writer.Commit();
}

void WriteGridAsCsv(AtomicFileWriter& writer, const StringGrid& grid, char delimiter) {
    std::string line;
    for (int r = 0; r < grid.RowCount(); ++r) {
        line.clear();
        AppendCsvLine(line, grid, r, delimiter);
        line.append("\r\n");
        writer.Write(line);
    }
}

namespace {

// Each line cut at tabs into the row `startRow` + i, from `startCol` on; a
// piece past the last column is dropped. The rows must exist.
void WriteTabLines(StringGrid& grid, const std::vector<std::string>& lines, int startCol, int startRow, UiPort& ui) {
    // A line with fewer pieces than columns leaves the remaining cells of its row untouched.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = startRow + static_cast<int>(i);
        int col = startCol;
        for (auto piece : Split(lines[i], "\t")) {
            if (col >= grid.ColCount()) break;
            grid.SetCell(col++, row, piece);
        }
        ui.ProcessEvents();
    }
}

constexpr std::string_view kPasteFailed = "Incompatível!";

}  // namespace

void PasteTabText(StringGrid& grid, std::string_view text, int startCol, bool titleRow, UiPort& ui) {
    try {
        const std::vector<std::string> lines = SplitLines(text);
        const int firstRow = titleRow ? 1 : 0;
        grid.SetCurrent(startCol, 0);
        // Sets the row count outright, so a shorter paste also shrinks the grid; PasteTabTextAt
        // only ever adds rows.
        grid.SetRowCount(static_cast<int>(lines.size()) + firstRow);
        WriteTabLines(grid, lines, startCol, firstRow, ui);
    } catch (const std::exception&) {
        ui.ShowMessage(kPasteFailed);
    }
}

void PasteTabTextAt(StringGrid& grid, std::string_view text, int startCol, int startRow, UiPort& ui) {
    try {
        const std::vector<std::string> lines = SplitLines(text);
        // Pasting 3 lines at row 4 needs 7 rows, the last being row 6.
        const int rowsNeeded = startRow + static_cast<int>(lines.size());
        if (rowsNeeded > grid.RowCount()) grid.SetRowCount(rowsNeeded);
        WriteTabLines(grid, lines, startCol, startRow, ui);
    } catch (const std::exception&) {
        ui.ShowMessage(kPasteFailed);
    }
}

}  // namespace quiralto
