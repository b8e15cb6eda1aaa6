// The view of a detail grid ("#", "Nome", "Valor"): the current row
// highlighted, cell hints, and the name column taking the width the number
// and value columns leave, whatever the view's size.
#pragma once

#include <functional>
#include <string>

#include "common/qt/grid_view.h"

namespace quiralto::qt {

GridView* NewDetailGridView(StringGrid& grid, std::function<std::string(int col, int row)> hint,
                            QWidget* parent = nullptr);

}  // namespace quiralto::qt
