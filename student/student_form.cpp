#include "student/student_form.h"

#include "common/layout_table.h"
#include "common/migration_table.h"

namespace quiralto::student {

StudentForm::StudentForm(UiPort& ui_, const PlatformFolders& platform_)
    : ui(ui_),
      platform(platform_),
      lookup(*this),
      detail(*this),
      errors(*this),
      search(*this),
      batch(*this),
      copy(*this),
      update(*this),
      courses(*this),
      summary(*this),
      metabase(*this),
      cleaning(*this),
      lists(*this),
      sort(*this) {
    sgAlunoAtual.SetColCount(2);
    sgAlunoAtual.SetRowCount(1);
    sgAlunoAtual.SetFixedRows(1);
    sgAlunoAtual.SetFixedCols(1);
    sgAlunoAtual.SetRowNumbering(true);
}

int StudentForm::Fields41() const { return LayoutFieldCount(detail.sgParte1); }
int StudentForm::Fields42() const { return LayoutFieldCount(detail.SgParte2); }

std::string StudentForm::RecordLine(int row) const {
    return quiralto::RecordLine(sgAlunoAtual, row, StudentWriteRules(Fields41(), Fields42()));
}

std::string StudentForm::HeaderLine() const { return "40|" + Shared.InstitutionCode; }

void StudentForm::FormShow() {}
bool StudentForm::FormClose() { return true; }
void StudentForm::BtLerArqExportClick() {}
void StudentForm::BtSalvarArqExportClick() {}
void StudentForm::BtLimparClick() {}
void StudentForm::EdAnoEditingDone() {}

void StudentForm::RefreshSummary() { summary.RefreshSummary(); }

void StudentForm::UpdateCounts() {
    LbRegistro.Set(RecordCountCaption(sgAlunoAtual, "41", "Alunos"));
    courses.BtContagemClick();
}

}  // namespace quiralto::student
