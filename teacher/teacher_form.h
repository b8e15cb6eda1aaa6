// Tirvesk, the teacher module: the form logic of its main window.
//
// TeacherForm is the module frame (common/form/module_frame.h) with the
// teacher's profile, its steps of start-up, open, save and clear, and one
// object per tab or tool; each of those holds its own controls' models and
// handlers and reaches the rest of the window through the frame and the
// shared look-ups only. The Qt window (teacher/qt) only builds widgets,
// binds them to these models and forwards events.
#pragma once

#include <string>
#include <string_view>

#include "common/form/module_frame.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"
#include "teacher/batch_search_tab.h"
#include "teacher/courses_tab.h"
#include "teacher/data_tab.h"
#include "teacher/detail_view.h"
#include "teacher/exercise_tab.h"
#include "teacher/search_tab.h"
#include "teacher/teacher_lookup.h"
#include "teacher/teacher_records.h"
#include "teacher/update_tab.h"

namespace quiralto::teacher {

inline constexpr std::string_view kCaption = "Quiralto: Módulo Docente";
inline constexpr std::string_view kSection = "Docente";

inline constexpr ModuleProfile kTeacherProfile{
    .caption = kCaption,
    .section = kSection,
    .folderName = "Docente",
    // The designed window (1228 × 640) whole on a 1366 × 768 screen.
    .designedPosition = {60, 40},
    .headerType = kHeaderType,
    .blocks = kTeacherBlocks,
    .countNoun = "Docentes",
    .mainLayout = kLayoutTeacher31,
    .linkLayout = kLayoutTeacher32,
    .writeRules = &TeacherWriteRules,
    .rulesFile = kRulesTeacher,
    .openMask = "Docentes|*.txt",
    .questions =
        {
            .unsavedBeforeOpen = "Tem dados não salvos, deseja salvar?",
            .unsavedBeforeClose = "Deseja salvar os dados atuais antes de sair?",
            .clearAll = "",
            .unsavedBeforeClear = "Tem dados não salvos, deseja salvar?",
            .foundMemoUnsaved = "",
        },
    .openAsksForFoundMemo = true,
    .readFailed = {"Erro: BtLerCursosClick", ""},
    .openFailed = {"Erro: BtLerCursosClick", ""},
    .clearAfterFailedOpen = false,
    .openFailureSaysWhy = true,
    .withoutLayouts = WithoutLayouts::StopStartUp,
    .errorsFolder = ErrorsFolderUse::Stored,
    .foundRecordsFile = FoundRecordsFile::Named,
    .startTab = TabDetalhes,
    .savedNameIsFullPath = false,
};

class TeacherForm : public ModuleFrame {
public:
    TeacherForm(UiPort& ui, const PlatformFolders& platform);

    // --- the top panel and the RecordTable
    StringGrid& sgDocenteAtual = Table;
    // The staff data and the academic year ("Início Ano Letivo:" shows its start).
    StaffTables staff;
    TextProperty& EdtDiaInicioAnoLetivo = staff.AcademicYearStart;
    // The decimal separator of the percentages: the system's.
    char DecimalSeparator = ',';

    // --- tabs and tools
    TeacherLookup lookup;
    DetailView detail;
    SearchTab search;
    BatchSearchTab batch;
    ExerciseTab exercise;
    UpdateTab update;
    CoursesTab courses;
    DataTab data;

    TextProperty& LbDocente = detail.LbDocente;

    // --- handlers of the window and its top panel
    void BtLerCursosClick() { Open(); }
    void BtSalvarCursoClick() { Save(); }
    void BtLimparClick() { Clear(); }
    void sgDocenteAtualSelectCell(int col, int row) { detail.sgDocenteAtualSelectCell(col, row); }
    // "Docentes - Detalhes": the INEP window, modally.
    void BtDadosDocenteClick() {
        if (staff.ShowInepWindow) staff.ShowInepWindow();
    }

    // --- shared steps
    void SelectCell(int col, int row) override { detail.sgDocenteAtualSelectCell(col, row); }

protected:
    void ReadSettings(const IniFile& ini) override;
    void WriteSettings(IniFile& ini) override;
    void AfterEmecList() override;
    void AfterStartUp() override;
    void BeforeTableLoad(const OpenedFile& file) override;
    bool OpenOtherKind(const std::string& path) override;
    void UpgradeTable(const OpenedFile& file) override;
    void AfterTableLoaded() override;
    void AfterUndoRedo() override;
    void AfterClear() override;

private:
    // The last file of the session, opened again at start-up as it was left.
    void ReopenLastFile();
    bool reopening_ = false;
};

}  // namespace quiralto::teacher
