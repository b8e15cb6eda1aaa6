// The view of a detail grid ("#", "Nome", "Valor"): the current row
// highlighted, cell hints, and the name column taking the width the number
// and value columns leave, whatever the view's size. And the group that shows
// a main record and its link record side by side.
#pragma once

#include <functional>
#include <string>

#include "common/qt/grid_view.h"

class QGroupBox;

namespace quiralto::qt {

GridView* NewDetailGridView(StringGrid& grid, std::function<std::string(int col, int row)> hint,
                            QWidget* parent = nullptr);

// The titled group of the "Detalhes" tab: the main record's view (pale
// yellow, the colour of its rows in the main grid) and the link record's side
// by side, sharing the group's width evenly whatever its size.
QGroupBox* NewDetailPairGroup(const QString& title, GridView* mainRecord, GridView* linkRecord,
                              QWidget* parent = nullptr);

}  // namespace quiralto::qt
