// The institution's staff data ("Tarvina" export, comma-separated, one row
// per contract) and INEP's teacher list, as the "INEP" window holds them,
// and the look-ups the main window's tools make in the staff data.
//
// Look-ups by CPF match a staff row whose CPF contains the key anywhere
// (a list CPF that lost its leading zeros still finds its person). Each
// run of look-ups builds one multi-key scan (SubstringKeys) and gives the
// answers of the row-by-row walks.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/cpf.h"
#include "common/string_grid.h"

namespace quiralto::teacher {

// A failure of a staff look-up (a date that is not a date); the message is for the officer.
class StaffDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kNulo = "Nulo";  // "no value" in the termination and department columns

// Where each piece of staff data lies; -1 for the leave type: no leave column.
struct StaffColumns {
    int cpf = 2;
    int name = 1;
    int user = 17;
    int department = 9;
    int registration = 0;
    int admission = 10;
    int termination = 11;
    int leaveType = -1;
    int race = 0;
    bool raceTitled = false;  // the export has a race column ("LT_RACA"); without one it states no race
};

// Columns by their titles (trimmed, accents removed, then upper case: "Admissão"
// is "ADMISSAO"); a title met twice takes the later column; missing ones keep
// their default place.
StaffColumns MapStaffColumns(const StringGrid& staff);
StaffColumns MapStaffColumns(const std::vector<std::string_view>& titles);

// "2024-03-15" gives "15/03/24"; a text without "-" is returned as it is.
// Throws StaffDataError("Formato de data inválido. Use yyyy-mm-dd.") for any other text with "-".
std::string DateYmdToDmy(std::string_view text);

// The leave of a staff row: "type - start - end", empty without a leave column or type.
std::string LeaveDescription(const StringGrid& staff, const StaffColumns& columns, int row);

// --- loading

// The staff export into a grid of its own (the caller swaps it in): comma-separated, first
// line the titles; a second CPF column ("CPF" then "CPF2") dropped; day-number dates written
// as dd/mm/yyyy; CPFs normalised; text that is not UTF-8 read as Windows-1252. Throws FileError
// with a message for the officer when the file cannot be read, is no text or has no data row.
StringGrid LoadStaffFile(const std::string& path, int currentYear);

// INEP's teacher list (semicolon-separated, first line the titles), or the institution's own
// teacher export recognised by its header "30|" + code (its teachers only); either way 11
// columns with the titles of the processing's columns, CPFs written with dots and a dash as
// their digits. Throws FileError with a message for the officer when the file cannot be read,
// is no text or holds no CPF in column 4.
StringGrid LoadInepList(const std::string& path, std::string_view institutionCode);

// --- the processing ("Processar")

struct ProcessOutcome {
    int termCount = 0;     // worked less than 60 days: terminated too early
    int admCount = 0;      // ... admitted too late
    std::string notFound;  // the list's CPFs not in the staff data, each followed by CR LF
    std::string error;     // empty, or why the run stopped (the rows done keep their values)
};

// Every list row looked up in the staff data and given its registration, dates, leave, user,
// accepted-record count and department; "X" in column 7 for less than 60 days of work in the
// academic year (dates dd/mm/yyyy). `progress(row)` runs after each row found.
ProcessOutcome ProcessInepList(StringGrid& list, const StringGrid& staff, std::string_view yearStart,
                               std::string_view yearEnd, int currentYear,
                               const std::function<void(int)>& progress = {});

// The messages after a run, in order (the counts, the CPFs not found).
std::vector<std::string> ProcessMessages(const ProcessOutcome& outcome);

// "Depurar 1": only the rows marked "X" stay; returns how many went.
int KeepShortWork(StringGrid& list);
// "Depurar 2": the rows without a leave, or with a licence ("LIC"), go.
int DropUnusedLeaves(StringGrid& list);

// --- look-ups of the main window's tools

struct StaffDates {
    std::string admission, termination, leave, department;
};

// Look-ups of many CPFs, each matching the staff rows whose CPF (without
// "-" and ".") contains it, bottom-up. Keys by their index in the list given.
class StaffByCpf {
public:
    StaffByCpf(const StringGrid& staff, const StaffColumns& columns, const std::vector<std::string>& cpfs,
               int currentYear);

    // From the lowest matching row: "BRANCA" 1, "NEGRA" and "PRETA" 2, "PARDA" 3,
    // "AMARELA" 4, "INDIGENA" 5, empty 0; anything else, or no row, empty.
    std::string Race(std::size_t key) const;
    // Going up from the lowest matching row, each row admitted (a valid date) later than the one
    // kept replaces it, until the kept row has a department other than empty or "Nulo". Throws
    // StaffDataError for a leave date that is not year-month-day on a row it takes.
    StaffDates Dates(std::size_t key) const;

private:
    const StringGrid& staff_;
    StaffColumns columns_;
    int currentYear_;
    std::vector<std::vector<int>> rows_;
};

// Per name, the department of the staff row of that name (trimmed, exact) with the latest valid
// admission date among those with a department ("Nulo" is none); at equal dates the row nearer
// the end. Empty when the person has none.
std::vector<std::string> StaffDepartmentsByName(const StringGrid& staff, const StaffColumns& columns,
                                                const std::vector<std::string>& names, int currentYear);

}  // namespace quiralto::teacher
