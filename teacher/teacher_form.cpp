#include "teacher/teacher_form.h"

#include "common/file_io.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "teacher/teacher_file.h"

namespace quiralto::teacher {

namespace {

constexpr int kEmecStartColumns = 5;

}  // namespace

TeacherForm::TeacherForm(UiPort& ui_, const PlatformFolders& platform_)
    : ModuleFrame(ui_, platform_, kTeacherProfile),
      lookup(*this),
      detail(*this, lookup),
      search(*this, lookup),
      batch(*this, lookup),
      exercise(*this, lookup, staff),
      update(*this, lookup),
      courses(*this, staff, DecimalSeparator),
      data(*this, staff) {}

// ---------------------------------------------------------------- start and close

void TeacherForm::ReadSettings(const IniFile& ini) {
    staff.AcademicYearStart.Set(ini.ReadString(kSection, "Inicio Anoletivo", staff.AcademicYearStart.Get()));
    staff.AcademicYearEnd.Set(ini.ReadString(kSection, "Fim Anoletivo", staff.AcademicYearEnd.Get()));
    CurrentFileName = ini.ReadString(kSection, "Docentes", "");
}

void TeacherForm::WriteSettings(IniFile& ini) {
    ini.WriteString(kSection, "Inicio Anoletivo", staff.AcademicYearStart.Get());
    ini.WriteString(kSection, "Fim Anoletivo", staff.AcademicYearEnd.Get());
    ini.WriteString(kSection, "Docentes", CurrentFileName);
}

void TeacherForm::AfterEmecList() {
    // Until a list with counters is opened, the course grid shows the list's own five columns.
    if (EmecCourses.ColCount() > kEmecStartColumns) EmecCourses.SetColCount(kEmecStartColumns);
    courses.LbCursos.Set(Shared.EmecFileName);
}

void TeacherForm::AfterStartUp() { ReopenLastFile(); }

void TeacherForm::ReopenLastFile() {
    if (CurrentFileName.empty()) return;
    const std::string path = WithTrailingDelimiter(MigrationFolder) + CurrentFileName;
    if (!FileExists(path)) {
        CurrentFileName.clear();
        return;
    }
    // The file the session left was opened before: a blank around field 31 is no reason to differ.
    reopening_ = true;
    try {
        CheckTeacherFile(path);
        OpenMigrationFile(path);
    } catch (const std::exception& e) {
        // The file changed since: the session starts without it.
        ui.ShowMessage(e.what());
        CurrentFileName.clear();
        LbArquivo.Set("");
    }
    reopening_ = false;
}

// ---------------------------------------------------------------- open

void TeacherForm::BeforeTableLoad(const OpenedFile& /*file*/) {
    // Only a file that takes the table's place ends the lists of the one before:
    // a cancelled dialog or a refused file leaves the pasted list as it was.
    batch.MmCPF2.Clear();
    exercise.LbFiltro.Set("");
}

bool TeacherForm::OpenOtherKind(const std::string& path) {
    // Another module's file, or one cut off, never replaces the table: the open fails saying why.
    CheckTeacherFile(path);
    return false;
}

void TeacherForm::UpgradeTable(const OpenedFile& /*file*/) {
    if (NeedsLegacyUpgrade(Table)) UpgradeLegacyTeacherTable(Table, /*trimField31=*/reopening_);
}

void TeacherForm::AfterTableLoaded() {
    UpdateCounts();
    // The fields after the CPF are short codes: as wide as the CPF column shows.
    const int width = Table.ColWidth(3);
    for (int c = 4; c < Table.ColCount(); ++c) Table.SetColWidth(c, width);
    detail.Clear();
    lookup.CurrentTeacherRow = Table.RowCount() > 1 ? 1 : 0;
    lookup.CurrentLinkRow = 0;
    if (Table.RowCount() > 1) {
        Table.SetCurrent(std::max(Table.Col(), 1), 1);
        detail.sgDocenteAtualSelectCell(Table.Col(), 1);
    }
}

// ---------------------------------------------------------------- undo and redo

void TeacherForm::AfterUndoRedo() {
    // Rows moved or went: no row found or shown before may stand for a
    // teacher now ("Exluir Curso" names the one on show); the records under
    // the cursor are shown again, and the searches start from the top.
    detail.Clear();
    lookup.FoundRow = 0;
    lookup.CurrentTeacherRow = 0;
    lookup.CurrentLinkRow = 0;
    lookup.ResetSearch();
    ModuleFrame::AfterUndoRedo();
}

// ---------------------------------------------------------------- clear

void TeacherForm::AfterClear() {
    detail.Clear();
    exercise.ClearResult();
    batch.MmCPF2.Clear();
    exercise.LbFiltro.Set("");
    lookup.CurrentTeacherRow = 0;
    lookup.CurrentLinkRow = 0;
}

}  // namespace quiralto::teacher
