// The cleaning of the admission reports pasted into the vacancy window, and
// the matching of a report line to a course offer by its name.
//
// Each report names a course offer by one text holding the course's name,
// shift and campus, shaped differently in each report; its cleaning splits
// that text into columns of their own. Where the report carries no e-MEC
// code, "CD eMEC" then finds each line's offer in the offer table by name,
// degree, shift and campus.
//
// Positions and lengths count UTF-8 characters; replacements and deletions
// ignore case; "fully trimmed" is FullTrim.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"
#include "course/name_rules.h"

namespace quiralto::course {

// From the last row up to row 1, every row whose column 0, trimmed, is
// empty is deleted. Returns the rows deleted (by their old numbers), so that
// a grid whose rows follow this one can lose the same ones.
std::vector<char> DeleteEmptyCodeRows(StringGrid& grid);

// The shift word of a report's shift letter ("M" gives "Matutino"); empty for
// any other text. The vestibular report also writes "VN" for "Integral".
std::string_view ShiftOfLetter(std::string_view letter, bool vestibular);

// Vestibular: 0 code, 1 "Name (M-Campus)", 2, 3 ("EAD" for a distance
// course), 4 vacancies, 5 candidates; becomes 0 code, 1 name, 2 "Turno",
// 3 "Campus", 4, 5. Rows of a distance course keep their name; rows cleaned
// before keep what they have, so a report pasted again may be cleaned again.
void CleanVestibularReport(StringGrid& grid);

// "Aprova Paraná": 0 "Name (Shift - Campus)", 1 to 5; becomes 0 name,
// 1 "Turno", 2 "Campus", 3 "Grau", 4, 5.
void CleanAprovaReport(StringGrid& grid, const NameRules& rules);

// Remaining vacancies: 0 "Name-M", 1 campus, 2 vacancies, 3 candidates,
// 4, 5; becomes 0 name, 1 "Turno", 2 campus, 3 "Grau", 4 vacancies,
// 5 candidates (six columns).
void CleanRemainingReport(StringGrid& grid, const NameRules& rules);

// The name search over the offer table (0 code, 1 name, 2 shift, 3 campus).
class OfferSearch {
public:
    OfferSearch(const StringGrid& offers, const NameRules& rules);

    // The first offer row whose name begins with the searched name (accents
    // aside, case kept), contains the degree when one is given, and whose
    // shift and campus, trimmed, are the given ones; 0 when none. The "busca"
    // rules may replace the searched name first.
    int FindCourseByName(std::string name, std::string_view degree, std::string_view shift,
                         std::string_view campus) const;

private:
    const StringGrid& offers_;
    const NameRules& rules_;
    std::vector<std::string> plainNames_;  // by offer row, without accents
};

// "CD eMEC" on a cleaned report (0 name, 1 shift, 2 campus, 3 degree, ...):
// a column "Código" is put in front unless column 0 has that title already,
// and each line found gets the offer's e-MEC code there. A distance line
// (campus "EAD") is searched as "Integral" without a degree. `trimValues`:
// the four values are fully trimmed first. Returns the lines not found, as
// "name, shift, degree, campus".
std::vector<std::string> AssignEmecCodes(StringGrid& report, const StringGrid& offers, const NameRules& rules,
                                         bool trimValues);

}  // namespace quiralto::course
