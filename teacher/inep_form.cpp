/*
 * Runs the commands of a window with two tables: loading each from a chosen file, copying staff
 * data into the list, trimming, saving, copying CPFs and searching. The tables belong to
 * StaffTables and are only referred to here, so changes outlast this object. Row 0 holds the
 * titles, which is why loops start at 1 and counts subtract 1. Whatever changes the number of rows
 * ends with ShowCounts.
 */
#include "teacher/inep_form.h"

#include "common/day_dates.h"
#include "common/file_io.h"
#include "common/form/long_run.h"
#include "common/form/memo_tools.h"
#include "common/form/module_frame.h"
#include "common/grid_text.h"
#include "common/text_utils.h"
#include "teacher/staff_data.h"
#include "teacher/teacher_lookup.h"

namespace quiralto::teacher {

namespace {

constexpr int kListCpfColumn = 4;

// A freshly loaded table takes the place of the one on show, with its column widths.
void Replace(StringGrid& shown, StringGrid&& loaded) {
    // Widths are taken while `shown` still holds the old table; after the swap they could no
    // longer be read from it.
    loaded.SetColWidthsLike(shown);
    // With titles alone, RowCount() is 1 and row 0 becomes current; with five rows it is row 1,
    // the first teacher.
    loaded.SetCurrent(0, loaded.RowCount() > 1 ? 1 : 0);
    shown.SwapContents(loaded);
}

}  // namespace

// The separator is kept as a reference, so a later change to it shows in the next progress text;
// it and `staff` must outlive the form.
InepForm::InepForm(UiPort& ui, ModuleFrame& frame, StaffTables& staff, const char& decimalSeparator)
    : SG1(staff.SG1),
      SG2(staff.SG2),
      DeInicioAnoLetivo(staff.AcademicYearStart),
      DeFimAnoLetivo(staff.AcademicYearEnd),
      ui_(ui),
      frame_(frame),
      staff_(staff),
      decimalSeparator_(decimalSeparator) {
    ShowCounts();
}

void InepForm::ShowCounts() {
    NLinhas.Set(std::to_string(SG1.RowCount() - 1));
    NLinhas2.Set(std::to_string(SG2.RowCount() - 1));
}

void InepForm::FormShow() {
    CloseRequested.Set(false);
    ShowCounts();
}

void InepForm::BtArquivoINEPClick() {
    const auto path = ui_.OpenFile({"", "Exportação|*.txt|Dados do INEP|*.csv", frame_.MigrationFolder, ""});
    if (!path) return;
    DisabledPanel panel(LeftPanelEnabled);
    BusyCursor busy(ui_);
    try {
        // The new table is complete before Replace touches SG1, so a FileError leaves the old list
        // on show.
        Replace(SG1, LoadInepList(*path, frame_.Shared.InstitutionCode));
    } catch (const FileError& e) {
        ui_.ShowMessage(e.what());
    }
    ShowCounts();
}

void InepForm::BtArquivoTarvinaClick() {
    const auto path = ui_.OpenFile({"", "Dados da Tarvina|*.csv", frame_.MigrationFolder, ""});
    if (!path) return;
    BusyCursor busy(ui_);
    try {
        Replace(SG2, LoadStaffFile(*path, CurrentCalendarYear()));
    } catch (const FileError& e) {
        ui_.ShowMessage(e.what());
    }
    ShowCounts();
}

void InepForm::BtProcessarClick() {
    if (ui_.CenteredMessage("Esse processo consome algum tempo de processamento.\rDeseja realizar?", kAviso,
                            Buttons::YesNo) != Answer::Yes)
        return;
    ProcessOutcome outcome;
    {
        // The inner block ends these guards before any message about the outcome is shown.
        DisabledPanel panel(LeftPanelEnabled);
        BusyCursor busy(ui_);
        const int rows = SG1.RowCount() - 1;
        GridUpdate update(SG1);
        outcome = ProcessInepList(SG1, SG2, DeInicioAnoLetivo.Get(), DeFimAnoLetivo.Get(), CurrentCalendarYear(),
                                  [&](int row) {
                                      ui_.ProcessEvents();
                                      // 100.0 keeps the division fractional: row 50 of 200 gives
                                      // 25.0, where whole numbers alone could lose the decimals.
                                      Label3.Set(FormatPercent(100.0 * row / rows, decimalSeparator_));
                                  });
    }
    if (!outcome.error.empty()) {
        ui_.ShowMessage(outcome.error);
        return;
    }
    for (const std::string& message : ProcessMessages(outcome)) ui_.ShowMessage(message);
}

void InepForm::BtDepurar1Click() {
    const int removed = KeepShortWork(SG1);
    ShowCounts();
    ui_.ShowMessage("Excuídos " + std::to_string(removed) + " docentes!");
}

void InepForm::BtDepurar2Click() {
    DropUnusedLeaves(SG1);
    ShowCounts();
}

void InepForm::BtClipboardClick() {
    std::string cpfs;
    for (int r = 1; r < SG1.RowCount(); ++r) cpfs += SG1.CellText(kListCpfColumn, r) + "\r\n";
    ui_.SetClipboardText(cpfs);
    ui_.ShowMessage("Lista de CPFs de " + std::to_string(SG1.RowCount() - 1) + " copiados para o clipboard!");
}

void InepForm::Button4Click() {
    const auto path = ui_.SaveFile({"", "CSV|*.csv", frame_.MigrationFolder, ""});
    if (!path) return;
    try {
        SaveGridAsCsv(SG1, *path, ';');
    } catch (const FileError& e) {
        ui_.ShowMessage(e.what());
    }
}

void InepForm::BtPesquisarClick() {
    const std::string key = TrimCopy(EdtCPF.Get());
    const int cpfColumn = MapStaffColumns(SG2).cpf;
    // Searching upwards makes the last matching row win when several contain the key.
    for (int r = SG2.RowCount() - 1; r >= 1; --r) {
        if (!Contains(SG2.Cell(cpfColumn, r), key)) continue;
        // The current column is kept; a negative one becomes column 0.
        SG2.SetCurrent(std::max(SG2.Col(), 0), r);
        EdtCPF.Set("");
        return;
    }
    ui_.ShowMessage("Não encontrado: " + key);
}

void InepForm::SG1TitleClick(int col) { sort_.Click(SG1, col, &CompareText); }

}  // namespace quiralto::teacher
