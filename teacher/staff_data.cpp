/*
 * Loads the staff export and the INEP list into grids, matches them by CPF and answers look-ups on
 * the staff rows. Columns of the staff file are found by title through MapStaffColumns, while the
 * INEP list has the fixed layout of ListColumn. ProcessInepList fills the list's last columns and
 * marks short periods of work with "X", which KeepShortWork and DropUnusedLeaves then use to
 * remove rows. StaffByCpf finds the matching rows once, on construction, and serves Race and Dates
 * from them; it keeps a reference to the staff grid, which must outlive it unchanged.
 */
#include "teacher/staff_data.h"

#include <algorithm>
#include <unordered_map>

#include "common/day_dates.h"
#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/form/grid_index.h"
#include "common/form/row_edit.h"
#include "common/form/substring_keys.h"
#include "common/settings.h"
#include "common/text_utils.h"

namespace quiralto::teacher {

namespace {

constexpr std::string_view kBadYmd = "Formato de data inválido. Use yyyy-mm-dd.";
constexpr std::string_view kProcessingError = "Erro neste processamento!";
constexpr int kDaysOfWork = 60;

// List columns after loading.
enum ListColumn : int {
    // Indexes count from 0, so ListCpf is the 5th column of the file, the one the loading error
    // names. ProcessInepList overwrites this column and the CPF with the staff's values for each
    // teacher it finds.
    ListRegistration = 2,
    ListCpf = 4,
    ListAdmission = 5,
    ListTermination = 6,
    ListLeave = 7,
    ListUser = 8,
    ListTag = 9,
    ListDepartment = 10,
    kListColumns = 11,
};

// A date the 60-day rule reads; a cell that is not a date stands for 01/01/2099.
int DateOr2099(std::string_view text, int currentYear) {
    // The far date makes an empty or unreadable cell harmless to both tests: it is neither early
    // enough for a termination nor, in the admission test, a missing value; there it reads as a
    // late date.
    return ParseDayMonthYear(text, currentYear).value_or(DayNumber(2099, 1, 1));
}

std::string TitleKey(std::string_view title) { return FoldAccentsAndCase(Trim(title)); }

// A delimited text file read into a grid whose first line is the title row, decoded as every
// side file is: a Windows-1252 export shows and compares as the UTF-8 ones do. `prepare`
// may change each record's fields (views it sets must live until the next record) before the
// record goes into the grid; the titles are record 0.
StringGrid ReadTitledTable(const std::string& path, char delimiter,
                           const std::function<void(std::vector<std::string_view>&, int)>& prepare = {}) {
    StringGrid grid;
    DelimitedReader reader(path, delimiter, SideFileOptions());
    std::vector<std::string_view> fields;
    for (int record = 0; reader.Next(fields); ++record) {
        // Runs before AppendRow, so the grid receives the changed fields, and a field erased here
        // never becomes a column.
        if (prepare) prepare(fields, record);
        grid.AppendRow(fields);
    }
    // An empty file still gives one row and one column, so callers can read cell (0, 0) and the
    // title row can be fixed.
    if (grid.RowCount() == 0) grid.SetRowCount(1);
    if (grid.ColCount() == 0) grid.SetColCount(1);
    grid.SetFixedRows(1);
    return grid;
}

// The staff rows whose CPF holds each key anywhere, top-down: the CPF
// trimmed (the processing) or without "-" and "." (the main window's look-ups).
std::vector<std::vector<int>> StaffRowsContaining(const StringGrid& staff, int cpfColumn,
                                                  const std::vector<std::string>& keys, bool trimmed) {
    // One list per key, in the order of the keys; a key without a match keeps an empty list, so
    // callers can index by key without a check.
    std::vector<std::vector<int>> rows(keys.size());
    const SubstringKeys finder(keys);
    std::string scratch;
    for (int r = 1; r < staff.RowCount(); ++r) {
        std::string_view cpf = staff.Cell(cpfColumn, r);
        if (trimmed) {
            cpf = Trim(cpf);
        } else {
            // The stripped text lives in scratch, outside the branch, because cpf is only a view
            // and is still read by the search below.
            scratch = RemoveAll(RemoveAll(cpf, '-'), '.');
            cpf = scratch;
        }
        finder.ForEachIn(cpf, [&](int k) {
            std::vector<int>& hits = rows[static_cast<std::size_t>(k)];
            // A key can occur more than once in the same cell. Rows are visited in ascending
            // order, so comparing with the last hit is enough to enter each row once and keep the
            // list sorted, which the walk in ProcessInepList relies on.
            if (hits.empty() || hits.back() != r) hits.push_back(r);
        });
    }
    return rows;
}

// The first data row admission date is not a date; RowCount() when none.
int FirstBadAdmission(const StringGrid& staff, int column, int currentYear) {
    // Returning RowCount() for "none" puts the result past every real row, so the caller's test
    // badAdmission <= stop fails without a special case.
    for (int r = 1; r < staff.RowCount(); ++r)
        if (!ParseDayMonthYear(staff.Cell(column, r), currentYear)) return r;
    return staff.RowCount();
}

}  // namespace

// Titles are compared without accents, case or outer spaces, so "Admissão" matches ADMISSAO. When
// a title occurs twice the later column wins, and a field whose title is absent keeps the default
// of StaffColumns.
StaffColumns MapStaffColumns(const std::vector<std::string_view>& titles) {
    StaffColumns columns;
    for (int c = 0; c < static_cast<int>(titles.size()); ++c) {
        const std::string title = TitleKey(titles[static_cast<std::size_t>(c)]);
        if (title == "CPF") columns.cpf = c;
        else if (title == "NOME COMPLETO" || title == "NM_FUNCIONARIO_COMP") columns.name = c;
        else if (title == "USUARIO E-MAIL" || title == "EMAIL_INSTITUCIONAL") columns.user = c;
        else if (title == "SIGLA") columns.department = c;
        else if (title == "MATRICULA") columns.registration = c;
        else if (title == "ADMISSAO") columns.admission = c;
        else if (title == "RESCISAO") columns.termination = c;
        else if (title == "TIPO_AFASTAMENTO") columns.leaveType = c;
        else if (title == "LT_RACA") {
            columns.race = c;
            columns.raceTitled = true;
        }
    }
    return columns;
}

StaffColumns MapStaffColumns(const StringGrid& staff) {
    std::vector<std::string_view> titles;
    if (staff.RowCount() > 0) staff.RowCells(0, titles);
    // Titles are padded with empty views up to the grid's width; an empty title matches no column.
    titles.resize(static_cast<std::size_t>(std::max(staff.ColCount(), 0)));
    return MapStaffColumns(titles);
}

// Turns "2024-03-15" into "15/03/24". Text without a dash, including empty text, comes back
// unchanged, and a text with dashes that does not split into exactly three parts throws
// StaffDataError. Only the number of parts is checked, not whether they are digits.
std::string DateYmdToDmy(std::string_view text) {
    if (!Contains(text, "-")) return std::string(text);
    const std::vector<std::string_view> parts = Split(text, "-");
    if (parts.size() != 3) throw StaffDataError(std::string(kBadYmd));
    std::string_view year = parts[0];
    if (year.size() > 2) year = year.substr(year.size() - 2);
    return std::string(parts[2]) + "/" + std::string(parts[1]) + "/" + std::string(year);
}

// Joins the type with the dates two and three columns to its right, so these columns are found by
// position and not by title. Without a leave column or with a blank type the result is empty and
// the dates are not read; otherwise a malformed date throws StaffDataError.
std::string LeaveDescription(const StringGrid& staff, const StaffColumns& columns, int row) {
    if (columns.leaveType < 0) return {};
    const std::string_view type = Trim(staff.Cell(columns.leaveType, row));
    if (type.empty()) return {};
    return std::string(type) + " - " + DateYmdToDmy(staff.Cell(columns.leaveType + 2, row)) + " - " +
           DateYmdToDmy(staff.Cell(columns.leaveType + 3, row));
}

// ---------------------------------------------------------------- loading

StringGrid LoadStaffFile(const std::string& path, int currentYear) {
    // These locals carry what the first records reveal over to the later calls of the lambda: the
    // title record decides the layout and record 1 the date format.
    bool dropSecondCpf = false;
    StaffColumns columns;
    bool dayNumbers = false;
    // They are declared outside the lambda because the fields become views of them and are read by
    // AppendRow after the lambda has returned.
    std::string admission, termination, cpf;  // the changed cells of the record being read
    // Gives null for an unmapped column or a record too short to have it, so each use below has to
    // check the pointer.
    const auto cell = [](std::vector<std::string_view>& fields, int col) -> std::string_view* {
        return col >= 0 && col < static_cast<int>(fields.size()) ? &fields[static_cast<std::size_t>(col)] : nullptr;
    };
    StringGrid staff = ReadTitledTable(path, ',', [&](std::vector<std::string_view>& fields, int record) {
        if (record == 0) {
            // The export carries the CPF twice; the column titled "CPF2" stays, at the CPF's place.
            dropSecondCpf = fields.size() > 3 && Trim(fields[2]) == "CPF" && Trim(fields[3]) == "CPF2";
        }
        // The field is erased from every record, and before the titles are mapped, so the column
        // numbers fit the shortened records: what stood at 3 is now at 2.
        if (dropSecondCpf && fields.size() > 2) fields.erase(fields.begin() + 2);
        if (record == 0) {
            columns = MapStaffColumns(fields);
            return;
        }
        // Dates as spreadsheet day numbers: the first row's admission tells.
        std::string_view* admissionCell = cell(fields, columns.admission);
        // Decided once for the whole file. If the first admission does not read as a date, the
        // conversion is on for all records, and cells that are no whole number are still left
        // alone.
        if (record == 1) dayNumbers = !ParseDayMonthYear(admissionCell ? *admissionCell : "", currentYear);
        if (dayNumbers) {
            for (auto [at, text] :
                 {std::pair{admissionCell, &admission}, std::pair{cell(fields, columns.termination), &termination}}) {
                const auto day = at ? ParseInt32(*at) : std::nullopt;
                // Beyond the calendar's years the cell stays as it is.
                if (!day || *day < DayNumber(1, 1, 1) || *day > DayNumber(9999, 12, 31)) continue;
                *text = FormatDayMonthYear(*day);
                *at = *text;
            }
        }
        if (std::string_view* cpfCell = cell(fields, columns.cpf)) {
            cpf = NormalizeCpf(*cpfCell);
            *cpfCell = cpf;
        }
    });
    // One row means titles only, so a file without any teacher is refused here instead of giving
    // empty look-ups later.
    if (staff.RowCount() < 2) throw FileError("O arquivo " + path + " não contém dados de docentes.");
    return staff;
}

StringGrid LoadInepList(const std::string& path, std::string_view institutionCode) {
    StringGrid list = ReadTitledTable(path, ';');
    // Read with ';', a line separated by '|' stays one cell. For the institution code 123 a first
    // cell of "30|123" therefore identifies the other format, and the file is read again with its
    // own delimiter.
    if (Trim(list.Cell(0, 0)) == "30|" + std::string(institutionCode)) {
        // The institution's own teacher export: its teachers, field k in column k - 1
        // after an empty column 1.
        list = ReadTitledTable(path, '|');
        GridUpdate update(list);
        list.SetCell(0, 0, "CD");
        list.InsertColumn(1);
        const char* titles[] = {"IES", "ID_IES", "Nome", "CPF"};
        for (int c = 1; c <= 4; ++c) {
            // A narrow file is widened as the titles are written, so setting a title never falls
            // outside the grid.
            if (c >= list.ColCount()) list.SetColCount(c + 1);
            list.SetCell(c, 0, titles[c - 1]);
        }
        // Link records are marked and deleted in one go, which keeps the row numbers valid during
        // the scan. Row 0 is never marked, so the titles stay.
        std::vector<char> links(static_cast<std::size_t>(list.RowCount()), 0);
        for (int r = 1; r < list.RowCount(); ++r) links[static_cast<std::size_t>(r)] = list.CellIs(0, r, "32");
        list.DeleteRowsWhere(links);
    }
    GridUpdate update(list);
    list.SetFixedRows(1);
    // Both formats end with the same 11 columns, on which the processing and the row filters
    // depend.
    list.SetColCount(kListColumns);
    const char* titles[] = {"Admissao", "Rescisao", "Afastamento", "Usuario", "TAG", "Depart."};
    for (int c = ListAdmission; c < kListColumns; ++c) list.SetCell(c, 0, titles[c - ListAdmission]);
    // CPFs copied with dots and a dash are looked up by their digits.
    for (int r = 1; r < list.RowCount(); ++r) {
        // The cell is written only when its key differs, so plain digits are left untouched.
        const std::string_view cpf = list.Cell(ListCpf, r);
        if (std::string key = CpfListKey(cpf); key != cpf) list.SetCell(ListCpf, r, key);
    }
    // A single digit in the CPF column of any data row is enough to accept the list; this catches
    // a file with the wrong columns, not single bad CPFs.
    bool anyCpf = false;
    for (int r = 1; r < list.RowCount() && !anyCpf; ++r) {
        const std::string_view cpf = Trim(list.Cell(ListCpf, r));
        anyCpf = std::any_of(cpf.begin(), cpf.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    if (!anyCpf)
        throw FileError("O arquivo " + path +
                        " não traz CPFs na 5ª coluna.\rA lista do INEP deve ter o CPF do docente na coluna 5 "
                        "(separada por ponto e vírgula).");
    return list;
}

// ---------------------------------------------------------------- processing

ProcessOutcome ProcessInepList(StringGrid& list, const StringGrid& staff, std::string_view yearStart,
                               std::string_view yearEnd, int currentYear, const std::function<void(int)>& progress) {
    // Failures are returned in out.error rather than thrown. An error met during the walk stops it
    // there: rows already handled keep their new values and the rest are not filled.
    ProcessOutcome out;
    const StaffColumns columns = MapStaffColumns(staff);
    if (list.ColCount() < kListColumns) list.SetColCount(kListColumns);
    // Tags of an earlier run are cleared, so that a teacher no longer found does not keep an old
    // count.
    for (int r = 1; r < list.RowCount(); ++r) list.SetCell(ListTag, r, "");

    const auto start = ParseDayMonthYear(yearStart, currentYear);
    const auto end = ParseDayMonthYear(yearEnd, currentYear);
    if (!start || !end) {
        // Names the end date only when the start is valid; if both are wrong, the start is the one
        // shown.
        out.error = std::string(kProcessingError) +
                    "\rData do ano letivo inválida: " + std::string(start ? yearEnd : yearStart) + ".";
        return out;
    }
    // With a year from 01/02/2024 to 31/12/2024, early is 01/04/2024 and late is 01/11/2024. Both
    // limits count as short work: a termination on early or before it, and an admission on late or
    // after it.
    const int early = *start + kDaysOfWork;
    const int late = *end - kDaysOfWork;

    std::vector<std::string> keys;
    // Each list row gives one key, blank or not, so the hits of row r are at index r - 1.
    for (int r = 1; r < list.RowCount(); ++r) keys.emplace_back(Trim(list.Cell(ListCpf, r)));
    const std::vector<std::vector<int>> cpfRows = StaffRowsContaining(staff, columns.cpf, keys, /*trimmed=*/true);
    // The walk of each look-up reads the admission date of every row it passes.
    const int badAdmission = FirstBadAdmission(staff, columns.admission, currentYear);
    const int lastStaffRow = staff.RowCount() - 1;

    for (int r = 1; r < list.RowCount(); ++r) {
        // Every row counts as done, found or not: the last one shows 100%.
        if (progress) progress(r);
        const std::vector<int>& hits = cpfRows[static_cast<std::size_t>(r - 1)];
        // The person's rows are those in a row from the first hit; the walk stops at the next one.
        std::size_t run = hits.empty() ? 0 : 1;
        while (run < hits.size() && hits[run] == hits[run - 1] + 1) ++run;
        // For hits 4, 5, 6 and 9 the run is 3 long and stop is 7; row 9 is left out. Without hits
        // the whole staff table counts as walked, so a bad admission date in any row ends the
        // processing.
        const int stop = run == 0 ? lastStaffRow : std::min(hits[run - 1] + 1, lastStaffRow);
        if (badAdmission <= stop) {
            out.error = std::string(kProcessingError) + "\rData de admissão inválida na linha " +
                        std::to_string(badAdmission) + " dos dados da Tarvina: \"" +
                        std::string(staff.Cell(columns.admission, badAdmission)) + "\".";
            return out;
        }
        int found = 0;
        int accepted = 0;
        for (std::size_t i = 0; i < run; ++i) {
            const int m = hits[i];
            const std::string_view user = staff.Cell(columns.user, m);
            // The first user that is not blank fills an empty cell, and a value already there is
            // kept. This happens before the admission test, so even a row that is not accepted can
            // supply the user.
            if (Trim(list.Cell(ListUser, r)).empty() && !Trim(user).empty()) list.SetCell(ListUser, r, user);
            // The first row is taken whatever its date, so a person with only a late admission is
            // still found. Further rows must be admitted before late, and the last accepted one
            // wins: admissions in 2020, 2022 and on 01/12/2024, with late at 01/11/2024, give the
            // second row and a count of 2. The optional holds a value here because a bad date up
            // to stop has already ended the run.
            if (accepted == 0 || *ParseDayMonthYear(staff.Cell(columns.admission, m), currentYear) < late) {
                found = m;
                ++accepted;
            }
        }
        // Row 0 is the title row and can never be a hit, so 0 serves as "not found".
        if (found == 0) {
            out.notFound += std::string(list.Cell(ListCpf, r)) + "\r\n";
            continue;
        }
        std::string leave;
        try {
            // Built before the row edit begins, so a malformed leave date ends the run before the
            // staff values are set in this row.
            leave = LeaveDescription(staff, columns, found);
        } catch (const StaffDataError& e) {
            out.error = std::string(kProcessingError) + "\r" + e.what();
            return out;
        }
        const std::string_view termination = staff.Cell(columns.termination, found);
        const std::string tag = std::to_string(accepted);
        const std::string_view admission = staff.Cell(columns.admission, found);
        RowEdit row(list, r);
        row.Set(ListTag, tag);
        row.Set(ListCpf, staff.Cell(columns.cpf, found));
        row.Set(ListAdmission, admission);
        // The kNulo marker becomes an empty cell, which the test below reads as 01/01/2099 and so
        // does not count as an early termination.
        row.Set(ListTermination, termination == kNulo ? std::string_view{} : termination);
        row.Set(ListLeave, leave);
        row.Set(ListDepartment, staff.Cell(columns.department, found));
        row.Set(ListRegistration, staff.Cell(columns.registration, found));
        // A teacher can count in both.
        if (DateOr2099(row.Get(ListTermination), currentYear) <= early) {
            // The mark replaces the leave text. KeepShortWork looks for exactly this "X", so the
            // two must change together.
            row.Set(ListLeave, "X");
            ++out.termCount;
        }
        if (DateOr2099(row.Get(ListAdmission), currentYear) >= late) {
            row.Set(ListLeave, "X");
            ++out.admCount;
        }
        row.Commit();
    }
    return out;
}

// Gives from zero to two messages, counts first. When only one of the counts is above zero the
// other is still shown, as 0.
std::vector<std::string> ProcessMessages(const ProcessOutcome& outcome) {
    std::vector<std::string> messages;
    if (outcome.termCount > 0 || outcome.admCount > 0)
        messages.push_back("Número de docentes com atuação inferior a 60 dias no ano letivo (Recisão): " +
                           std::to_string(outcome.termCount) +
                           "\rNúmero de docentes com atuação inferior a 60 dias no ano letivo (Admissão): " +
                           std::to_string(outcome.admCount));
    if (!outcome.notFound.empty()) messages.push_back("CPFs não encontrados: \r\n" + outcome.notFound);
    return messages;
}

int KeepShortWork(StringGrid& list) {
    std::vector<char> drop(static_cast<std::size_t>(list.RowCount()), 0);
    // The scan starts at 1, so the title row keeps its 0 and stays. Whatever is not exactly "X" is
    // dropped, and the number of dropped rows is returned.
    for (int r = 1; r < list.RowCount(); ++r) drop[static_cast<std::size_t>(r)] = !list.CellIs(ListLeave, r, "X");
    const auto count = static_cast<int>(std::count(drop.begin(), drop.end(), 1));
    list.DeleteRowsWhere(drop);
    return count;
}

int DropUnusedLeaves(StringGrid& list) {
    std::vector<char> drop(static_cast<std::size_t>(list.RowCount()), 0);
    for (int r = 1; r < list.RowCount(); ++r) {
        const std::string_view leave = list.Cell(ListLeave, r);
        // Rows without leave text and those whose text contains "LIC" in upper or lower case are
        // dropped; rows marked "X" pass both tests and stay.
        drop[static_cast<std::size_t>(r)] = Trim(leave).empty() || Contains(AsciiUpperCase(leave), "LIC");
    }
    const auto count = static_cast<int>(std::count(drop.begin(), drop.end(), 1));
    list.DeleteRowsWhere(drop);
    return count;
}

// ---------------------------------------------------------------- look-ups

StaffByCpf::StaffByCpf(const StringGrid& staff, const StaffColumns& columns, const std::vector<std::string>& cpfs,
                       int currentYear)
    : staff_(staff),
      columns_(columns),
      currentYear_(currentYear),
      rows_(StaffRowsContaining(staff, columns.cpf, cpfs, /*trimmed=*/false)) {}

// Goes through the person's rows from the bottom up and returns the code of the first race it
// recognises, so a blank or unknown value in the last row falls back on the row before. Without a
// race column, or when no row matches, the result is empty.
std::string StaffByCpf::Race(std::size_t key) const {
    static const std::unordered_map<std::string_view, std::string_view> kRaces = {
        {"BRANCA", "1"}, {"NEGRA", "2"}, {"PRETA", "2"}, {"PARDA", "3"}, {"AMARELA", "4"}, {"INDIGENA", "5"},
    };
    if (!columns_.raceTitled) return {};
    const std::vector<int>& hits = rows_[key];
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        const auto race = kRaces.find(FoldAccentsAndCase(Trim(staff_.Cell(columns_.race, *it))));
        if (race != kRaces.end()) return std::string(race->second);
    }
    return {};
}

// Walks from the bottom up and takes a row only if its admission is later than the best so far,
// stopping at the first one taken that has a real department. With row 9 from 2019 without a
// department, row 6 from 2021 in "ENG" and row 3 from 2023, the answer is row 6, and row 3 is not
// read. Without a usable admission all fields stay empty.
StaffDates StaffByCpf::Dates(std::size_t key) const {
    StaffDates d;
    int best = DayNumber(1900, 1, 1);
    const std::vector<int>& hits = rows_[key];
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        const auto admission = ParseDayMonthYear(staff_.Cell(columns_.admission, *it), currentYear_);
        if (!admission || *admission <= best) continue;
        best = *admission;
        d.department = staff_.CellText(columns_.department, *it);
        d.admission = staff_.CellText(columns_.admission, *it);
        d.termination = TrimCopy(staff_.Cell(columns_.termination, *it));
        // The leave of this row only: another contract's leave is not this one's.
        d.leave = d.termination.empty() ? LeaveDescription(staff_, columns_, *it) : std::string();
        if (!d.department.empty() && d.department != kNulo) break;
    }
    return d;
}

std::vector<std::string> StaffDepartmentsByName(const StringGrid& staff, const StaffColumns& columns,
                                                const std::vector<std::string>& names, int currentYear) {
    // Names must match in full once trimmed, unlike the CPF look-ups, which accept a key anywhere
    // in the cell.
    const ColumnIndex byName(staff, columns.name, 1, /*trimmed=*/true);
    std::vector<std::string> departments(names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        int best = DayNumber(1900, 1, 1);
        const std::vector<int> hits = byName.Rows(Trim(names[k]));
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            // "Nulo" is no department: the person's department is that of a contract that has one.
            const std::string_view department = staff.Cell(columns.department, *it);
            // Such rows are skipped before their date can raise best, and there is no early stop
            // as in Dates: the result is the latest admission among all contracts with a
            // department. On equal dates the lower row wins, being visited first.
            if (department.empty() || department == kNulo) continue;
            const auto admission = ParseDayMonthYear(staff.Cell(columns.admission, *it), currentYear);
            if (!admission || *admission <= best) continue;
            best = *admission;
            departments[k] = std::string(department);
        }
    }
    return departments;
}

}  // namespace quiralto::teacher
