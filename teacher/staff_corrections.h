// The "Dados" tab's corrections over the whole RecordTable, and the staff
// data added to the activity filter's results ("Associar Departamento").
#pragma once

#include <string>
#include <vector>

#include "common/string_grid.h"
#include "teacher/staff_data.h"

namespace quiralto::teacher {

// A race code that reads as 0 or 6 (an empty or non-numeric one reads as 0) is not declared.
bool RaceUndeclared(std::string_view code);

// "field 2;  field 4" of every teacher whose race is not declared.
std::vector<std::string> UndeclaredRaceLines(const StringGrid& table);

struct RaceFill {
    int undeclared = 0;                // teachers whose race was not declared
    std::vector<std::string> changed;  // "field 2;  field 4;  old -> new" of each teacher given a race
    bool raceColumn = true;            // the staff data has a race column
};

// Every teacher whose race is not declared gets the race the staff data states for its CPF; a
// teacher the staff data states none for keeps the code the file has.
RaceFill FillRaceFromStaff(StringGrid& table, const StringGrid& staff);

// Teachers with on-site or distance undergraduate teaching, research or
// extension (field 31, 32, 35 or 36 "1") are in exercise (field 24 "1");
// returns how many records changed.
int MarkInExercise(StringGrid& table);

// Teachers with a disability (field 12 "1") get "0" in field 15 (monocular
// vision, which older layouts lacked); returns how many records changed.
int FillMonocularField(StringGrid& table);

struct DegreeCounts {
    int masters = 0;   // schooling "5"
    int doctors = 0;   // schooling "6"
};
DegreeCounts CountDegrees(const StringGrid& table);

// "Associar Departamento": the result grid (CPFs in column 2) gets the department, admission and
// termination (or leave) of each teacher's staff record in columns 3 to 5. Returns how many were
// not found (their dates emptied). A leave date that is not year-month-day stops the run with
// StaffDataError; the rows done keep their values.
int AddStaffData(StringGrid& result, const StringGrid& staff, int currentYear);

}  // namespace quiralto::teacher
