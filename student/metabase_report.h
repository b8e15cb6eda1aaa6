// "Corrigir Base DAA": the report of the records of the institution's
// database that the census will refuse or question.
#pragma once

#include <string>

#include "common/string_grid.h"

namespace quiralto::student {

struct DatabaseReport {
    std::string text;  // the sections with their cases, then the closing texts
    int total = 0;     // the sum of the section counts
};

// One section per kind of fault, each listing column 0 of the rows that
// show it; a section whose columns the export lacks is left out.
DatabaseReport BuildDatabaseReport(const StringGrid& exportGrid);

}  // namespace quiralto::student
