// Sorting a list grid by a click on a column title.
#pragma once

#include <string_view>

#include "common/string_grid.h"

namespace quiralto {

// The data rows are ordered by the clicked column; a second click on the same
// column reverses the order. Rows with equal cells keep their order.
class TitleSort {
public:
    // <0, 0, >0 as the first cell sorts before, with or after the second.
    using Compare = int (*)(std::string_view, std::string_view);

    // The rows of `alongside`, a grid whose row i belongs to row i of `grid`,
    // move with them; it first gets at least as many rows as `grid`.
    void Click(StringGrid& grid, int col, Compare compare, StringGrid* alongside = nullptr);

private:
    int col_ = -1;
    bool descending_ = false;
};

// Texts in the order a Portuguese reader looks for them: letters first
// without regard to accents or case ("ÁGUA" with "agua", "ÇA" with "ca", all
// before "b"), then an unaccented letter before its accented ones, then
// lower case before upper case. Cells in UTF-8 or in Windows-1252 sort alike.
int CompareText(std::string_view a, std::string_view b);

// The order of a list's column sorted by a click on its title: whole numbers
// by value, other texts by CompareText. A text that is not a number sorts as
// 0 would, just after the number 0.
int CompareNumbersThenText(std::string_view a, std::string_view b);

}  // namespace quiralto
