/*
 * Runs one module window from start-up to close on top of a plain-data profile and virtual hooks.
 * FormShow settles the folders, settings and layout grids, and those grids later give the writer
 * its field counts. An opened file is read into a separate grid, checked for its module, moved
 * into Table, upgraded by the hook and only then marked as saved. Open, Clear and FormClose
 * consult the saved flags behind MigrationSaved and FoundMemoSaved before work is given up, and
 * the questions they ask come from the profile. File errors end here as messages or notices,
 * except in OpenMigrationFile, which throws to its caller.
 */
#include "common/form/module_frame.h"

#include "common/delimited_reader.h"
#include "common/emec_course_list.h"
#include "common/file_io.h"
#include "common/form/memo_tools.h"
#include "common/grid_text.h"
#include "common/institution.h"
#include "common/text_utils.h"

namespace quiralto {

namespace {

// dados.txt gives dados_ToCorrect.txt.
std::string FoundRecordsNameFor(const std::string& fileName) {
    // The result ends in ".txt" whatever the file had: dados.csv gives dados_ToCorrect.txt, and so
    // does a plain dados, which takes the branch without an extension.
    const std::string ext = ExtensionOf(fileName);
    const std::string stem = ext.empty() ? fileName + "_ToCorrect" : ReplaceAllIgnoreCase(fileName, ext, "_ToCorrect");
    return TrimCopy(stem) + ".txt";
}

// An error of reading the chosen file itself, told apart from the errors of
// the steps after it.
struct ReadFailure : FileError {
    using FileError::FileError;
};

// A file of another module: saving it here would cut every record to this
// module's fields. Refused whatever the module says of other failures.
struct ForeignFile : ReadFailure {
    using ReadFailure::ReadFailure;
};

}  // namespace

// The profile, the port and the folders are kept by reference, so all three must outlive the
// frame. Caption starts without the institution code, which FormShow appends once it is known.
ModuleFrame::ModuleFrame(UiPort& ui_, const PlatformFolders& platform_, const ModuleProfile& profile_)
    : ui(ui_),
      platform(platform_),
      profile(profile_),
      Caption(std::string(profile_.caption)),
      Position(profile_.designedPosition) {
    // Row 0 holds the titles and column 0 the row numbers, so data starts at row 1, column 1, and
    // a RowCount of 1 means a table without records.
    Table.SetColCount(2);
    Table.SetRowCount(1);
    Table.SetFixedRows(1);
    Table.SetFixedCols(1);
    Table.SetRowNumbering(true);
}

// ---------------------------------------------------------------- records

int ModuleFrame::MainFields() const {
    // Without a title row the grid's fixed first row is itself a field, so every row counts; with
    // one, LayoutFieldCount does the counting.
    return profile.layoutTitleRow ? LayoutFieldCount(sgParte1) : sgParte1.RowCount();
}

int ModuleFrame::LinkFields() const {
    if (profile.linkLayout.empty()) return 0;
    return profile.layoutTitleRow ? LayoutFieldCount(SgParte2) : SgParte2.RowCount();
}

// The counts are taken from the layout grids at each call, so before the layouts are loaded they
// are 0 and the rules fit no record. The profile must set writeRules, whose default is a null
// pointer.
MigrationWriteRules ModuleFrame::WriteRules() const { return profile.writeRules(MainFields(), LinkFields()); }

std::string ModuleFrame::RecordLine(int row) const { return quiralto::RecordLine(Table, row, WriteRules()); }

std::string ModuleFrame::HeaderLine() const { return std::string(profile.headerType) + "|" + Shared.InstitutionCode; }

// A module without a link layout has 0 link fields by design, so that count matters only when the
// profile names such a file.
bool ModuleFrame::LayoutsLoaded() const { return MainFields() > 0 && (profile.linkLayout.empty() || LinkFields() > 0); }

bool ModuleFrame::TableLoaded() const {
    // The constructor already gives the grid two columns and one row, so the sizes alone prove
    // nothing; the title in the first field column is what tells that a file was loaded.
    return Table.ColCount() > 1 && Table.RowCount() > 0 && !Table.Cell(1, 0).empty();
}

void ModuleFrame::UpdateCounts() { LbRegistro.Set(RecordCountCaption(Table, profile.blocks.main, profile.countNoun)); }

void ModuleFrame::Notify(const ModuleNotice& notice) {
    if (notice.caption.empty()) ui.ShowMessage(notice.text);
    else ui.CenteredMessage(notice.text, notice.caption, Buttons::Ok);
}

// ---------------------------------------------------------------- start and close

void ModuleFrame::FormShow() {
    // The order matters: the module folder supplies the defaults in ReadModuleSettings, the
    // caption needs the code that AskInstitutionIdentity settles, and LoadLayouts needs
    // CommonSuiteFolder.
    BeforeStartUp();
    SuiteFolder = quiralto::SuiteFolder(platform);
    CommonSuiteFolder = platform.CommonSuiteFolder();
    ModuleFolder = quiralto::ModuleFolder(platform, profile.folderName);
    LoadSharedSettings(platform, Shared);
    AskInstitutionIdentity(Shared, ui, platform);
    Caption.Set(std::string(profile.caption) + " - IES " + Shared.InstitutionCode);
    ReadModuleSettings();

    if (!LoadLayouts()) {
        ui.CenteredMessage(kLayoutMissingMessage, kAviso, Buttons::Ok);
        if (profile.withoutLayouts == WithoutLayouts::CloseWindow) {
            CloseRequested.Set(true);
            return;
        }
        // Only GoOn falls through to the rest of the start-up; the other two choices also leave
        // out the start tab.
        if (profile.withoutLayouts == WithoutLayouts::StopStartUp) return;
    }
    LoadEmecList();
    // Marked before the last hook, so a change that AfterStartUp makes to the table or the memo
    // still counts as unsaved.
    saved_.MarkAllSaved();
    AfterStartUp();
    PageIndex.Set(profile.startTab);
}

bool ModuleFrame::LoadLayouts() {
    const std::string folder = WithTrailingDelimiter(CommonSuiteFolder);
    // When the link file fails, the main grid may already be filled although the result is false.
    // LayoutsLoaded therefore looks at the field counts and not at this result.
    try {
        LoadLayoutTable(sgParte1, folder + std::string(profile.mainLayout), profile.layoutTitleRow);
        if (!profile.linkLayout.empty())
            LoadLayoutTable(SgParte2, folder + std::string(profile.linkLayout), profile.layoutTitleRow);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void ModuleFrame::LoadEmecList() {
    const std::string path = EmecListPath(Shared);
    // A list that is not configured or not there is passed over silently, while one that cannot be
    // read is reported. AfterEmecList runs in each of these cases.
    if (!Shared.EmecFileName.empty() && FileExists(path)) {
        try {
            LoadEmecCourseList(EmecCourses, path);
        } catch (const FileError& e) {
            ui.ShowMessage(e.what());
        }
    }
    AfterEmecList();
}

void ModuleFrame::ReadModuleSettings() {
    const IniFile ini(SettingsFilePath(platform));
    MigrationFolder = ini.ReadString(profile.section, "Migracao", ModuleFolder + "Migracao");
    EnsureFolder(MigrationFolder);
    // Stored takes the folder from the settings and falls back to "Erros" under the module folder;
    // Created uses that default every time. Both make sure the folder exists.
    if (profile.errorsFolder != ErrorsFolderUse::None) {
        ErrorsFolder = profile.errorsFolder == ErrorsFolderUse::Stored
                           ? ini.ReadString(profile.section, "Erros", ModuleFolder + "Erros")
                           : ModuleFolder + "Erros";
        EnsureFolder(ErrorsFolder);
    }
    // Position still holds the designed place here and serves as the fallback.
    Position = ReadWindowPosition(ini, profile.section, Position);
    ReadSettings(ini);
}

void ModuleFrame::WriteAllSettings() {
    // A failure is shown but not passed on, so settings that cannot be written do not keep the
    // window from closing.
    try {
        SaveSharedSettings(platform, Shared);
        IniFile ini(SettingsFilePath(platform));
        if (profile.errorsFolder == ErrorsFolderUse::Stored) ini.WriteString(profile.section, "Erros", ErrorsFolder);
        ini.WriteString(profile.section, "Migracao", MigrationFolder);
        WriteWindowPosition(ini, profile.section, Position);
        WriteSettings(ini);
        ini.UpdateFile();
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
    }
}

bool ModuleFrame::FormClose() {
    // The settings are written before any question, so they are kept even when the officer then
    // cancels the closing.
    WriteAllSettings();
    if (profile.questions.unsavedBeforeClose.empty()) return true;
    // Without the layouts nothing was loaded, and saving would cut every record to its type.
    if (!LayoutsLoaded() || !UnsavedBeforeClose()) return true;
    switch (AskGuard(profile.questions.unsavedBeforeClose)) {
        case Answer::No: return true;
        case Answer::Yes:
            // The window stays open; the records of the memo are asked about too.
            if (SaveTable()) SettleFoundRecords();
            return false;
        default: return false;
    }
}

Answer ModuleFrame::AskGuard(std::string_view question) {
    const Answer answer = ui.CenteredMessage(question, kAviso, Buttons::YesNoCancel);
    // Every answer other than Yes or No becomes Cancel, so callers need only one branch for
    // "change nothing".
    return answer == Answer::Yes || answer == Answer::No ? answer : Answer::Cancel;
}

// ---------------------------------------------------------------- open

bool ModuleFrame::SettleUnsavedBeforeOpen() {
    const std::string_view question = profile.questions.unsavedBeforeOpen;
    if (question.empty()) return true;
    if (!MigrationSaved() || (profile.openAsksForFoundMemo && !FoundMemoSaved())) {
        switch (AskGuard(question)) {
            case Answer::Yes:
                // A cancelled or failed save leaves the table as the only copy of the changes.
                if (!SaveTable()) return false;
                // SaveTable is used and not Save, which would ask foundMemoUnsaved just before
                // SettleFoundRecords below asks about the same memo.
                break;
            // The officer gives the changes up, when (and only if) another file takes their place.
            case Answer::No: return true;
            default: return false;
        }
    }
    // Records taken out of the table may live in the memo only.
    return SettleFoundRecords();
}

void ModuleFrame::Open() {
    OpenChosen([this] { return ui.OpenFile({"", std::string(profile.openMask), MigrationFolder, ""}); });
}

void ModuleFrame::OpenGivenFile(const std::string& path) {
    OpenChosen([&path] { return std::optional<std::string>(path); });
}

void ModuleFrame::OpenChosen(const std::function<std::optional<std::string>()>& choose) {
    if (!SettleUnsavedBeforeOpen()) return;
    BeforeOpenDialog();
    const auto path = choose();
    // A cancelled dialog ends here, before AfterOpenDialog lets the module empty anything.
    if (!path) return;
    AfterOpenDialog();
    try {
        // What this hook throws reaches the same handlers as a failed migration file. The handlers
        // run from the most derived type to the base: with FileError first, the two narrower
        // notices would never be chosen.
        if (OpenOtherKind(*path)) return;
        OpenMigrationFile(*path);
    } catch (const ForeignFile& e) {
        // Nothing was touched: no clearing after it, and the reason always said.
        const ModuleNotice& notice = profile.readFailed.text.empty() ? profile.openFailed : profile.readFailed;
        Notify({std::string(notice.text) + "\r" + e.what(), notice.caption});
    } catch (const ReadFailure& e) {
        OpenFailed(profile.readFailed.text.empty() ? profile.openFailed : profile.readFailed, e.what());
    } catch (const FileError& e) {
        // An error from a step after the reading, such as a module hook; the table may already
        // hold the new file by then.
        OpenFailed(profile.openFailed, e.what());
    } catch (const std::exception&) {
        OpenFailed(profile.openFailed, "");
    }
}

void ModuleFrame::OpenFailed(const ModuleNotice& notice, std::string_view reason) {
    // What was wrong, naming the file and the line where there is one.
    const std::string text = profile.openFailureSaysWhy && !reason.empty()
                                 ? std::string(notice.text) + "\r" + std::string(reason)
                                 : std::string(notice.text);
    Notify({text, notice.caption});
    // Clear asks its own questions, so unsaved work is not dropped without an answer. A foreign
    // file does not come through here.
    if (profile.clearAfterFailedOpen) Clear();
}

void ModuleFrame::OpenMigrationFile(const std::string& path) {
    // Read into a grid of its own: a file that cannot be read changes nothing.
    MigrationRead read = [&] {
        // The busy cursor lives only as long as this lambda, so the notice and the questions of
        // BeforeTableLoad below come outside its scope; a second one covers the loading.
        BusyCursor busy(ui);
        try {
            return ReadMigrationFile(path);
        } catch (const FileError& e) {
            // Rethrown under its own type so that OpenChosen can tell an unreadable file from a
            // later failure and pick readFailed.
            throw ReadFailure(e.what());
        }
    }();
    if (read.rows.RowCount() == 0) throw ReadFailure("O arquivo " + path + " está vazio.");
    if (const std::string foreign = ForeignFileMessage(path, read.rows, profile.headerType); !foreign.empty())
        throw ForeignFile(foreign);
    if (!read.notice.empty()) ui.ShowMessage(read.notice);
    // The widest record is copied now because read is moved into the table further down, while
    // UpgradeTable still needs the figure.
    const OpenedFile opened{path, read.widestRecord};
    BeforeTableLoad(opened);

    BusyCursor busy(ui);
    CurrentFileName = FileNameOf(path);
    LbArquivo.Set(CurrentFileName);
    // Another file: nothing of the last one to undo (nor a copy of it kept for that).
    History.Reset();
    LoadMigrationTable(Table, std::move(read));
    // The flag must fall on both ways out, or the detail and the colours would keep still after a
    // failed upgrade.
    TableAdjusting = true;
    try {
        UpgradeTable(opened);
    } catch (...) {
        TableAdjusting = false;
        throw;
    }
    TableAdjusting = false;
    if (profile.openSetsMigrationFolder) MigrationFolder = FolderOf(path);
    // Needs CurrentFileName as set above, since the name of the found-records file is derived from
    // it.
    LoadFoundRecords();
    AfterTableLoaded();
    // What the module did to the table while opening it (an older layout
    // adjusted, empty codes filled) is part of the file as opened.
    saved_.MarkAllSaved();
}

void ModuleFrame::LoadFoundRecords() {
    // The last file's memo goes even when the module keeps no found-records file.
    FoundLabel.Set("");
    FoundMemo.Clear();
    if (profile.foundRecordsFile == FoundRecordsFile::None) return;
    FoundRecordsFileName = FoundRecordsNameFor(CurrentFileName);
    if (profile.foundRecordsFile != FoundRecordsFile::NamedAndLoaded) return;
    const std::string path = WithTrailingDelimiter(ErrorsFolder) + FoundRecordsFileName;
    // No such file is the normal case: the memo and its label stay empty. One that cannot be read
    // is reported, and the opening goes on.
    if (!FileExists(path)) return;
    // Records of the migration file: its bytes kept, as the table keeps them.
    ReaderOptions options;
    options.refuseBinary = true;
    options.keepEmptyLines = true;
    try {
        FoundMemo.SetLines(ReadTextLines(path, options));
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return;
    }
    FoundLabel.Set(FoundRecordsFileName);
}

// ---------------------------------------------------------------- save and clear

bool ModuleFrame::Save() {
    // The result speaks of the table only: a found-records memo that was declined or not written
    // still gives true.
    if (!SaveTable()) return false;
    const std::string_view question = profile.questions.foundMemoUnsaved;
    if (!FoundMemoSaved() && !question.empty() && ui.CenteredMessage(question, kAviso, Buttons::YesNo) == Answer::Yes)
        SaveFoundMemo();
    return true;
}

bool ModuleFrame::SaveTable() {
    const auto path =
        ui.SaveFile({std::string(profile.saveTitle), std::string(profile.saveMask), MigrationFolder, CurrentFileName});
    if (!path) return false;
    try {
        BusyCursor busy(ui);
        WriteMigrationFile(*path, Table, WriteRules(), Shared.InstitutionCode);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return false;
    }
    // Reached only after a successful write, so a failed one leaves the name, the folder and the
    // unsaved state as they were. For dados.txt in a folder, CurrentFileName becomes the path or
    // just dados.txt, while the label shows the name alone.
    CurrentFileName = profile.savedNameIsFullPath ? *path : FileNameOf(*path);
    LbArquivo.Set(FileNameOf(*path));
    History.MarkSaved();
    MigrationFolder = FolderOf(*path);
    AfterSave();
    return true;
}

void ModuleFrame::Clear() {
    const ModuleQuestions& questions = profile.questions;
    const bool saved = MigrationSaved() && FoundMemoSaved();
    // An empty table with nothing unsaved: nothing to ask about.
    const bool empty = saved && Table.RowCount() <= 1;
    if (!empty && !questions.clearAll.empty() &&
        ui.CenteredMessage(questions.clearAll, kAviso, Buttons::YesNo) != Answer::Yes)
        return;
    // With everything saved the answer is taken as No without asking, and No is the branch that
    // empties. A Yes only saves: the table stays filled and clearing takes a second call.
    const Answer answer = saved ? Answer::No : AskGuard(questions.unsavedBeforeClear);
    if (answer == Answer::Yes) {
        Save();
    } else if (answer == Answer::No) {
        CurrentFileName.clear();
        LbArquivo.Set("");
        History.Reset();
        Table.SetRowCount(1);
        FoundMemo.Clear();
        FoundLabel.Set("");
        LbRegistro.Set("");
        ClearLayoutValues(sgParte1);
        if (!profile.linkLayout.empty()) ClearLayoutValues(SgParte2);
        AfterClear();
        // Comes last because emptying the table and the memo, and whatever AfterClear does, would
        // otherwise count as unsaved changes.
        saved_.MarkAllSaved();
    }
    RefreshSummary();
}

// ---------------------------------------------------------------- found-records memo

bool ModuleFrame::SaveFoundRecords() {
    if (FoundMemo.LineCount() <= 1) return false;
    const auto path = ui.SaveFile(
        {std::string(profile.saveTitle), std::string(profile.saveMask), ErrorsFolder, FoundRecordsFileName});
    if (!path) return false;
    // The chosen folder is remembered even if the write then fails; the file name and the label
    // change only after it succeeds.
    ErrorsFolder = FolderOf(*path);
    if (!WriteFoundMemo(*path)) return false;
    FoundRecordsFileName = *path;
    FoundLabel.Set(*path);
    return true;
}

bool ModuleFrame::WriteFoundMemo(const std::string& path) {
    try {
        WriteLinesAtomically(path, FoundMemo.Lines());
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return false;
    }
    // Only the memo's flag is set, as the table was not written.
    saved_.MarkMemoSaved();
    return true;
}

bool ModuleFrame::SettleFoundRecords() {
    const std::string_view question = profile.questions.foundMemoGuard;
    // An empty question counts as consent: a module that asks nothing lets the memo be replaced.
    if (FoundMemoSaved() || question.empty()) return true;
    switch (AskGuard(question)) {
        case Answer::Yes: return SaveFoundMemo();
        case Answer::No: return true;
        default: return false;
    }
}

void ModuleFrame::PasteFoundRecords() { FoundMemo.SetText(NormalizeLineEnds(ui.ClipboardText())); }

void ModuleFrame::Undo() {
    // The display is refreshed only when a step was really taken back; with nothing to undo it is
    // left alone.
    if (History.Undo()) AfterUndoRedo();
}

void ModuleFrame::Redo() {
    if (History.Redo()) AfterUndoRedo();
}

void ModuleFrame::AfterUndoRedo() {
    UpdateCounts();
    RefreshSummary();
    // The cursor may not have moved although the cell under it changed, so the selection is sent
    // again to rebuild the detail.
    SelectCell(Table.Col(), Table.Row());
}

void ModuleFrame::RepairFoundMemo() {
    NormalizeMemoLineEnds(FoundMemo);
    FoundMemo.RequestScrollToEnd();
}

}  // namespace quiralto
