// "Gerar Desatualizado": last year's student file turned into the start of
// the next census.
#pragma once

#include "common/string_grid.h"

namespace quiralto::student {

// Drops the internal-transfer records 42 (situation "5") and the students
// whose every remaining record 42 is unlinked, graduated or deceased (4, 6,
// 7) — a student is kept or dropped whole —, and clears the yearly fields of
// the records 42 left: 8, 24 to 55 and 60 emptied, then 24, 40 and 47 "0",
// and 58 "0" when empty. Throws InputError, changing nothing, when a record
// 42 that stays has a situation that is not a whole number.
void ClearForNextCensus(StringGrid& grid);

}  // namespace quiralto::student
