#include "student/student_form.h"

#include <ctime>

#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/text_utils.h"

namespace quiralto::student {

namespace {

constexpr std::string_view kPreviousLayout =
    "Este arquivo não corresponde ao leiaulte do CENSO 2024!\rSerá feito um ajuste automático!";
constexpr std::string_view kBadYear = "Ano letivo incompatível!";

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// INEP's report of a file is kept under a name holding "Relatorio_erros",
// in the module's errors folder: a file so named or lying there is taken for
// such a report. "erro" elsewhere in a name or in the folders above says
// nothing (a campus in Cerro Largo keeps "alunos_cerro_largo.txt").
bool IsErrorReportPath(const std::string& path, const std::string& errorsFolder) {
    return IsErrorReportName(FileNameOf(path)) || IsSameFolder(FolderOf(path), errorsFolder);
}

}  // namespace

StudentForm::StudentForm(UiPort& ui_, const PlatformFolders& platform_)
    : ModuleFrame(ui_, platform_, kStudentProfile),
      lookup(*this),
      detail(*this, lookup),
      errors(*this, lookup),
      search(*this, lookup),
      batch(*this, lookup),
      copy(*this, lookup),
      update(*this, lookup, CensusYear),
      courses(*this, CensusYear),
      summary(*this, CensusYear),
      metabase(*this, lookup, CensusYear, update.Areas, errors.MmErros2),
      cleaning(*this, lookup),
      lists(*this),
      sort(*this) {}

// ---------------------------------------------------------------- start

void StudentForm::BeforeStartUp() {
    CensusYear = CurrentYear() - 1;
    EdAno.Set(std::to_string(CensusYear));
}

void StudentForm::AfterStartUp() { RefreshSummary(); }

// ---------------------------------------------------------------- open

void StudentForm::AfterOpenDialog() {
    batch.MmBucaLote.Clear();
    copy.Memo2.Clear();
}

bool StudentForm::OpenOtherKind(const std::string& path) {
    errors.LbErros2.Set("");
    errors.MmErros2.Clear();
    if (!IsErrorReportPath(path, ErrorsFolder)) return false;
    errors.LoadReport(path, path);
    PageIndex.Set(TabErros);
    return true;
}

void StudentForm::BeforeTableLoad(const OpenedFile& file) {
    if (IsPreviousStudentLayout(file.widestRecord)) ui.CenteredMessage(kPreviousLayout, kAviso, Buttons::Ok);
    errors.AttachErrorReport(file.path);
}

void StudentForm::UpgradeTable(const OpenedFile& file) {
    if (IsPreviousStudentLayout(file.widestRecord)) AdjustPreviousLayout(sgAlunoAtual, Shared.FederalInstitution);
}

void StudentForm::AfterTableLoaded() {
    SetStudentColumnWidths(sgAlunoAtual);
    RefreshSummary();
    courses.NewFile();
    UpdateCounts();
    batch.RGO.Set(OpLocate);
    search.RGO2.Set(OpLocate);
    // Nothing of the previous table may stay on show; the grid's cursor
    // stands on the first record: show that one.
    detail.Clear();
    detail.sgAlunoAtualSelectCell(sgAlunoAtual.Col(), sgAlunoAtual.Row());
}

void StudentForm::AfterUndoRedo() {
    // Rows moved or went: the student on show and the rows the searches and
    // the detail grids remember name the one under the cursor, or none.
    detail.Clear();
    ModuleFrame::AfterUndoRedo();
}

void StudentForm::AfterClear() {
    batch.MmBucaLote.Clear();
    detail.Clear();
}

// ---------------------------------------------------------------- academic year

void StudentForm::EdAnoEditingDone() {
    const std::string text = EdAno.Get();
    if (!IsInt32(Trim(text))) return;
    const int before = CensusYear;
    // The untrimmed text: a blank after the digits is refused.
    if (const auto year = ParseInt32(text)) {
        CensusYear = *year;
    } else {
        ui.ShowMessage(kBadYear);
        CensusYear = CurrentYear();
        EdAno.Set(std::to_string(CensusYear));
    }
    // The year's entrants are counted in the summary and per course.
    if (CensusYear != before) {
        RefreshSummary();
        UpdateCounts();
    }
}

// ---------------------------------------------------------------- shared steps

void StudentForm::RefreshSummary() { summary.RefreshSummary(); }

void StudentForm::UpdateCounts() {
    ModuleFrame::UpdateCounts();
    courses.BtContagemClick();
}

}  // namespace quiralto::student
