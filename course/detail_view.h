// The tab "Detalhes do Curso": the course under the main grid's cursor
// shown field by field in the layout of record 21, its situation decoded,
// its name looked up in the course-name list, the eight fields of each shift
// in a colour of their own; and the editing of the main grid's cells.
#pragma once

#include <optional>
#include <string>

#include "common/form/module_frame.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "course/course_lookup.h"

namespace quiralto::course {

class DetailView {
public:
    DetailView(ModuleFrame& frame, CourseLookup& lookup);

    StringGrid& sgParte1;  // the frame's layout grid of record 21 (LeiauteParte1_Cur.csv)
    TextProperty LbCurso;  // the course on show, or "CURSO NÃO LOCALIZADO!"

    bool DetailReady = false;  // a selection filled the detail view without error
    int ShownCourseRow = 0;    // the RecordTable row on show

    // The main grid's cursor moved to a cell.
    void sgCursoSelectCell(int col, int row);
    // Shows the course record at `row` (or, for a row of another type, the
    // course on show again) once the table holds course records.
    void ShowCourseDetail(int row);
    // The situation's label and the course's name; the RecordTable is not changed.
    void DecodeCourseValues();
    // A cell of the main grid got a new text from its editor.
    void sgCursoValidateEntry(int col, int row, const std::string& text);
    // A line of the detail grid picked: the main grid's cursor goes to that field of the course on show.
    void sgParte1SelectCell(int row);
    std::string sgParte1GetCellHint(int col, int row) const;
    // The background (0xRRGGBB) of a detail cell: the colour of its shift's block.
    std::optional<unsigned> sgParte1DrawCell(int col, int row) const;
    // Forgets the course on show (the table is gone).
    void Clear();

private:
    ModuleFrame& frame_;
    CourseLookup& lookup_;
};

}  // namespace quiralto::course
