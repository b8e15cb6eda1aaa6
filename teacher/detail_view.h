// The "Detalhes" tab: the selected teacher and course link shown field by
// field with the layout's names, the teacher's codes decoded; the colouring
// and editing of the main grid.
#pragma once

#include <optional>
#include <string>

#include "common/observable.h"
#include "common/string_grid.h"

namespace quiralto {
class ModuleFrame;
}

namespace quiralto::teacher {

class TeacherLookup;

class DetailView {
public:
    DetailView(ModuleFrame& frame, TeacherLookup& lookup);

    // The frame's layout grids: the teacher (LeiauteParte1_Doc.csv) and the link (LeiauteParte2_Doc.csv).
    StringGrid& sgParte1;
    StringGrid& SgParte2;
    TextProperty LbDocente;  // the teacher on show
    bool DetailReady = false;

    void sgDocenteAtualSelectCell(int col, int row);
    void sgParte1SelectCell(int row);
    void SgParte2SelectCell(int row);
    std::string sgParte1GetCellHint(int col, int row) const;
    std::string SgParte2GetCellHint(int col, int row) const;
    // Background (0xRRGGBB) of a main-grid cell: teacher rows in pale yellow.
    std::optional<unsigned> sgDocenteAtualDrawCell(int col, int row) const;
    // A cell of the main grid got a new text from its editor.
    void sgDocenteAtualValidateEntry(int col, int row, const std::string& text);
    // Forgets the records on show (the table is gone).
    void Clear();

private:
    void ShowRecordDetail(int row);
    void SelectField(int recordRow, int field);

    ModuleFrame& frame_;
    TeacherLookup& lookup_;
};

}  // namespace quiralto::teacher
