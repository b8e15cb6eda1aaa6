// Finding teachers in the RecordTable: the step-by-step search of the
// "Busca" tab (each press continues after the last find), the copy of a
// teacher's block as migration-file lines, and the batch searches of a
// pasted list of CPFs or names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::teacher {

// Where the searches stand; shared by every tool that looks a teacher up.
struct SearchState {
    int SearchPos = 0;   // the row the last search stopped at; the next one starts after it
    int SearchHits = 0;  // finds since the last reset
    int FoundRow = 0;    // the teacher found by the last batch or CPF look-up
};

// The key as the search compares it: "|" removed, trimmed, letters a to z
// in upper case; in the CPF column a key longer than eleven characters loses
// its first one (a quote or a blank pasted in front of the digits).
std::string NormalizeSearchText(std::string_view text, int column);

// The first teacher row after `row`, or `row` itself when none follows.
int NextTeacherRow(const StringGrid& grid, int row);

// The next row after state.SearchPos whose cell in `column` contains the
// normalised text (case-sensitive; an empty text is in no cell). Returns it
// (0 when none) and moves SearchPos and SearchHits on. Past the last row the
// search starts again from the top.
int FindNext(const StringGrid& grid, SearchState& state, std::string_view text, int column);

// Field counts of the teacher and link layouts. A copied block is the found
// row with the teacher's field count, then every row up to the next teacher
// (to the end of the table for the last one) with the link's field count.
struct LayoutFields {
    int teacher = 0;
    int link = 0;
};

// What a batch search found.
struct BatchOutcome {
    std::vector<std::string> list;  // the pasted list, found lines marked " - Ok"
    std::vector<std::string> memo;  // the header line and the found blocks; empty when none was found
    int found = 0;
    SearchState state;              // as the last look-up of the list left it
};

// Each line's first eleven characters (trimmed) looked up as a CPF from the
// top: the first row holding it has its block copied and, with `remove`,
// deleted from the table (the following lines no longer see it).
BatchOutcome BatchCpfSearch(StringGrid& grid, std::vector<std::string> list, bool remove, LayoutFields fields,
                            std::string_view header);
// Each line, without accents, in upper case and with double blanks made
// single, looked up as a name from the top; the blocks are copied only.
BatchOutcome BatchNameSearch(const StringGrid& grid, std::vector<std::string> list, LayoutFields fields,
                             std::string_view header);

}  // namespace quiralto::teacher
