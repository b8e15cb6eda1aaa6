// Pelmora, the student module: the form logic of its main window.
//
// StudentForm holds what the whole window shares (the RecordTable
// sgAlunoAtual, the file state, the folders and settings) and owns one object
// per tab or tool; each of those holds its own controls' models and
// handlers. The Qt window (student/qt) only builds widgets, binds them to
// these models and forwards events.
#pragma once

#include <string>
#include <string_view>

#include "common/observable.h"
#include "common/settings.h"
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

// The tabs of the page control, in their order.
enum Tab : int {
    TabDetalhes = 0,
    TabErros,
    TabBusca,
    TabBuscaEst,
    TabCopia,
    TabAtualiza,
    TabCursos,
    TabDadosGerais,
    TabMetabase,
};

class StudentForm {
public:
    StudentForm(UiPort& ui, const PlatformFolders& platform);
    StudentForm(const StudentForm&) = delete;
    StudentForm& operator=(const StudentForm&) = delete;

    UiPort& ui;
    const PlatformFolders& platform;

    // --- window
    TextProperty Caption{std::string(kCaption)};
    IndexProperty PageIndex;                 // the tab on show
    WindowPosition Position{193, 142};       // the window's place; the window keeps it current
    FlagProperty CloseRequested;             // the form asks the window to close itself

    // --- top panel and the RecordTable
    StringGrid sgAlunoAtual;
    TextProperty LbArquivo;
    TextProperty LbRegistro;
    TextProperty LbAluno;
    TextProperty EdAno;

    // --- file state
    bool MigrationSaved = false;
    bool FoundMemoSaved = false;
    std::string CurrentFileName;
    std::string FoundRecordsFileName;
    int CensusYear = 0;
    bool TableAdjusting = false;

    // --- settings and folders
    SharedSettings Shared;
    std::string SuiteFolder;
    std::string CommonSuiteFolder;
    std::string ModuleFolder;
    std::string MigrationFolder;
    std::string ErrorsFolder;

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

    // --- handlers of the window and its top panel
    void FormShow();
    // Writes the settings; returns true when the window may close.
    bool FormClose();
    void BtLerArqExportClick();
    void BtSalvarArqExportClick();
    void BtLimparClick();
    void EdAnoEditingDone();

    // --- shared steps
    void UpdateCounts();
    void RefreshSummary();
    // Fields of records 41 and 42, from the layout files.
    int Fields41() const;
    int Fields42() const;
    // The line of a RecordTable row as the writer builds it.
    std::string RecordLine(int row) const;
    std::string HeaderLine() const;  // "40|" + InstitutionCode

private:
    void ReadModuleSettings();
    void WriteSettings();
    // Asks about unsaved data before another file replaces it; false stops the opening.
    bool SettleUnsavedBeforeOpen();
    void OpenMigrationFile(const std::string& path);
    void LoadFoundRecords();
    // The detail grids, the student label and the student row of a table that is gone.
    void ForgetShownStudent();
    // Without the layouts no record could be shown or written.
    bool LayoutsLoaded() const { return Fields41() > 0 && Fields42() > 0; }
};

}  // namespace quiralto::student
