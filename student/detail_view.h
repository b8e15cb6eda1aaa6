// The "Detalhes" tab: the selected student's record 41 and record 42 shown
// field by field with the layout's names and decoded values, the colouring of
// the main grid and the editing of its cells.
#pragma once

#include <optional>
#include <string>

#include "common/string_grid.h"

namespace quiralto::student {

class StudentForm;

class DetailView {
public:
    explicit DetailView(StudentForm& form);

    StringGrid sgParte1;  // record 41, from LeiauteParte1_Al2024.csv
    StringGrid SgParte2;  // record 42, from LeiauteParte2_Al2024.csv

    int CurrentCourseRow = 0;
    bool DetailReady = false;

    // Loads the two layout files from CommonSuiteFolder; false when either is
    // missing or unreadable.
    bool LoadLayouts();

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
    // A cell of the main grid got a new text from its editor / its editing ended.
    void sgAlunoAtualEdited(int col, int row, const std::string& text);
    void sgAlunoAtualEditingDone(int col, int row);
    // Empties the value columns (clearing the table).
    void Clear();

private:
    // Moves the main grid's cursor to field `field` of a record shown in a detail grid.
    void SelectField(int recordRow, int field);

    StudentForm& form_;
};

}  // namespace quiralto::student
