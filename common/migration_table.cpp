/*
 * Turns "|"-delimited migration files into grids and grids back into such files. Reading gives a
 * bare table that still holds the header record, so its record types can be checked before
 * LoadMigrationTable numbers it and swaps it into the window's grid. The adjustments for older
 * layouts then work on the numbered table by fixed column positions. On writing, the rules of a
 * module say how many fields each record type gets, and one routine hands the lines to a sink that
 * fills either a string or a file.
 */
#include "common/migration_table.h"

#include <algorithm>
#include <new>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto {

MigrationRead ReadMigrationFile(const std::string& path) {
    MigrationRead read;
    DelimitedReader reader(path, '|');
    std::vector<std::string_view> fields;
    std::vector<std::string_view> cells;
    // Field k goes to column k: column 0 is the row-number column.
    while (reader.Next(fields)) {
        read.widestRecord = std::max(read.widestRecord, static_cast<int>(fields.size()));
        cells.clear();
        cells.emplace_back();
        cells.insert(cells.end(), fields.begin(), fields.end());
        read.rows.AppendRow(cells);
    }
    read.notice = reader.Notice();
    return read;
}

// Row 0 is replaced whole, so whatever it held is lost: the header record after reading, or
// outdated numbers after columns were added or removed. Column 0 gets an empty title.
void RenumberTitleRow(StringGrid& grid) {
    if (grid.RowCount() == 0) grid.SetRowCount(1);
    std::vector<std::string> titles(static_cast<std::size_t>(grid.ColCount()));
    for (int c = 1; c < grid.ColCount(); ++c) titles[static_cast<std::size_t>(c)] = std::to_string(c);
    grid.SetRowCells(0, titles);
    grid.SetFixedRows(1);
}

void LoadMigrationTable(StringGrid& grid, MigrationRead&& read) {
    if (read.rows.RowCount() == 0) throw FileError("O arquivo não contém registros.");
    StringGrid& table = read.rows;
    // One column more than the widest record, for the row numbers: 65 fields make 66 columns.
    table.SetColCount(read.widestRecord + 1);
    // A file whose first record repeats its type in field 2 loses that column.
    if (table.RowCount() > 1 && table.Cell(1, 1) == table.Cell(2, 1)) table.DeleteColumn(1);
    RenumberTitleRow(table);
    table.SetFixedCols(1);
    table.SetRowNumbering(true);
    // The widths have to be copied before the swap, while `grid` is still the old table.
    table.SetColWidthsLike(grid);
    table.SetColWidth(0, 35);
    table.SetCurrent(table.ColCount() > 1 ? 1 : 0, table.RowCount() > 1 ? 1 : 0);
    grid.SwapContents(table);
    table.Clear();  // the table replaced: its memory is free before the next step
}

bool LoadMigrationTable(StringGrid& grid, const std::string& path, int* widestRecord, std::string* error,
                        std::string* notice) {
    try {
        MigrationRead read = ReadMigrationFile(path);
        // Both outputs are filled before the rows are placed, so they can be set even when the
        // call returns false, as for a file without records.
        if (widestRecord) *widestRecord = read.widestRecord;
        if (notice) *notice = read.notice;
        LoadMigrationTable(grid, std::move(read));
        return true;
    } catch (const FileError& e) {
        if (error) *error = e.what();
    } catch (const std::bad_alloc&) {
        // This handler and the one for FileError must stand before the one for std::exception,
        // which would otherwise catch bad_alloc without naming the file.
        if (error) *error = "Memória insuficiente para abrir o arquivo " + path + ".";
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return false;
}

// ---------------------------------------------------------------- student

void AdjustPreviousLayout(StringGrid& grid, bool federalInstitution) {
    GridUpdate update(grid);
    // The work is done on 80 columns, 0 to 79, so that every fixed index below exists; dropping
    // six of them gives the 74 set at the end.
    grid.SetColCount(80);
    std::vector<std::string_view> cells;
    for (int r = 0; r < grid.RowCount(); ++r) {
        grid.RowCells(r, cells);
        cells.resize(80);
        if (r >= 1) {
            cells[64] = {};
            if (cells[1] == "42" && cells[28] == "1") {
                // Columns 64 to 78 start as "0" and some are then overwritten. With "1", "1", "0",
                // "1", "0" in columns 28 to 32 and a non-federal institution, columns 64 to 70
                // become "1", "2", empty, "1", "0", "0", "1".
                std::fill(cells.begin() + 64, cells.begin() + 79, std::string_view("0"));
                if (federalInstitution) {
                    cells[65] = "1";
                } else {
                    cells[65] = "2";
                    cells[64] = cells[28];
                    cells[66] = {};
                    cells[67] = cells[29];
                    cells[68] = cells[32];
                    cells[69] = cells[30];
                    cells[70] = cells[31];
                }
            }
        }
        // Columns 28 to 33 go only now, because the step above reads from them. Everything to
        // their right moves six places left: what was put in column 64 ends up in 58.
        cells.erase(cells.begin() + 28, cells.begin() + 34);
        if (r >= 1 && cells[1] == "41") {
            // Opens column 15 by moving 15 to 22 one place right; the former column 23 drops out.
            // Running downward keeps each value from being overwritten before it is moved.
            for (int k = 23; k >= 16; --k) cells[static_cast<std::size_t>(k)] = cells[static_cast<std::size_t>(k - 1)];
            cells[15] = cells[12] == "1" ? std::string_view("0") : std::string_view();
        }
        // Trailing empty cells need no storage.
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        grid.SetRowCells(r, cells);
    }
    grid.SetColCount(74);
    RenumberTitleRow(grid);
}

void SetStudentColumnWidths(StringGrid& grid) {
    for (int c = 6; c < grid.ColCount(); ++c) grid.SetColWidth(c, 25);
    grid.SetColWidth(1, 25);
    // After the loop, which gives column 13 the width 25 like its neighbours.
    grid.SetColWidth(13, 40);
}

namespace {

// The type as the module's families know it when it is another module's;
// empty otherwise. A module's types share the first digit of its header:
// 10 11 12, 20 21, 30 31 32, 40 41 42.
std::string_view ForeignType(std::string_view type, std::string_view headerType) {
    static constexpr std::string_view kModuleTypes[] = {"10", "11", "12", "20", "21", "30",
                                                        "31", "32", "40", "41", "42"};
    if (type.size() != 2 || headerType.empty() || type[0] == headerType[0]) return {};
    for (std::string_view known : kModuleTypes) {
        // The returned view is of the constant table, not of the caller's text, so
        // ForeignRecordType's result does not depend on the grid staying alive. With header type
        // "20", "41" is foreign, while "21" (same first digit) and "99" (not listed) are not.
        if (type == known) return known;
    }
    return {};
}

}  // namespace

std::string_view ForeignRecordType(const StringGrid& rows, std::string_view headerType) {
    for (int r = 0; r < rows.RowCount(); ++r) {
        if (const std::string_view type = ForeignType(rows.Cell(1, r), headerType); !type.empty()) return type;
    }
    return {};
}

std::string ForeignFileMessage(const std::string& path, const StringGrid& rows, std::string_view headerType) {
    const std::string_view foreign = ForeignRecordType(rows, headerType);
    if (foreign.empty()) return {};
    return "O arquivo " + path + " tem registros do tipo " + std::string(foreign) + ", que não são deste módulo.";
}

int CountRecords(const StringGrid& grid, std::string_view type) {
    int count = 0;
    // Row 0 is compared too, but in a numbered table its column 1 holds "1", which equals none of
    // the two-digit record types.
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Cell(1, r) == type) ++count;
    return count;
}

std::string RecordCountCaption(const StringGrid& grid, std::string_view type, std::string_view noun) {
    return "Nr Registros: " + std::to_string(grid.RowCount() - 1) + "    -    Nr " + std::string(noun) + ": " +
           std::to_string(CountRecords(grid, type));
}

// ---------------------------------------------------------------- teacher and laboratory

void UpgradeLegacyTeacherTable(StringGrid& grid, bool trimField31) {
    GridUpdate update(grid);
    // A table narrower than the new field's place gets it all the same;
    // the fields its records lack are empty.
    if (grid.ColCount() < 15) grid.SetColCount(15);
    // Columns from 15 on move one place right, and the indexes in the loop below are the new ones:
    // 24 and 31 were 23 and 30 before. Each call inserts another column, so a table must pass
    // through here once only.
    grid.InsertColumn(15);
    RenumberTitleRow(grid);
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.Cell(1, r) != "31") continue;
        if (grid.Cell(12, r) == "1") grid.SetCell(15, r, "0");
        const std::string_view f31 = grid.Cell(31, r);
        if ((trimField31 ? Trim(f31) : f31) == "1") grid.SetCell(24, r, "1");
    }
}

void FillLaboratoryCodes(StringGrid& grid) {
    // Column 3 exists only from four columns on, as column 0 holds the row numbers.
    if (grid.ColCount() <= 3) return;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cell(1, r) == "11" && grid.Cell(3, r).empty()) grid.SetCell(3, r, "0");
}

// ---------------------------------------------------------------- writing

MigrationWriteRules StudentWriteRules(int fields41, int fields42) {
    return {"40", {{"41", fields41}, {"42", fields42}}, 1};
}

MigrationWriteRules TeacherWriteRules(int fields31, int fields32) {
    return {"30", {{"31", fields31}, {"32", fields32}}, 1};
}

MigrationWriteRules CourseWriteRules(int fields21) { return {"20", {{"21", fields21}}, 1}; }

// An "11" row is written as wide as the table, a row of any other type with two fields.
MigrationWriteRules LaboratoryWriteRules() { return {"10", {{"11", kAllColumns}}, 2}; }

void AppendRecordLine(std::string& out, const StringGrid& grid, int row, int fields) {
    // Kept between calls so that writing many rows reuses one buffer; its views matter only within
    // the call that filled it.
    thread_local std::vector<std::string_view> cells;
    grid.RowCells(row, cells);
    const auto cell = [&](int k) {
        return k < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(k)] : std::string_view();
    };
    out.append(cell(1));
    // Missing cells count as empty, so a line has `fields` - 1 separators however short its row
    // is: "41" and "7" with 4 fields give "41|7||". With 1 field only column 1 is written.
    for (int k = 2; k <= fields; ++k) {
        out.push_back('|');
        out.append(cell(k));
    }
}

std::string RecordLine(const StringGrid& grid, int row, int fields) {
    std::string line;
    AppendRecordLine(line, grid, row, fields);
    return line;
}

namespace {

int FieldsOf(const StringGrid& grid, int row, const MigrationWriteRules& rules) {
    const std::string_view type = grid.Cell(1, row);
    for (const auto& rec : rules.records)
        if (type == rec.type) return rec.fields == kAllColumns ? grid.ColCount() - 1 : rec.fields;
    return rules.otherRowFields;
}

}  // namespace

std::string RecordLine(const StringGrid& grid, int row, const MigrationWriteRules& rules) {
    return RecordLine(grid, row, FieldsOf(grid, row, rules));
}

std::string HeaderLine(const MigrationWriteRules& rules, std::string_view institutionCode) {
    return rules.headerType + "|" + std::string(institutionCode);
}

void WriteMigrationText(const StringGrid& grid, const MigrationWriteRules& rules, std::string_view institutionCode,
                        const std::function<void(std::string_view)>& sink) {
    std::string line = HeaderLine(rules, institutionCode);
    line.append("\r\n");
    sink(line);
    // Starts after the title row; the header line was built from the rules and the code, not from
    // the grid.
    for (int r = 1; r < grid.RowCount(); ++r) {
        line.clear();
        AppendRecordLine(line, grid, r, FieldsOf(grid, r, rules));
        line.append("\r\n");
        // `line` is reused for the next row, so the sink has to use or copy the text before it
        // returns.
        sink(line);
    }
}

std::string MigrationText(const StringGrid& grid, const MigrationWriteRules& rules, std::string_view institutionCode) {
    std::string text;
    WriteMigrationText(grid, rules, institutionCode, [&](std::string_view line) { text.append(line); });
    return text;
}

void WriteMigrationFile(const std::string& path, const StringGrid& grid, const MigrationWriteRules& rules,
                        std::string_view institutionCode) {
    AtomicFileWriter writer(path);
    WriteMigrationText(grid, rules, institutionCode, [&](std::string_view line) { writer.Write(line); });
    // Reached only when every line was written; an exception before it leaves the function without
    // a commit.
    writer.Commit();
}

}  // namespace quiralto
