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
    const std::string ext = ExtensionOf(fileName);
    const std::string stem = ext.empty() ? fileName + "_ToCorrect" : ReplaceAllIgnoreCase(fileName, ext, "_ToCorrect");
    return TrimCopy(stem) + ".txt";
}

// An error of reading the chosen file itself, told apart from the errors of
// the steps after it.
struct ReadFailure : FileError {
    using FileError::FileError;
};

// A file of another module would be cut to this module's fields on save.
void RefuseOtherModules(const std::string& path, std::string_view headerType) {
    const std::string_view foreign = ForeignRecordTypeOfFile(path, headerType);
    if (!foreign.empty())
        throw FileError("O arquivo " + path + " tem registros do tipo " + std::string(foreign) +
                        ", que não são deste módulo.");
}

}  // namespace

ModuleFrame::ModuleFrame(UiPort& ui_, const PlatformFolders& platform_, const ModuleProfile& profile_)
    : ui(ui_),
      platform(platform_),
      profile(profile_),
      Caption(std::string(profile_.caption)),
      Position(profile_.designedPosition) {
    Table.SetColCount(2);
    Table.SetRowCount(1);
    Table.SetFixedRows(1);
    Table.SetFixedCols(1);
    Table.SetRowNumbering(true);
}

// ---------------------------------------------------------------- records

int ModuleFrame::MainFields() const {
    return profile.layoutTitleRow ? LayoutFieldCount(sgParte1) : sgParte1.RowCount();
}

int ModuleFrame::LinkFields() const {
    if (profile.linkLayout.empty()) return 0;
    return profile.layoutTitleRow ? LayoutFieldCount(SgParte2) : SgParte2.RowCount();
}

MigrationWriteRules ModuleFrame::WriteRules() const { return profile.writeRules(MainFields(), LinkFields()); }

std::string ModuleFrame::RecordLine(int row) const { return quiralto::RecordLine(Table, row, WriteRules()); }

std::string ModuleFrame::HeaderLine() const { return std::string(profile.headerType) + "|" + Shared.InstitutionCode; }

bool ModuleFrame::LayoutsLoaded() const { return MainFields() > 0 && (profile.linkLayout.empty() || LinkFields() > 0); }

bool ModuleFrame::TableLoaded() const {
    return Table.ColCount() > 1 && Table.RowCount() > 0 && !Table.Cell(1, 0).empty();
}

void ModuleFrame::UpdateCounts() { LbRegistro.Set(RecordCountCaption(Table, profile.blocks.main, profile.countNoun)); }

void ModuleFrame::Notify(const ModuleNotice& notice) {
    if (notice.caption.empty()) ui.ShowMessage(notice.text);
    else ui.CenteredMessage(notice.text, notice.caption, Buttons::Ok);
}

// ---------------------------------------------------------------- start and close

void ModuleFrame::FormShow() {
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
        if (profile.withoutLayouts == WithoutLayouts::StopStartUp) return;
    }
    LoadEmecList();
    if (profile.savedAtStartUp) {
        MigrationSaved = true;
        FoundMemoSaved = true;
    }
    AfterStartUp();
    PageIndex.Set(profile.startTab);
}

bool ModuleFrame::LoadLayouts() {
    const std::string folder = WithTrailingDelimiter(CommonSuiteFolder);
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
    if (profile.errorsFolder != ErrorsFolderUse::None) {
        ErrorsFolder = profile.errorsFolder == ErrorsFolderUse::Stored
                           ? ini.ReadString(profile.section, "Erros", ModuleFolder + "Erros")
                           : ModuleFolder + "Erros";
        EnsureFolder(ErrorsFolder);
    }
    Position = ReadWindowPosition(ini, profile.section, Position);
    ReadSettings(ini);
}

void ModuleFrame::WriteAllSettings() {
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
    WriteAllSettings();
    if (profile.questions.unsavedBeforeClose.empty()) return true;
    // Without the layouts nothing was loaded, and saving would cut every record to its type.
    if (!LayoutsLoaded() || !UnsavedBeforeClose()) return true;
    switch (ui.CenteredMessage(profile.questions.unsavedBeforeClose, kAviso, Buttons::YesNoCancel)) {
        case Answer::No: return true;
        case Answer::Yes: Save(); return false;
        default: return false;
    }
}

// ---------------------------------------------------------------- open

bool ModuleFrame::SettleUnsavedBeforeOpen() {
    const std::string_view question = profile.questions.unsavedBeforeOpen;
    const bool unsaved = !MigrationSaved || (profile.openAsksForFoundMemo && !FoundMemoSaved);
    if (question.empty() || !unsaved) return true;
    switch (ui.CenteredMessage(question, kAviso, Buttons::YesNo)) {
        case Answer::Yes:
            // A cancelled or failed save leaves the table as the only copy of the changes.
            return Save();
        case Answer::No:
            MigrationSaved = true;
            FoundMemoSaved = true;
            return true;
        default: return false;
    }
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
    if (!path) return;
    AfterOpenDialog();
    try {
        if (OpenOtherKind(*path)) return;
        OpenMigrationFile(*path);
    } catch (const ReadFailure& e) {
        OpenFailed(profile.readFailed.text.empty() ? profile.openFailed : profile.readFailed, e.what());
    } catch (const FileError& e) {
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
    if (profile.clearAfterFailedOpen) Clear();
}

void ModuleFrame::OpenMigrationFile(const std::string& path) {
    // Read into a grid of its own: a file that cannot be read changes nothing.
    MigrationRead read = [&] {
        BusyCursor busy(ui);
        try {
            if (profile.refusesOtherModules) RefuseOtherModules(path, profile.headerType);
            return ReadMigrationFile(path);
        } catch (const FileError& e) {
            throw ReadFailure(e.what());
        }
    }();
    if (read.rows.RowCount() == 0) throw ReadFailure("O arquivo " + path + " está vazio.");
    if (!read.notice.empty()) ui.ShowMessage(read.notice);
    const OpenedFile opened{path, read.widestRecord};
    BeforeTableLoad(opened);

    BusyCursor busy(ui);
    CurrentFileName = FileNameOf(path);
    LbArquivo.Set(CurrentFileName);
    // Another file: nothing of the last one to undo (nor a copy of it kept for that).
    History.Reset();
    LoadMigrationTable(Table, std::move(read));
    TableAdjusting = true;
    try {
        UpgradeTable(opened);
    } catch (...) {
        TableAdjusting = false;
        throw;
    }
    TableAdjusting = false;
    if (profile.openSetsMigrationFolder) MigrationFolder = FolderOf(path);
    LoadFoundRecords();
    AfterTableLoaded();
}

void ModuleFrame::LoadFoundRecords() {
    FoundLabel.Set("");
    FoundMemo.Clear();
    if (profile.foundRecordsFile == FoundRecordsFile::None) return;
    FoundRecordsFileName = FoundRecordsNameFor(CurrentFileName);
    if (profile.foundRecordsFile != FoundRecordsFile::NamedAndLoaded) return;
    const std::string path = WithTrailingDelimiter(ErrorsFolder) + FoundRecordsFileName;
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
    CurrentFileName = profile.savedNameIsFullPath ? *path : FileNameOf(*path);
    LbArquivo.Set(FileNameOf(*path));
    MigrationSaved = true;
    History.MarkSaved();
    MigrationFolder = FolderOf(*path);
    AfterSave();
    const std::string_view question = profile.questions.foundMemoUnsaved;
    if (!FoundMemoSaved && !question.empty() && ui.CenteredMessage(question, kAviso, Buttons::YesNo) == Answer::Yes)
        SaveFoundRecords();
    return true;
}

void ModuleFrame::Clear() {
    const ModuleQuestions& questions = profile.questions;
    if (!questions.clearAll.empty() && ui.CenteredMessage(questions.clearAll, kAviso, Buttons::YesNo) != Answer::Yes)
        return;
    const Answer answer = MigrationSaved && FoundMemoSaved
                              ? Answer::No
                              : ui.CenteredMessage(questions.unsavedBeforeClear, kAviso, Buttons::YesNo);
    if (answer == Answer::Yes) {
        Save();
    } else if (answer == Answer::No) {
        MigrationSaved = true;
        FoundMemoSaved = true;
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
    }
    RefreshSummary();
}

// ---------------------------------------------------------------- found-records memo

bool ModuleFrame::SaveFoundRecords() {
    if (FoundMemo.LineCount() <= 1) return false;
    const auto path = ui.SaveFile(
        {std::string(profile.saveTitle), std::string(profile.saveMask), ErrorsFolder, FoundRecordsFileName});
    if (!path) return false;
    ErrorsFolder = FolderOf(*path);
    try {
        WriteLinesAtomically(*path, FoundMemo.Lines());
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return false;
    }
    FoundMemoSaved = true;
    FoundRecordsFileName = *path;
    FoundLabel.Set(*path);
    return true;
}

bool ModuleFrame::SettleFoundRecords() {
    const std::string_view question = profile.questions.foundMemoUnsaved;
    if (FoundMemoSaved || FoundMemo.Empty() || question.empty()) return true;
    switch (ui.CenteredMessage(question, kAviso, Buttons::YesNo)) {
        case Answer::Yes: return SaveFoundRecords();
        case Answer::No: return true;
        default: return false;
    }
}

void ModuleFrame::PasteFoundRecords() { FoundMemo.SetText(NormalizeLineEnds(ui.ClipboardText())); }

void ModuleFrame::Undo() {
    if (History.Undo()) AfterUndoRedo();
}

void ModuleFrame::Redo() {
    if (History.Redo()) AfterUndoRedo();
}

void ModuleFrame::AfterUndoRedo() {
    UpdateCounts();
    RefreshSummary();
    SelectCell(Table.Col(), Table.Row());
}

void ModuleFrame::RepairFoundMemo() {
    NormalizeMemoLineEnds(FoundMemo);
    FoundMemo.RequestScrollToEnd();
}

}  // namespace quiralto
