/*
 * Fills in the laboratory's own steps in the frame's start-up, open and clear sequences. The four
 * tab objects are built on this form, and the steps here set or empty what they show. Start-up
 * reads the town table into the detail view, a loaded table brings its first record on show, and a
 * clear empties the detail view and two of the memos.
 */
#include "laboratory/laboratory_form.h"

#include "common/file_io.h"
#include "common/migration_table.h"
#include "common/text_utils.h"

namespace quiralto::laboratory {

namespace {

const std::vector<int> kTableWidths = {31, 29, 104, 40};

}  // namespace

LaboratoryForm::LaboratoryForm(UiPort& ui_, const PlatformFolders& platform_)
    : ModuleFrame(ui_, platform_, kLaboratoryProfile), detail(*this), courses(*this), links(*this), associate(*this) {
    sgLab.SetColWidths(kTableWidths);
    // The course list's title row stands even when no list is installed.
    sgCursosEmec.SetColCount(kCourseGridColumns);
    sgCursosEmec.SetRowCount(1);
    sgCursosEmec.SetFixedRows(1);
}

// ---------------------------------------------------------------- start

void LaboratoryForm::AfterEmecList() { PrepareEmecCourseList(sgCursosEmec); }

void LaboratoryForm::AfterStartUp() {
    const std::string towns = WithTrailingDelimiter(CommonSuiteFolder) + std::string(kTownTableFileName);
    // The assignment happens only if the read succeeds, so after a FileError the detail view keeps
    // the towns it had and start-up goes on.
    try {
        detail.Towns = ReadTownTable(towns);
        if (detail.Towns.ignoredLines > 0)
            ui.ShowMessage("A tabela de municípios " + towns + " tem " + std::to_string(detail.Towns.ignoredLines) +
                           " linha(s) ignorada(s): cada linha deve ter o código IBGE de sete dígitos e o nome do "
                           "município.");
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
    }
}

// ---------------------------------------------------------------- open

void LaboratoryForm::UpgradeTable(const OpenedFile&) { FillLaboratoryCodes(sgLab); }

void LaboratoryForm::AfterTableLoaded() {
    sgLab.SetColWidths(kTableWidths);
    UpdateCounts();
    // Lowered first, so that a table of one row or none leaves it false and selects nothing.
    detail.DetailReady = false;
    if (sgLab.RowCount() > 1) {
        detail.DetailReady = true;
        sgLab.SetCurrent(1, 1);
        detail.ShowLabDetail(1, 1);
    }
    detail.ShownLabRow = 1;
}

void LaboratoryForm::AfterClear() {
    detail.Clear();
    links.MmMigracao.Clear();
    associate.MmLabs1.Clear();
}

}  // namespace quiralto::laboratory
