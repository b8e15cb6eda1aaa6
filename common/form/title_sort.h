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

    void Click(StringGrid& grid, int col, Compare compare);

private:
    int col_ = -1;
    bool descending_ = false;
};

}  // namespace quiralto
