// The "Detalhes" tab: the laboratory under the main grid's cursor shown field
// by field (a link row shows the laboratory above it and moves the course
// list to its course), the town's name for its municipality code, the
// colouring of the main grid and the editing of its cells.
#pragma once

#include <optional>
#include <string>

#include "common/form/module_frame.h"
#include "common/string_grid.h"
#include "laboratory/town_table.h"

namespace quiralto::laboratory {

class DetailView {
public:
    explicit DetailView(ModuleFrame& frame);

    // The layout of record 11 (LeiauteParte1_Lab.csv): detail row k is field k + 1.
    StringGrid& sgParte1;
    TownTable Towns;  // the installation's municipality codes and town names

    bool DetailReady = false;
    int ShownLabRow = 1;

    // The main grid's select-cell handler.
    void sgLabSelectCell(int col, int row);
    // The laboratory of the row (itself, or the one above a link) into the detail grid.
    void ShowLabDetail(int col, int row);
    void sgParte1SelectCell(int row);
    std::string sgParte1GetCellHint(int col, int row) const;
    // A cell of the main grid got a new text from its editor.
    void sgLabValidateEntry(int col, int row, const std::string& text);
    // Background (0xRRGGBB) of a main-grid cell: pale yellow for a laboratory.
    std::optional<unsigned> sgLabDrawCell(int col, int row) const;
    // The table was emptied: nothing is on show.
    void Clear();

private:
    ModuleFrame& frame_;
};

}  // namespace quiralto::laboratory
