/*
 * Fills one result grid with teachers, chosen either by the activity filter or by the check for
 * teaching without a course link. Selecting a result row looks its CPF up in the main table, and
 * the staff data can be added to the rows already listed. Column widths are fitted again after the
 * filter and after the staff data, since both change the texts.
 */
#include "teacher/exercise_tab.h"

#include <algorithm>

#include "common/day_dates.h"
#include "common/form/long_run.h"
#include "common/form/memo_tools.h"
#include "common/form/module_frame.h"
#include "common/text_utils.h"
#include "teacher/activity_filter.h"
#include "teacher/staff_corrections.h"
#include "teacher/teacher_lookup.h"

namespace quiralto::teacher {

namespace {

constexpr std::string_view kNeedStaffData = "É necessário carregar os dados dos docentes da Tarvina";

// A CPF the officer can have selected: dots and dashes aside, eleven digits with valid check digits.
std::string ValidCpfOf(std::string_view text) {
    // A masked CPF of 14 characters loses two dots and a dash, leaving 11 digits. An empty result
    // means there is no usable CPF, which SGResultSelectCell tests for.
    const std::string digits = TrimCopy(RemoveAll(RemoveAll(Trim(text), '.'), '-'));
    const bool elevenDigits =
        digits.size() == 11 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The check digits are tested only once the text is known to be eleven digits.
    return elevenDigits && IsValidCpf(digits) ? digits : std::string();
}

}  // namespace

ExerciseTab::ExerciseTab(ModuleFrame& frame, TeacherLookup& lookup, StaffTables& staff)
    : frame_(frame), lookup_(lookup), staff_(staff) {
    ShowListedTeachers(SGResult, {});
}

void ExerciseTab::ClearResult() { ShowListedTeachers(SGResult, {}); }

void ExerciseTab::FitColumns() {
    // About the width of the longest text of each column.
    std::vector<int> widths(static_cast<std::size_t>(SGResult.ColCount()), 0);
    // Row 0 is measured too, so a heading longer than its values still sets the width.
    for (int r = 0; r < SGResult.RowCount(); ++r)
        for (int c = 0; c < SGResult.ColCount(); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], static_cast<int>(SGResult.Cell(c, r).size()));
    // A longest text of 14 bytes gives 16 + 7 * 14 = 114, and an empty column keeps 16.
    for (int& w : widths) w = 16 + 7 * w;
    SGResult.SetColWidths(std::move(widths));
}

void ExerciseTab::BtCompararClick() {
    BusyCursor busy(frame_.ui);
    // The guard lasts until the method returns, so the button stays disabled while the columns are
    // fitted.
    DisabledPanel button(BtCompararEnabled);
    ActivityFilter filter{CB24.Get() == 0, CBEnsino.Get(), CBProjetos.Get(), {}};
    const auto boxes = FilterBoxes();
    // Boxes are matched by position alone, so the order and number of FilterBoxes must agree with
    // the filter's boxes.
    for (std::size_t i = 0; i < boxes.size(); ++i) filter.boxes[i] = boxes[i]->Get();
    const std::vector<ListedTeacher> teachers = FilterTeachers(frame_.Table, filter);
    ShowListedTeachers(SGResult, teachers);
    LbFiltro.Set("Número de casos: " + std::to_string(teachers.size()));
    FitColumns();
}

void ExerciseTab::BtAjudaClick() {
    frame_.ui.CenteredMessage(
        "Se o campo estiver vazio, ele será ignorado; caso contrário,\r"
        "a busca será realizada pelo valor 0 ou 1 do campo.",
        "AJUDA", Buttons::Ok);
}

void ExerciseTab::Button7Click() {
    const std::vector<ListedTeacher> teachers = TeachingWithoutLink(frame_.Table);
    ShowListedTeachers(SGResult, teachers);
    if (!teachers.empty())
        frame_.ui.CenteredMessage(
            "Vincular docente a curso de Graduação quando informada a opção Ensino em curso de Graduação no campo "
            "Atuação do docente.",
            kAviso, Buttons::Ok);
}

void ExerciseTab::SGResultSelectCell(int row) {
    // Row 0 holds the headings, so selecting it starts no search.
    if (row < 1 || row >= SGResult.RowCount()) return;
    const std::string cpf = ValidCpfOf(SGResult.Cell(2, row));
    if (cpf.empty()) return;
    // The reset comes first so that the look-up does not continue from an earlier find; otherwise
    // a teacher above that position could be missed.
    lookup_.ResetSearch();
    lookup_.FoundRow = lookup_.FindTeacherByCpf(cpf);
}

void ExerciseTab::SGResultTitleClick(int col) { sort_.Click(SGResult, col, &CompareText); }

void ExerciseTab::BtAssociarClick() {
    if (!staff_.StaffDataLoaded()) {
        frame_.ui.ShowMessage(kNeedStaffData);
        if (staff_.ShowInepWindow) staff_.ShowInepWindow();
    }
    // Tested again because the window may have loaded the data meanwhile. If it did not, or no
    // window callback is set, nothing is added.
    if (!staff_.StaffDataLoaded()) return;
    BusyCursor busy(frame_.ui);
    DisabledPanel button(BtAssociarEnabled);
    try {
        const int notFound = AddStaffData(SGResult, staff_.SG2, CurrentCalendarYear());
        if (notFound > 0) frame_.ui.ShowMessage("Total de Docentes não localizados : " + std::to_string(notFound));
    } catch (const StaffDataError& e) {
        frame_.ui.ShowMessage(e.what());
    }
    // Also reached after a StaffDataError, so the columns fit whatever the grid then holds.
    FitColumns();
}

}  // namespace quiralto::teacher
