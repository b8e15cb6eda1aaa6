// The frame of every module program (students, teachers, courses,
// laboratories): what their main windows have in common, driven by a small
// plain-data profile of the module.
//
// The frame owns the RecordTable, the file state and its two saved flags,
// the folders and the shared settings, the layout grids that give the
// writer its field counts, the e-MEC course list, the found-records memo,
// and the start-up, open, save, clear and close sequences with their
// questions. What one module does beyond them comes in through the virtual
// hooks below; each has a default that does nothing.
//
// A module's form derives from the frame and names the frame's members and
// sequences as its own window does:
//
//     inline constexpr ModuleProfile kTeacherProfile{ .caption = "Quiralto: Módulo Docente", ... };
//
//     class TeacherForm : public ModuleFrame {
//     public:
//         TeacherForm(UiPort& ui, const PlatformFolders& p) : ModuleFrame(ui, p, kTeacherProfile), tabs(*this) {}
//         StringGrid& sgDocenteAtual = Table;
//         MemoModel& MmErros = FoundMemo;
//         void BtLerCursosClick() { Open(); }
//         void BtSalvarCursoClick() { Save(); }
//     protected:
//         void UpgradeTable(const OpenedFile&) override;   // the legacy teacher layout
//     };
//
// Each tab takes the frame (ModuleFrame&) and the module's shared look-ups
// (its BlockFinder, common/form/block_finder.h), never the module's form or a
// sibling tab. The detail grids' helpers are in common/form/detail_grid.h.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/form/check_tab.h"
#include "common/form/edit_history.h"
#include "common/form/memo_tools.h"
#include "common/form/record_blocks.h"
#include "common/form/saved_state.h"
#include "common/ini_file.h"
#include "common/layout_table.h"
#include "common/memo_model.h"
#include "common/migration_table.h"
#include "common/observable.h"
#include "common/settings.h"
#include "common/string_grid.h"
#include "common/ui_port.h"

namespace quiralto {

namespace testing {
struct SavedFlags;
}

// ---------------------------------------------------------------- the profile

// A notice of the module: with a caption it is a CenteredMessage with an OK
// button; without one, the plain message box.
struct ModuleNotice {
    std::string_view text;
    std::string_view caption;
};

// The module's own questions (caption "AVISO"). An empty text is a question
// the module does not ask. A question that guards unsaved work has a
// "Cancelar", and Esc or closing the box answers it: nothing changes.
struct ModuleQuestions {
    std::string_view unsavedBeforeOpen;   // Yes/No/Cancel; empty: opening asks nothing
    std::string_view unsavedBeforeClose;  // Yes/No/Cancel; empty: the window closes without a question
    std::string_view clearAll;            // Yes/No, asked first when clearing (only a Yes clears)
    std::string_view unsavedBeforeClear;  // Yes/No/Cancel
    std::string_view foundMemoUnsaved;    // Yes/No after a save while the found-records memo is unsaved
    // Yes/No/Cancel before the found-records memo, holding records not
    // written anywhere, is emptied or replaced (an open, a new batch search)
    // or the window closes.
    std::string_view foundMemoGuard = "Tem dados de erros não salvos, deseja salvar?";
};

// What start-up does when a layout file cannot be read (after the layout-missing notice).
enum class WithoutLayouts {
    CloseWindow,  // the window closes
    StopStartUp,  // the window stays; the e-MEC list, the flags and AfterStartUp are skipped
    GoOn,         // start-up goes on with empty layout grids
};

enum class ErrorsFolderUse {
    None,     // the module has no errors folder
    Created,  // created at start-up, not kept in the settings
    Stored,   // created at start-up and kept in the settings as "Erros"
};

// The found-records file ("dados.txt" gives "dados_ToCorrect.txt" in the errors folder).
enum class FoundRecordsFile {
    None,            // the module keeps none
    Named,           // opening gives FoundRecordsFileName; the memo starts empty
    NamedAndLoaded,  // ... and loads the file into the memo when it exists
};

// Everything a module's frame differs by. Plain data, meant as a constexpr of the module.
struct ModuleProfile {
    std::string_view caption;     // "Quiralto: Módulo Aluno"; " - IES " + code is appended at start-up
    std::string_view section;     // its section of config.ini: "Aluno"
    std::string_view folderName;  // ModuleFolder = SuiteFolder + this: "Aluno"
    WindowPosition designedPosition{0, 0};

    // Records: the header written on save ("40"), the blocks (41 with its 42s),
    // and the noun of the record count ("Nr Registros: 10    -    Nr Alunos: 4").
    std::string_view headerType;
    BlockTypes blocks;
    std::string_view countNoun;

    // Layout files in CommonSuiteFolder: of the main record (into sgParte1)
    // and of the link record (into SgParte2; empty when the module has one
    // layout). Without a title row the file's first line is the grid's fixed
    // row (the laboratory's), and detail row k shows field k + 1.
    std::string_view mainLayout;
    std::string_view linkLayout;
    bool layoutTitleRow = true;
    // The writer of the module from the layouts' field counts (the second is
    // 0 for a module with one layout): StudentWriteRules and its siblings.
    MigrationWriteRules (*writeRules)(int mainFields, int linkFields) = nullptr;
    // The rules of the module's check, in CommonSuiteFolder beside the layouts.
    std::string_view rulesFile;

    // Dialogs: the open filter ("Alunos|*.txt"); the save dialog's title and filter.
    std::string_view openMask;
    std::string_view saveTitle = "Savar arquivo como";
    std::string_view saveMask = "Arquivo|*.txt";

    ModuleQuestions questions;
    // Opening asks unsavedBeforeOpen when the table is unsaved; with this
    // set, also when only the found-records memo is (else foundMemoGuard).
    bool openAsksForFoundMemo = false;
    // Open failures: a file the loader cannot read, and any other error.
    ModuleNotice readFailed;
    ModuleNotice openFailed;
    // After an open failure, the clear handler runs (with its questions).
    bool clearAfterFailedOpen = false;
    // A failure to read a file adds what was wrong ("\r" and the reason, naming
    // the file and the line) to the notice.
    bool openFailureSaysWhy = false;

    WithoutLayouts withoutLayouts = WithoutLayouts::StopStartUp;
    ErrorsFolderUse errorsFolder = ErrorsFolderUse::Stored;
    FoundRecordsFile foundRecordsFile = FoundRecordsFile::None;
    int startTab = 0;
    // After a save CurrentFileName holds the full path (else the file's name).
    bool savedNameIsFullPath = true;
    // Opening a file makes its folder the MigrationFolder (the laboratory's keeps it).
    bool openSetsMigrationFolder = true;
};

// ---------------------------------------------------------------- the frame

class ModuleFrame {
public:
    ModuleFrame(UiPort& ui, const PlatformFolders& platform, const ModuleProfile& profile);
    virtual ~ModuleFrame() = default;
    ModuleFrame(const ModuleFrame&) = delete;
    ModuleFrame& operator=(const ModuleFrame&) = delete;

    UiPort& ui;
    const PlatformFolders& platform;
    const ModuleProfile& profile;

    // --- window
    TextProperty Caption;
    IndexProperty PageIndex;      // the tab on show
    WindowPosition Position;      // the window's place; the window keeps it current
    FlagProperty CloseRequested;  // the form asks the window to close itself

    // --- the RecordTable and its labels
    StringGrid Table;
    TextProperty LbArquivo;   // the file's name
    TextProperty LbRegistro;  // the counts

    // --- file state
    // The table holds no unsaved change; the found-records memo holds no
    // unsaved record. Any change makes them unsaved by itself; only the
    // frame's open, save and clear (and an undo back to the state last
    // written) make them saved: modules ask, never set.
    bool MigrationSaved() const { return saved_.TableSaved(); }
    bool FoundMemoSaved() const { return saved_.MemoSaved(); }
    // The table and the memo as they stand hold a file as it was read, put
    // in place by a caller other than Open (the command line, a benchmark).
    void MarkOpened() { saved_.MarkAllSaved(); }
    // A scope that only reorders the table (a sort): when it ends, a table
    // that was saved stays saved.
    OrderOnly ReorderingOnly() { return OrderOnly(saved_); }
    std::string CurrentFileName;
    std::string FoundRecordsFileName;
    bool TableAdjusting = false;  // set while UpgradeTable runs: the detail and colours keep still

    // --- settings and folders
    SharedSettings Shared;
    std::string SuiteFolder;
    std::string CommonSuiteFolder;
    std::string ModuleFolder;
    std::string MigrationFolder;
    std::string ErrorsFolder;

    // --- what the tabs share
    StringGrid sgParte1;      // layout of the main record; its data rows are the field count
    StringGrid SgParte2;      // layout of the link record (empty in a module with one layout)
    StringGrid EmecCourses;   // the EmecCourseList, loaded at start-up
    MemoModel FoundMemo;      // found-records memo: found and copied blocks as file lines
    TextProperty FoundLabel;  // the label over it: the found-records file

private:
    friend struct testing::SavedFlags;
    SavedState saved_{Table, &FoundMemo};

public:
    // Undo and redo of the operations on the table and the found-records
    // memo; the window makes every handler run a step of it.
    EditHistory History{Table, saved_, &FoundMemo};

    // The "Verificação" tab: the check of the table by the module's rules file.
    CheckTab verification{*this};

    // --- the sequences (the module's handlers call them)
    // Folders, settings, caption, layouts, e-MEC list, flags, first tab.
    void FormShow();
    // Writes the settings; true when the window may close (a Yes to the
    // question saves and keeps the window open).
    bool FormClose();
    // The unsaved-data questions (a Yes saves first; a cancelled or failed
    // save, a "Cancelar" or Esc stops the opening), the open dialog, the file
    // read whole into a grid of its own and only then put in the table, the
    // found records. A file of another module is refused. A failure shows the
    // profile's notice and leaves the table, and whether it is saved, as it was.
    void Open();
    // The open button's steps with a file the desktop gave the program (its
    // first command-line argument, a file dropped on its window) in place of
    // the dialog's choice: the same questions, notices and folders.
    void OpenGivenFile(const std::string& path);
    // The save dialog and the file written whole through a temporary file.
    // True when the file was written (false: cancelled or failed).
    bool Save();
    // The questions, then either a save or the table and its labels emptied
    // (a "Cancelar" or Esc changes nothing).
    void Clear();
    // Saves the found-records memo as the found-records file: only with more
    // than one line; dialog in ErrorsFolder proposing FoundRecordsFileName.
    // True when written.
    bool SaveFoundRecords();
    // Before something replaces or empties the found-records memo: when it
    // holds unsaved records, the question whether to save them (a Yes
    // saves). False when the memo must stay as it is ("Cancelar", Esc, a
    // save not done).
    bool SettleFoundRecords();
    // The found-records memo's lines written whole to the file: the memo is
    // saved. Reports a failure and returns false.
    bool WriteFoundMemo(const std::string& path);
    // The clipboard's text in place of the memo's, line ends repaired.
    void PasteFoundRecords();
    // The memo's line ends repaired (CR LF, LF and a lone CR each end a line); scrolls to its end.
    void RepairFoundMemo();
    // The "Editar" menu: the last operation taken back, or made again.
    void Undo();
    void Redo();

    // --- records
    // Fields of the main and the link record, from the layout grids (0 for a missing layout).
    int MainFields() const;
    int LinkFields() const;
    MigrationWriteRules WriteRules() const;
    // The line of a table row as the writer builds it.
    std::string RecordLine(int row) const;
    std::string HeaderLine() const;  // headerType + "|" + InstitutionCode
    bool LayoutsLoaded() const;
    // True once a file was loaded (the title row numbers the fields).
    bool TableLoaded() const;

    // --- notifications every tab may send; modules override to follow them
    // The table changed: summaries computed from it are brought up to date.
    virtual void RefreshSummary() {}
    // LbRegistro := "Nr Registros: " ... "Nr <countNoun>: " ...
    virtual void UpdateCounts();
    // The main grid's select-cell handler: the detail view follows the cursor.
    virtual void SelectCell(int /*col*/, int /*row*/) {}

protected:
    struct OpenedFile {
        std::string path;
        int widestRecord = 0;  // fields of the widest record, header included
    };

    // --- hooks: the steps of one module
    // Whether closing asks the profile's unsavedBeforeClose question: by
    // default while the table or the found-records memo holds unsaved work.
    virtual bool UnsavedBeforeClose() const { return !(MigrationSaved() && FoundMemoSaved()); }
    // The found-records memo written where the module keeps it: by default
    // SaveFoundRecords. True when written.
    virtual bool SaveFoundMemo() { return SaveFoundRecords(); }
    // First step of FormShow (the academic year, controls made visible).
    virtual void BeforeStartUp() {}
    // The module's own keys of its section, besides "Migracao", "Erros" and the position.
    virtual void ReadSettings(const IniFile& /*ini*/) {}
    virtual void WriteSettings(IniFile& /*ini*/) {}
    // After the e-MEC list was loaded into EmecCourses (or found missing).
    virtual void AfterEmecList() {}
    // Last step of FormShow (the summary, the last file of the session).
    virtual void AfterStartUp() {}
    // Before the open dialog.
    virtual void BeforeOpenDialog() {}
    // A file was chosen in the open dialog (the batch lists emptied): a
    // cancelled dialog changes nothing.
    virtual void AfterOpenDialog() {}
    // A chosen file that is not a migration file; true when the module took it
    // (the student's INEP error report). Throws to report an open failure.
    virtual bool OpenOtherKind(const std::string& /*path*/) { return false; }
    // The file was read and is about to replace the table (questions about
    // its layout, the error report beside it).
    virtual void BeforeTableLoad(const OpenedFile&) {}
    // The fixes of an older layout, on the freshly loaded table.
    virtual void UpgradeTable(const OpenedFile&) {}
    // The file is in the table, the found records loaded (column widths, counts, detail).
    virtual void AfterTableLoaded() {}
    virtual void AfterSave() {}
    // An operation was undone or redone: what the module shows of the table
    // follows it (by default the counts, the summary and the detail of the
    // current cell), and rows it remembers by number are forgotten.
    virtual void AfterUndoRedo();
    // The table was emptied: the module's own memos, labels and detail go too.
    virtual void AfterClear() {}

    void Notify(const ModuleNotice& notice);
    // The open's steps after the dialog, for a file already chosen (a module
    // that reopens the last file at start-up): nothing of the table changes
    // until the file is read whole. Throws on failure.
    void OpenMigrationFile(const std::string& path);

private:
    void ReadModuleSettings();
    void WriteAllSettings();
    bool LoadLayouts();
    void LoadEmecList();
    // Asks about unsaved data before another file replaces it; false stops the opening.
    bool SettleUnsavedBeforeOpen();
    // The save dialog and the table written; true when written.
    bool SaveTable();
    // A guarding question: Yes, No, or anything else (Cancelar, Esc, the box closed).
    Answer AskGuard(std::string_view question);
    // Open and OpenGivenFile: `choose` is the dialog, or the given file.
    void OpenChosen(const std::function<std::optional<std::string>()>& choose);
    void OpenFailed(const ModuleNotice& notice, std::string_view reason);
    void LoadFoundRecords();
};

}  // namespace quiralto
