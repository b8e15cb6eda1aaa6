#include "student/detail_view.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "common/emec_course_list.h"
#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/text_utils.h"
#include "student/student_form.h"

namespace quiralto::student {

namespace {

constexpr unsigned kLightYellow = 0xFFFF80;
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kOrange = 0xFF8C00;

constexpr std::string_view kUnknown = "DESCONHECIDO";
constexpr std::string_view kCourseNotFound = "NÃO LOCALIZADO";
constexpr std::string_view kInternalTransfer = "5-Transferência Interna";

struct Code {
    int value;
    std::string_view label;
};

constexpr Code kRace[] = {{0, "0-Aluno não quis declarar"}, {1, "1-Branca"},   {2, "2-Preta"},
                          {3, "3-Parda"},                   {4, "4-Amarela"},  {5, "5-Indígena"},
                          {6, "6-Não dispõe da informação"}};
constexpr Code kNationality[] = {{1, "1-Br. nata"}, {2, "2-Br. por naturalização"}, {3, "3-Estrangeira"}};
constexpr Code kSchoolKind[] = {{0, "0-Privado"}, {1, "1-Pública"}, {2, "2-Não dispões de informação"}};
constexpr Code kShift[] = {{1, "1-Matutino"}, {2, "2-Vespertino"}, {3, "3-Noturno"}, {4, "4-Integral"}};
constexpr Code kSituation[] = {{2, "2-Cursando"},           {3, "3-Matrícula trancada"},
                               {4, "4-Desvinculado do curso"}, {5, "5-Transferência Interna"},
                               {6, "6-Formado"},             {7, "7-Falecido"}};

// The value column of a detail grid.
constexpr int kValue = 2;

// A code read as a whole number (anything else counts as 0) and shown with its label.
void Decode(StringGrid& grid, int row, std::span<const Code> codes) {
    const int value = IntOr(grid.Cell(kValue, row));
    std::string_view label = kUnknown;
    for (const Code& code : codes)
        if (code.value == value) label = code.label;
    grid.SetCell(kValue, row, label);
}

struct Insertion {
    std::string_view what;
    std::size_t position;  // from 1, in the text as it is at that moment
};

void Format(StringGrid& grid, int row, std::initializer_list<Insertion> insertions) {
    std::string text(grid.Cell(kValue, row));
    for (const Insertion& i : insertions) text = InsertAt(text, i.what, i.position);
    grid.SetCell(kValue, row, text);
}

void CopyRecord(StringGrid& detail, const StringGrid& table, int row) {
    for (int k = 1; k < detail.RowCount(); ++k) detail.SetCell(kValue, k, table.Cell(k, row));
}

std::string CellHint(const StringGrid& grid, int col, int row) {
    if ((col != 1 && col != 2) || row < 0 || row >= grid.RowCount()) return {};
    return grid.CellText(col, row);
}

void PrepareLayoutGrid(StringGrid& grid, std::vector<int> widths) {
    grid.SetColCount(3);
    grid.SetRowCount(1);
    grid.SetFixedRows(1);
    grid.SetRowCells(0, std::vector<std::string>{"#", "Nome", "Valor"});
    grid.SetColWidths(std::move(widths));
}

}  // namespace

DetailView::DetailView(StudentForm& form) : form_(form) {
    PrepareLayoutGrid(sgParte1, {24, 182, 87});
    PrepareLayoutGrid(SgParte2, {25, 177, 85});
}

bool DetailView::LoadLayouts() {
    const std::string folder = WithTrailingDelimiter(form_.CommonSuiteFolder);
    try {
        LoadLayoutTable(sgParte1, folder + std::string(kLayoutStudent41));
        LoadLayoutTable(SgParte2, folder + std::string(kLayoutStudent42));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// ---------------------------------------------------------------- selection

void DetailView::sgAlunoAtualSelectCell(int col, int row) {
    if (form_.CurrentFileName.empty()) return;
    try {
        ShowRecordDetail(col, row);
        DetailReady = false;
        const StringGrid& table = form_.sgAlunoAtual;
        if (table.RowCount() > 2) {
            const std::string_view type = table.Cell(1, row);
            StringGrid* detail = type == "41" ? &sgParte1 : type == "42" ? &SgParte2 : nullptr;
            // Columns past the record's fields have no line in its layout.
            if (detail && col >= 1 && col < detail->RowCount()) detail->SetRow(col);
        }
        DetailReady = true;
    } catch (const std::exception&) {
        form_.ui.ShowMessage("Erro: sgAlunoAtualSelectCell - Col" + std::to_string(col));
    }
}

void DetailView::ShowRecordDetail(int /*col*/, int row) {
    StringGrid& table = form_.sgAlunoAtual;
    if (form_.TableAdjusting) return;
    if (table.Cell(1, 1) != "41" || table.Cell(1, 2) != "42") return;
    // A failure leaves what was already shown; the officer simply picks again.
    try {
        int studentRow = 0;
        int courseRow = 0;
        const std::string_view type = table.Cell(1, row);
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

        CopyRecord(sgParte1, table, studentRow);
        table.SetColCount(SgParte2.RowCount());
        CopyRecord(SgParte2, table, courseRow);
        form_.search.EditCpf.Set(table.CellText(4, studentRow));
        form_.lookup.CurrentStudentRow = studentRow;
        CurrentCourseRow = courseRow;
        DecodeDetailValues();

        const std::string_view shift = SgParte2.Cell(kValue, 6);
        // The shift without its code: " - Noturno".
        const std::string shiftPart = shift == kUnknown ? std::string() : " - " + std::string(shift.substr(2, 50));
        const std::string courseCode = table.CellText(4, courseRow);
        const std::string course = FindEmecCourse(form_.courses.SGCursosEMEC, courseCode) + shiftPart;
        form_.LbAluno.Set("Aluno(a): " + table.CellText(3, studentRow) + " - (" + courseCode + ") " + course);
    } catch (const std::exception&) {
    }
}

void DetailView::DecodeDetailValues() {
    Format(sgParte1, 4, {{"-", 10}, {".", 7}, {".", 4}});  // CPF: 123.456.789-01
    Format(sgParte1, 6, {{"/", 5}, {"/", 3}});             // birth date: 31/12/2000
    Format(SgParte2, 13, {{"/", 3}});                      // entry: 02/2024
    Decode(sgParte1, 7, kRace);
    Decode(sgParte1, 8, kNationality);
    Decode(SgParte2, 6, kShift);
    StringGrid& courses = form_.courses.SGCursosEMEC;
    const std::string course = FindEmecCourse(courses, SgParte2.Cell(kValue, 4));
    SgParte2.SetCell(kValue, 4, course.empty() ? kCourseNotFound : std::string_view(course));
    SgParte2.SetCell(kValue, 8, FindEmecCourse(courses, SgParte2.Cell(kValue, 8)));
    Decode(SgParte2, 7, kSituation);
    Decode(sgParte1, 23, kSchoolKind);
}

void DetailView::SelectField(int recordRow, int field) {
    if (!DetailReady || recordRow < 1 || field < 1) return;
    form_.sgAlunoAtual.SetCurrent(field, recordRow);
    // Moving the cursor from here is not a click: the main grid's handler runs as after one.
    sgAlunoAtualSelectCell(form_.sgAlunoAtual.Col(), form_.sgAlunoAtual.Row());
}

void DetailView::sgParte1SelectCell(int row) { SelectField(form_.lookup.CurrentStudentRow, row); }
void DetailView::SgParte2SelectCell(int row) { SelectField(CurrentCourseRow, row); }

std::string DetailView::sgParte1GetCellHint(int col, int row) const { return CellHint(sgParte1, col, row); }
std::string DetailView::SgParte2GetCellHint(int col, int row) const { return CellHint(SgParte2, col, row); }

// ---------------------------------------------------------------- colours

std::optional<unsigned> DetailView::sgAlunoAtualDrawCell(int col, int row) const {
    const StringGrid& table = form_.sgAlunoAtual;
    if (form_.TableAdjusting || row < table.FixedRows() || col < table.FixedCols() || row == table.Row())
        return std::nullopt;
    const std::string_view type = table.Cell(1, row);
    if (type == "41") return kLightYellow;
    if (type != "42") return std::nullopt;
    if (col == 8 && !table.Cell(8, row).empty()) return kRed;
    if (col == 7 && table.Cell(7, row) == "5") return kOrange;
    if (col == 4 && table.Cell(7, row) == "5") return kRed;
    return std::nullopt;
}

std::optional<unsigned> DetailView::SgParte2DrawCell(int col, int row) const {
    if (col != kValue || row < SgParte2.FixedRows()) return std::nullopt;
    if (row == 8 && !SgParte2.Cell(kValue, 8).empty()) return kRed;
    if (row == 7 && SgParte2.Cell(kValue, 7) == kInternalTransfer) return kOrange;
    return std::nullopt;
}

// ---------------------------------------------------------------- editing

void DetailView::sgAlunoAtualEdited(int col, int row, const std::string& text) {
    StringGrid& table = form_.sgAlunoAtual;
    if (table.Cell(col, row) == text) return;
    table.SetCell(col, row, text);
    form_.MigrationSaved = false;
    form_.RefreshSummary();
}

void DetailView::sgAlunoAtualEditingDone(int col, int row) {
    StringGrid& table = form_.sgAlunoAtual;
    if (row < table.FixedRows() || row >= table.RowCount() || col < table.FixedCols() || col >= table.ColCount())
        return;
    // Dots typed into a CPF or a number never reach the file.
    const std::string text = RemoveAll(table.Cell(col, row), '.');
    if (text != table.Cell(col, row)) {
        table.SetCell(col, row, text);
        form_.MigrationSaved = false;
    }
    form_.RefreshSummary();
    form_.UpdateCounts();
}

void DetailView::Clear() {
    ClearLayoutValues(sgParte1);
    ClearLayoutValues(SgParte2);
    DetailReady = false;
    CurrentCourseRow = 0;
}

}  // namespace quiralto::student
