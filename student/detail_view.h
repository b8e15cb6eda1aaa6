// The "Detalhes" tab: the selected student's record 41 and record 42 shown
// field by field with the layout's names and decoded values, the colouring of
// the main grid and the editing of its cells.
#pragma once

#include <optional>
#include <string>

#include "common/form/detail_grid.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "student/student_lookup.h"

namespace quiralto::student {

class DetailView {
public:
    DetailView(ModuleFrame& frame, StudentLookup& lookup);

    // The frame's layout grids: record 41 (LeiauteParte1_Al2024.csv) and record 42 (LeiauteParte2_Al2024.csv).
    StringGrid& sgParte1;
    StringGrid& SgParte2;
    TextProperty LbAluno;  // the student on show, over the tabs

    int CurrentCourseRow = 0;
    bool DetailReady = false;

    void sgAlunoAtualSelectCell(int col, int row);
    void ShowRecordDetail(int col, int row);
    void DecodeDetailValues();
    void sgParte1SelectCell(int row);
    void SgParte2SelectCell(int row);
    std::string sgParte1GetCellHint(int col, int row) const;
    std::string SgParte2GetCellHint(int col, int row) const;
    // Backgrounds (0xRRGGBB) of the main grid's cells and of SgParte2's.
    std::optional<unsigned> sgAlunoAtualDrawCell(int col, int row) const;
    std::optional<unsigned> SgParte2DrawCell(int col, int row) const;
    // A cell of the main grid got a new text from its editor / its editing
    // ended. Only a typed text changes the cell: the dots of a number typed
    // with separators (a CPF "123.456.789-09") go, a name keeps its own; an
    // editing that ends without a typed change (Esc, Enter) changes nothing.
    void sgAlunoAtualEdited(int col, int row, const std::string& text);
    void sgAlunoAtualEditingDone(int col, int row);
    // Forgets the student on show (the table is gone): the value columns,
    // the label and the student row.
    void Clear();

private:
    // Moves the main grid's cursor to field `field` of a record shown in a detail grid.
    void SelectField(int recordRow, int field);

    ModuleFrame& frame_;
    StudentLookup& lookup_;
};

}  // namespace quiralto::student
