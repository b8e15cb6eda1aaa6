// "Ap. Vagas ": the total table of the vacancy window written into fields 7
// to 38 of the course records, one block of eight fields per shift.
#pragma once

#include <string>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::course {

// The first field of each shift's block; 0 for a text that is no shift.
int ShiftBlockStart(std::string_view shift);

struct VacancyUpdate {
    // The code of the first offer whose shift is none of the four words: the
    // update stopped before changing anything. Empty when it ran.
    std::string unknownShiftCode;
    // The figures the update would write that are no numbers, one line each
    // ("code shift column: text"): the update stopped before changing anything.
    std::vector<std::string> notNumbers;
    bool stopped = false;
    // Some cell of the table changed.
    bool changed = false;
};

// Empties fields 7 to 38 of every row, then, for each offer of the total
// table that is not a distance offer, fills the block of its shift in the
// first course record of its code that is not extinct (field 4 "1"): "1",
// the duration, total vacancies, remaining vacancies, special-programme
// vacancies, total candidates, candidates for remaining vacancies and for
// special programmes; an entry-area course ("Vinc. ABI" holds "ABI") has "0"
// for the remaining and special figures, a course linked to one (an e-MEC
// code there) no totals. The other blocks of a filled course get "0" as
// their first field, and field 1 becomes "21". Counts are written as whole
// numbers ("1.210" as "1210"); a figure that is none stops the update
// before it changes anything, as an unknown shift does.
VacancyUpdate ApplyVacancyTotals(StringGrid& table, const StringGrid& total);

// Why an update stopped, for the officer.
std::string StoppedMessage(const VacancyUpdate& update);

}  // namespace quiralto::course
