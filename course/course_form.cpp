#include "course/course_form.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/form/memo_tools.h"
#include "course/vacancy_data.h"
#include "course/vacancy_update.h"

namespace quiralto::course {

CourseForm::CourseForm(UiPort& ui_, const PlatformFolders& platform_)
    : ModuleFrame(ui_, platform_, kCourseProfile),
      lookup(*this),
      finder(*this, {profile.blocks}),
      detail(*this, lookup),
      search(*this, finder, lookup),
      names(*this, lookup),
      FormVagas(ui_) {}

// ---------------------------------------------------------------- start

void CourseForm::AfterStartUp() {
    // The vacancy window starts from the installation's tables each time the program starts.
    try {
        VacancyData data = ReadVacancyData(CommonSuiteFolder);
        const std::string ignored = IgnoredLinesReport(data, CommonSuiteFolder);
        FormVagas.SetInstallationData(std::move(data));
        if (!ignored.empty()) ui.ShowMessage(ignored);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
    }
}

// ---------------------------------------------------------------- open, clear, undo and redo

void CourseForm::AfterTableLoaded() {
    search.Forget();
    detail.Clear();
    detail.ShownCourseRow = 1;
    // The counts belong to the file now in the table, not to the one before it.
    UpdateCounts();
    lookup.SelectRow(1);
}

void CourseForm::AfterClear() {
    detail.Clear();
    search.Forget();
    // The course-name list stays: it is read at start-up only, and nothing
    // but a new start would bring it back.
    names.LbFiltro.Set("");
}

void CourseForm::AfterUndoRedo() {
    // As after a sort: the course found ("Copiar", "Extrair") and the one on
    // show may be others now; the one under the cursor is shown again.
    search.Forget();
    detail.Clear();
    ModuleFrame::AfterUndoRedo();
}

// ---------------------------------------------------------------- main grid

void CourseForm::sgCursoTitleClick(int col) {
    {
        // The same records in another order: nothing to ask about on closing.
        const OrderOnly sorting = ReorderingOnly();
        sort_.Click(sgCurso, col, &CompareNumbersThenText);
    }
    // Rows found or shown before name other courses now.
    search.Forget();
    detail.ShownCourseRow = sgCurso.Row();
    sgCursoSelectCell(sgCurso.Col(), sgCurso.Row());
}

// ---------------------------------------------------------------- "Ap. Vagas "

void CourseForm::BtApVagasClick() {
    const VacancyUpdate update = ApplyVacancyTotals(sgCurso, FormVagas.SGTotal);
    if (update.stopped) {
        ui.CenteredMessage(StoppedMessage(update), kAviso, Buttons::Ok);
        return;
    }
    lookup.SelectRow(1);
    ui.CenteredMessage("Dados atualizados!", kAviso, Buttons::Ok);
}

}  // namespace quiralto::course
