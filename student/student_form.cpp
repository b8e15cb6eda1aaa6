#include "student/student_form.h"

#include <ctime>

#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/institution.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/text_utils.h"

namespace quiralto::student {

namespace {

constexpr std::string_view kIncompatibleFile = "Arquivo imcompatível!";
constexpr std::string_view kPreviousLayout =
    "Este arquivo não corresponde ao leiaulte do CENSO 2024!\rSerá feito um ajuste automático!";
constexpr std::string_view kUnsavedBeforeOpen = "Tem dados de migração não salvos, deseja salvar?";
constexpr std::string_view kUnsavedBeforeClose = "Deseja salvar os dados atuais antes de sair?";
constexpr std::string_view kUnsavedBeforeClear = "Tem dados não salvos, deseja salvar?";
constexpr std::string_view kClearAll = "Deseja apagar todos os dados!";
constexpr std::string_view kFoundRecordsUnsaved = "Tem dados de erros não salvos, deseja salvar?";
constexpr std::string_view kBadYear = "Ano letivo incompatível!";

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// INEP's report of a file is kept under a name holding "Relatorio_erros";
// a path with "erro" anywhere is taken for such a report.
bool IsErrorReportPath(const std::string& path) { return Contains(AsciiUpperCase(path), "ERRO"); }

// dados.txt gives dados_ToCorrect.txt.
std::string FoundRecordsNameFor(const std::string& fileName) {
    const std::string ext = ExtensionOf(fileName);
    const std::string stem = ext.empty() ? fileName + "_ToCorrect" : ReplaceAllIgnoreCase(fileName, ext, "_ToCorrect");
    return TrimCopy(stem) + ".txt";
}

}  // namespace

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

// ---------------------------------------------------------------- start and close

void StudentForm::FormShow() {
    CensusYear = CurrentYear() - 1;
    EdAno.Set(std::to_string(CensusYear));

    SuiteFolder = quiralto::SuiteFolder(platform);
    CommonSuiteFolder = platform.CommonSuiteFolder();
    ModuleFolder = quiralto::ModuleFolder(platform, kModuleFolderName);
    LoadSharedSettings(platform, Shared);
    AskInstitutionIdentity(Shared, ui, platform);
    Caption.Set(std::string(kCaption) + " - IES " + Shared.InstitutionCode);
    ReadModuleSettings();

    if (!detail.LoadLayouts()) {
        ui.CenteredMessage(kLayoutMissingMessage, kAviso, Buttons::Ok);
        CloseRequested.Set(true);
        return;
    }

    const std::string emecList = EmecListPath(Shared);
    if (!Shared.EmecFileName.empty() && FileExists(emecList)) {
        try {
            LoadCsvIntoGrid(courses.SGCursosEMEC, emecList, ',', /*titleRow=*/true);
        } catch (const FileError& e) {
            ui.ShowMessage(e.what());
        }
    }

    MigrationSaved = true;
    RefreshSummary();
    FoundMemoSaved = true;
    PageIndex.Set(TabDetalhes);
}

void StudentForm::ReadModuleSettings() {
    const IniFile ini(SettingsFilePath(platform));
    MigrationFolder = ini.ReadString(kSection, "Migracao", ModuleFolder + "Migracao");
    ErrorsFolder = ini.ReadString(kSection, "Erros", ModuleFolder + "Erros");
    EnsureFolder(MigrationFolder);
    EnsureFolder(ErrorsFolder);
    Position = ReadWindowPosition(ini, kSection, Position);
}

void StudentForm::WriteSettings() {
    try {
        SaveSharedSettings(platform, Shared);
        IniFile ini(SettingsFilePath(platform));
        ini.WriteString(kSection, "Erros", ErrorsFolder);
        ini.WriteString(kSection, "Migracao", MigrationFolder);
        WriteWindowPosition(ini, kSection, Position);
        ini.UpdateFile();
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
    }
}

bool StudentForm::FormClose() {
    WriteSettings();
    // Without the layouts nothing was loaded, and saving would cut every record to its type.
    if (!LayoutsLoaded() || (MigrationSaved && FoundMemoSaved)) return true;
    switch (ui.CenteredMessage(kUnsavedBeforeClose, kAviso, Buttons::YesNoCancel)) {
        case Answer::No: return true;
        case Answer::Yes: BtSalvarArqExportClick(); return false;
        default: return false;
    }
}

// ---------------------------------------------------------------- open

bool StudentForm::SettleUnsavedBeforeOpen() {
    if (MigrationSaved) return true;
    switch (ui.CenteredMessage(kUnsavedBeforeOpen, kAviso, Buttons::YesNo)) {
        case Answer::Yes:
            BtSalvarArqExportClick();
            // A cancelled or failed save leaves the table as the only copy of the changes.
            return MigrationSaved;
        case Answer::No:
            MigrationSaved = true;
            FoundMemoSaved = true;
            return true;
        default: return false;
    }
}

void StudentForm::BtLerArqExportClick() {
    if (!SettleUnsavedBeforeOpen()) return;
    batch.MmBucaLote.Clear();
    copy.Memo2.Clear();
    const auto path = ui.OpenFile({"", "Alunos|*.txt", MigrationFolder, ""});
    if (!path) return;
    errors.LbErros2.Set("");
    errors.MmErros2.Clear();
    try {
        if (IsErrorReportPath(*path)) {
            errors.LoadReport(*path, *path);
            PageIndex.Set(TabErros);
            return;
        }
        OpenMigrationFile(*path);
    } catch (const FileError& e) {
        // What was wrong, naming the file and the line where there is one.
        ui.ShowMessage(std::string(kIncompatibleFile) + "\r" + e.what());
        BtLimparClick();
    } catch (const std::exception&) {
        ui.ShowMessage(kIncompatibleFile);
        BtLimparClick();
    }
}

void StudentForm::OpenMigrationFile(const std::string& path) {
    // Read into a grid of its own: a file that cannot be read changes nothing.
    MigrationRead read = [&] {
        BusyCursor busy(ui);
        return ReadMigrationFile(path);
    }();
    if (read.rows.RowCount() == 0) throw FileError("O arquivo " + path + " está vazio.");
    if (!read.notice.empty()) ui.ShowMessage(read.notice);
    const bool previousLayout = IsPreviousStudentLayout(read.widestRecord);
    if (previousLayout) ui.CenteredMessage(kPreviousLayout, kAviso, Buttons::Ok);
    errors.AttachErrorReport(path);

    BusyCursor busy(ui);
    CurrentFileName = FileNameOf(path);
    LbArquivo.Set(CurrentFileName);
    LoadMigrationTable(sgAlunoAtual, std::move(read));
    if (previousLayout) {
        TableAdjusting = true;
        try {
            AdjustPreviousLayout(sgAlunoAtual, Shared.FederalInstitution);
        } catch (...) {
            TableAdjusting = false;
            throw;
        }
        TableAdjusting = false;
    }
    SetStudentColumnWidths(sgAlunoAtual);
    MigrationFolder = FolderOf(path);
    LoadFoundRecords();
    RefreshSummary();
    UpdateCounts();
    batch.RGO.Set(OpLocate);
    search.RGO2.Set(OpLocate);
    // Nothing of the previous table may stay on show; the grid's cursor
    // stands on the first record: show that one.
    ForgetShownStudent();
    detail.sgAlunoAtualSelectCell(sgAlunoAtual.Col(), sgAlunoAtual.Row());
}

void StudentForm::LoadFoundRecords() {
    FoundRecordsFileName = FoundRecordsNameFor(CurrentFileName);
    search.lbErros1.Set("");
    search.MmExtracao.Clear();
    const std::string path = WithTrailingDelimiter(ErrorsFolder) + FoundRecordsFileName;
    if (!FileExists(path)) return;
    search.MmExtracao.SetText(ReadFileBytes(path));
    search.lbErros1.Set(FoundRecordsFileName);
}

// ---------------------------------------------------------------- save and clear

void StudentForm::BtSalvarArqExportClick() {
    const auto path = ui.SaveFile({"Savar arquivo como", "Arquivo|*.txt", MigrationFolder, CurrentFileName});
    if (!path) return;
    try {
        BusyCursor busy(ui);
        WriteMigrationFile(*path, sgAlunoAtual, StudentWriteRules(Fields41(), Fields42()), Shared.InstitutionCode);
    } catch (const FileError& e) {
        ui.ShowMessage(e.what());
        return;
    }
    CurrentFileName = *path;
    LbArquivo.Set(FileNameOf(*path));
    MigrationSaved = true;
    RefreshSummary();
    MigrationFolder = FolderOf(*path);
    if (!FoundMemoSaved && ui.CenteredMessage(kFoundRecordsUnsaved, kAviso, Buttons::YesNo) == Answer::Yes)
        search.BtSalvarErrosClick();
}

void StudentForm::BtLimparClick() {
    if (ui.CenteredMessage(kClearAll, kAviso, Buttons::YesNo) != Answer::Yes) return;
    const Answer answer = MigrationSaved && FoundMemoSaved
                              ? Answer::No
                              : ui.CenteredMessage(kUnsavedBeforeClear, kAviso, Buttons::YesNo);
    if (answer == Answer::Yes) {
        BtSalvarArqExportClick();
    } else if (answer == Answer::No) {
        MigrationSaved = true;
        FoundMemoSaved = true;
        CurrentFileName.clear();
        LbArquivo.Set("");
        sgAlunoAtual.SetRowCount(1);
        search.MmExtracao.Clear();
        batch.MmBucaLote.Clear();
        ForgetShownStudent();
        search.lbErros1.Set("");
        LbRegistro.Set("");
    }
    RefreshSummary();
}

void StudentForm::ForgetShownStudent() {
    detail.Clear();
    LbAluno.Set("");
    lookup.CurrentStudentRow = 0;
}

// ---------------------------------------------------------------- academic year

void StudentForm::EdAnoEditingDone() {
    const std::string text = EdAno.Get();
    if (!IsInt32(Trim(text))) return;
    // The untrimmed text: a blank after the digits is refused.
    if (const auto year = ParseInt32(text)) {
        CensusYear = *year;
        return;
    }
    ui.ShowMessage(kBadYear);
    CensusYear = CurrentYear();
    EdAno.Set(std::to_string(CensusYear));
}

// ---------------------------------------------------------------- shared steps

void StudentForm::RefreshSummary() { summary.RefreshSummary(); }

void StudentForm::UpdateCounts() {
    LbRegistro.Set(RecordCountCaption(sgAlunoAtual, "41", "Alunos"));
    courses.BtContagemClick();
}

}  // namespace quiralto::student
