// Pelmora, the student module: the form logic of its main window.
//
// StudentForm is the module frame (common/form/module_frame.h) with the
// student's profile, its steps of start-up, open, save and clear, and one
// object per tab or tool; each of those holds its own controls' models and
// handlers and reaches the rest of the window through the frame and the
// shared look-ups only. The Qt window (student/qt) only builds widgets, binds
// them to these models and forwards events.
#pragma once

#include <string>
#include <string_view>

#include "common/form/module_frame.h"
#include "common/observable.h"
#include "common/string_grid.h"
#include "common/ui_port.h"
#include "student/batch_search_tab.h"
#include "student/block_sort.h"
#include "student/cleaning.h"
#include "student/copy_tab.h"
#include "student/courses_tab.h"
#include "student/detail_view.h"
#include "student/error_report_tab.h"
#include "student/metabase_tab.h"
#include "student/search_tab.h"
#include "student/student_lists.h"
#include "student/student_lookup.h"
#include "student/summary_tab.h"
#include "student/update_tab.h"

namespace quiralto::student {

inline constexpr std::string_view kCaption = "Quiralto: Módulo Aluno";
inline constexpr std::string_view kModuleFolderName = "Aluno";
inline constexpr std::string_view kSection = "Aluno";

inline constexpr ModuleProfile kStudentProfile{
    .caption = kCaption,
    .section = kSection,
    .folderName = kModuleFolderName,
    .designedPosition = {193, 142},
    .headerType = "40",
    .blocks = kStudentBlocks,
    .countNoun = "Alunos",
    .mainLayout = kLayoutStudent41,
    .linkLayout = kLayoutStudent42,
    .writeRules = &StudentWriteRules,
    .rulesFile = kRulesStudent,
    .openMask = "Alunos|*.txt",
    .questions =
        {
            .unsavedBeforeOpen = "Tem dados de migração não salvos, deseja salvar?",
            .unsavedBeforeClose = "Deseja salvar os dados atuais antes de sair?",
            .clearAll = "Deseja apagar todos os dados!",
            .unsavedBeforeClear = "Tem dados não salvos, deseja salvar?",
            .foundMemoUnsaved = "Tem dados de erros não salvos, deseja salvar?",
        },
    .readFailed = {"Arquivo imcompatível!", ""},
    .openFailed = {"Arquivo imcompatível!", ""},
    .clearAfterFailedOpen = true,
    .openFailureSaysWhy = true,
    .withoutLayouts = WithoutLayouts::CloseWindow,
    .errorsFolder = ErrorsFolderUse::Stored,
    .foundRecordsFile = FoundRecordsFile::NamedAndLoaded,
};

class StudentForm : public ModuleFrame {
public:
    StudentForm(UiPort& ui, const PlatformFolders& platform);

    // --- top panel and the RecordTable
    StringGrid& sgAlunoAtual = Table;
    TextProperty EdAno;
    int CensusYear = 0;

    // --- tabs and tools
    StudentLookup lookup;  // the student look-ups and block operations every tool uses
    DetailView detail;
    ErrorReportTab errors;
    SearchTab search;
    BatchSearchTab batch;
    CopyTab copy;
    UpdateTab update;
    CoursesTab courses;
    SummaryTab summary;
    MetabaseTab metabase;
    Cleaning cleaning;
    StudentLists lists;
    BlockSort sort;

    TextProperty& LbAluno = detail.LbAluno;

    // --- handlers of the window and its top panel
    void BtLerArqExportClick() { Open(); }
    void BtSalvarArqExportClick() { Save(); }
    void BtLimparClick() { Clear(); }
    void EdAnoEditingDone();

    // --- shared steps
    void UpdateCounts() override;
    void RefreshSummary() override;
    void SelectCell(int col, int row) override { detail.sgAlunoAtualSelectCell(col, row); }
    // Fields of records 41 and 42, from the layout files.
    int Fields41() const { return MainFields(); }
    int Fields42() const { return LinkFields(); }

protected:
    void BeforeStartUp() override;
    void AfterStartUp() override;
    void AfterOpenDialog() override;
    bool OpenOtherKind(const std::string& path) override;
    void BeforeTableLoad(const OpenedFile& file) override;
    void UpgradeTable(const OpenedFile& file) override;
    void AfterTableLoaded() override;
    void AfterSave() override { RefreshSummary(); }
    void AfterUndoRedo() override;
    void AfterClear() override;
};

}  // namespace quiralto::student
