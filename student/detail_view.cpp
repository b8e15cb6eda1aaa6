/*
 * Shows the student picked in the main grid in two detail grids, one for record 41 and one for
 * record 42, and handles the main grid's colours and edits. A selection finds the two rows of the
 * student, copies their raw values into the detail grids, decodes them there and builds the label.
 * A click in a detail grid goes the other way and moves the main grid's cursor to that field. Both
 * directions rely on the student row in lookup_, on CurrentCourseRow and on DetailReady.
 */
#include "student/detail_view.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "common/emec_course_list.h"
#include "common/file_io.h"
#include "common/form/module_frame.h"
#include "common/layout_table.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

constexpr unsigned kLightYellow = 0xFFFF80;
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kOrange = 0xFF8C00;

constexpr std::string_view kUnknown = "DESCONHECIDO";
constexpr std::string_view kCourseNotFound = "NÃO LOCALIZADO";
// Must stay equal to the label of code 5 in kSituation, because SgParte2DrawCell compares it with
// the decoded value.
constexpr std::string_view kInternalTransfer = "5-Transferência Interna";

constexpr CodeLabel kRace[] = {{0, "0-Aluno não quis declarar"},
                               {1, "1-Branca"},
                               {2, "2-Preta"},
                               {3, "3-Parda"},
                               {4, "4-Amarela"},
                               {5, "5-Indígena"},
                               {6, "6-Não dispõe da informação"}};
constexpr CodeLabel kNationality[] = {{1, "1-Br. nata"}, {2, "2-Br. por naturalização"}, {3, "3-Estrangeira"}};
constexpr CodeLabel kSchoolKind[] = {{0, "0-Privado"}, {1, "1-Pública"}, {2, "2-Não dispões de informação"}};
// Each label is a one-digit code, a dash and the name; ShowRecordDetail relies on this when it
// cuts off the first two characters.
constexpr CodeLabel kShift[] = {{1, "1-Matutino"}, {2, "2-Vespertino"}, {3, "3-Noturno"}, {4, "4-Integral"}};
constexpr CodeLabel kSituation[] = {{2, "2-Cursando"},
                                    {3, "3-Matrícula trancada"},
                                    {4, "4-Desvinculado do curso"},
                                    {5, "5-Transferência Interna"},
                                    {6, "6-Formado"},
                                    {7, "7-Falecido"}};

void Decode(StringGrid& grid, int row, std::span<const CodeLabel> codes) { DecodeValue(grid, row, codes, kUnknown); }

}  // namespace

DetailView::DetailView(ModuleFrame& frame, StudentLookup& lookup)
    : sgParte1(frame.sgParte1), SgParte2(frame.SgParte2), frame_(frame), lookup_(lookup) {
    PrepareLayoutGrid(sgParte1, {24, 182, 87});
    PrepareLayoutGrid(SgParte2, {25, 177, 85});
}

// ---------------------------------------------------------------- selection

void DetailView::sgAlunoAtualSelectCell(int col, int row) {
    if (frame_.CurrentFileName.empty()) return;
    try {
        ShowRecordDetail(col, row);
        // FollowField works on a detail grid, whose own selection handler ends in SelectField.
        // While this flag is false SelectField returns at once, so following a field cannot move
        // the main cursor and start this method again.
        DetailReady = false;
        const StringGrid& table = frame_.Table;
        if (table.RowCount() > 2) {
            const std::string_view type = table.Cell(1, row);
            if (type == "41") FollowField(sgParte1, col);
            else if (type == "42") FollowField(SgParte2, col);
        }
        DetailReady = true;
    } catch (const std::exception&) {
        frame_.ui.ShowMessage("Erro: sgAlunoAtualSelectCell - Col" + std::to_string(col));
    }
}

void DetailView::ShowRecordDetail(int /*col*/, int row) {
    StringGrid& table = frame_.Table;
    if (frame_.TableAdjusting) return;
    // Rows 1 and 2 must be a record 41 and a record 42; with any other start of the table the
    // detail stays as it is.
    if (table.Cell(1, 1) != "41" || table.Cell(1, 2) != "42") return;
    // A failure leaves what was already shown; the officer simply picks again.
    try {
        int studentRow = 0;
        int courseRow = 0;
        const std::string_view type = table.Cell(1, row);
        // A record 41 takes the row below it as its course. In a block of rows 5 to 7, picking row
        // 7 gives course row 7 and student row 5.
        if (type == "41") {
            studentRow = row;
            courseRow = row + 1;
        } else if (type == "42") {
            courseRow = row;
            // The second record 42 of a block (internal transfer) is two rows below its 41.
            studentRow = table.Cell(1, row - 1) == "41" ? row - 1 : row - 2;
        } else {
            return;
        }

        ShowRecordValues(sgParte1, table, studentRow);
        // Gives the main table one column for each row of the record 42 layout, since a row number
        // there is also the field number.
        table.SetColCount(SgParte2.RowCount());
        ShowRecordValues(SgParte2, table, courseRow);
        lookup_.EditCpf.Set(table.CellText(4, studentRow));
        lookup_.CurrentStudentRow = studentRow;
        CurrentCourseRow = courseRow;
        // Rewrites the values in place, so it has to follow both ShowRecordValues calls; the CPF
        // above is taken from the table and keeps its raw form.
        DecodeDetailValues();

        // Already decoded here: "3-Noturno" becomes "Noturno" below, while kUnknown carries no
        // code to cut and adds nothing to the label.
        const std::string_view shift = SgParte2.Cell(kValueColumn, 6);
        // The shift without its code: " - Noturno".
        const std::string shiftPart = shift == kUnknown ? std::string() : " - " + std::string(shift.substr(2, 50));
        // The name and code come from the migration file, the course from the
        // e-MEC list: each in its own file's encoding.
        const std::string courseCode = table.CellText(4, courseRow);
        // The lookup needs the raw code from the table, because row 4 of SgParte2 now holds the
        // decoded course.
        const std::string course = ShownAsUtf8(FindEmecCourse(frame_.EmecCourses, courseCode)) + ShownAsUtf8(shiftPart);
        LbAluno.Set("Aluno(a): " + ShownAsUtf8(table.Cell(3, studentRow)) + " - (" + ShownAsUtf8(courseCode) + ") " +
                    course);
    } catch (const std::exception&) {
    }
}

void DetailView::DecodeDetailValues() {
    // Positions count from 1 and run from right to left, so that an insertion does not shift the
    // ones still to come: 12345678901 becomes 123456789-01, then 123456.789-01, then
    // 123.456.789-01.
    InsertSeparators(sgParte1, 4, {{"-", 10}, {".", 7}, {".", 4}});  // CPF: 123.456.789-01
    InsertSeparators(sgParte1, 6, {{"/", 5}, {"/", 3}});             // birth date: 31/12/2000
    InsertSeparators(SgParte2, 13, {{"/", 3}});                      // entry: 02/2024
    Decode(sgParte1, 7, kRace);
    Decode(sgParte1, 8, kNationality);
    Decode(SgParte2, 6, kShift);
    StringGrid& courses = frame_.EmecCourses;
    const std::string course = FindEmecCourse(courses, SgParte2.Cell(kValueColumn, 4));
    SgParte2.SetCell(kValueColumn, 4, course.empty() ? kCourseNotFound : std::string_view(course));
    // A code without a match leaves this row empty, unlike row 4, which then shows
    // kCourseNotFound.
    SgParte2.SetCell(kValueColumn, 8, FindEmecCourse(courses, SgParte2.Cell(kValueColumn, 8)));
    Decode(SgParte2, 7, kSituation);
    Decode(sgParte1, 23, kSchoolKind);
}

// A row of a detail grid is the column of the same field in the main table. A record row of 0
// means that no student is on show.
void DetailView::SelectField(int recordRow, int field) {
    if (!DetailReady || recordRow < 1 || field < 1) return;
    frame_.Table.SetCurrent(field, recordRow);
    // Moving the cursor from here is not a click: the main grid's handler runs as after one.
    sgAlunoAtualSelectCell(frame_.Table.Col(), frame_.Table.Row());
}

void DetailView::sgParte1SelectCell(int row) { SelectField(lookup_.CurrentStudentRow, row); }
void DetailView::SgParte2SelectCell(int row) { SelectField(CurrentCourseRow, row); }

std::string DetailView::sgParte1GetCellHint(int col, int row) const { return LayoutCellHint(sgParte1, col, row); }
std::string DetailView::SgParte2GetCellHint(int col, int row) const { return LayoutCellHint(SgParte2, col, row); }

// ---------------------------------------------------------------- colours

std::optional<unsigned> DetailView::sgAlunoAtualDrawCell(int col, int row) const {
    const StringGrid& table = frame_.Table;
    if (frame_.TableAdjusting || row < table.FixedRows() || col < table.FixedCols() || row == table.Row())
        return std::nullopt;
    const std::string_view type = table.Cell(1, row);
    if (type == "41") return kLightYellow;
    if (type != "42") return std::nullopt;
    // Field 8 is marked whenever it is filled, whatever the situation; a situation of 5 in field 7
    // marks both itself and the course code in field 4.
    if (col == 8 && !table.Cell(8, row).empty()) return kRed;
    if (col == 7 && table.Cell(7, row) == "5") return kOrange;
    if (col == 4 && table.Cell(7, row) == "5") return kRed;
    return std::nullopt;
}

std::optional<unsigned> DetailView::SgParte2DrawCell(int col, int row) const {
    if (col != kValueColumn || row < SgParte2.FixedRows()) return std::nullopt;
    if (row == 8 && !SgParte2.Cell(kValueColumn, 8).empty()) return kRed;
    // The detail grid holds the label and not the code, hence the comparison with the full text
    // where the main grid tests for "5".
    if (row == 7 && SgParte2.Cell(kValueColumn, 7) == kInternalTransfer) return kOrange;
    return std::nullopt;
}

// ---------------------------------------------------------------- editing

void DetailView::sgAlunoAtualEdited(int col, int row, const std::string& text) {
    StringGrid& table = frame_.Table;
    // An unchanged text stops here and spares the refresh of the summary.
    if (table.Cell(col, row) == text) return;
    table.SetCell(col, row, text);
    frame_.RefreshSummary();
}

void DetailView::sgAlunoAtualEditingDone(int col, int row) {
    StringGrid& table = frame_.Table;
    // An editing that ends on a fixed cell or outside the table's present size is passed over.
    if (row < table.FixedRows() || row >= table.RowCount() || col < table.FixedCols() || col >= table.ColCount())
        return;
    // Dots typed into a CPF or a number never reach the file.
    const std::string text = RemoveAll(table.Cell(col, row), '.');
    if (text != table.Cell(col, row)) {
        table.SetCell(col, row, text);
    }
    // The counts are brought up to date here, when the editing ends; sgAlunoAtualEdited refreshes
    // only the summary.
    frame_.RefreshSummary();
    frame_.UpdateCounts();
}

void DetailView::Clear() {
    ClearLayoutValues(sgParte1);
    ClearLayoutValues(SgParte2);
    // Together with the two rows set to 0, this keeps SelectField from acting until a student is
    // shown again.
    DetailReady = false;
    CurrentCourseRow = 0;
    LbAluno.Set("");
    lookup_.CurrentStudentRow = 0;
}

}  // namespace quiralto::student
