// The "Cursos/Lista" tab's indicator run: for every course of the e-MEC
// list, its teachers in the RecordTable (each link record counts its
// teacher once), how many hold a master's degree or a doctorate and the
// share whose working regime counts for the regime component of the CPC.
#pragma once

#include <string>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::teacher {

// The columns the run writes into the course list.
inline constexpr int kCourseCounterColumns = 9;

struct CpcOptions {
    bool cpfAndName = false;      // "CPF e Nome": the lines are the CPF and the name, no CPC lines
    char decimalSeparator = ',';  // of the percentages
    int currentYear = 2025;       // for two-digit years in the staff dates
};

// Writes the counters into columns 5 to 8 of the course list (9 columns;
// a course without teachers has an empty "%Regime") and returns the
// memo's lines. `staff` gives the teachers' departments (by name, the
// latest admission); empty without staff data.
std::vector<std::string> RunCpcIndicators(StringGrid& courses, const StringGrid& table, const StringGrid& staff,
                                          const CpcOptions& options);

}  // namespace quiralto::teacher
