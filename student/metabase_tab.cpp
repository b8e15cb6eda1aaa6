/*
 * Loads the export into SGMetaBase, answers look-ups on it and carries its situations, workloads
 * and races over to frame_.Table. The path is load, Depurar, then the update runs: Depurar leaves
 * the situation code in column 2 and the race code just before "RACA", where those runs read them,
 * and PAtualizar tells whether that has happened. The e-MEC check needs no cleaned export; it
 * compares both grids and writes only to errorReport_. A missing column or an unusable year
 * travels as InputError up to Reporting, which shows it.
 */
#include "student/metabase_tab.h"

#include <unordered_set>

#include "common/file_io.h"
#include "common/form/grid_index.h"
#include "common/form/long_run.h"
#include "common/form/module_frame.h"
#include "common/form/row_edit.h"
#include "common/grid_text.h"
#include "common/text_utils.h"
#include "student/area_table.h"
#include "student/metabase_codes.h"
#include "student/metabase_report.h"
#include "student/next_census.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

constexpr std::string_view kSavedName = "MetaBaseAtualizado.csv";

// Runs a step; data it cannot work with is reported and the step ends.
template <typename Step> void Reporting(UiPort& ui, Step step) {
    // Only InputError is caught; other exceptions pass on to the caller. What the step changed
    // before the throw stays changed, so steps check their columns first.
    try {
        step();
    } catch (const InputError& e) {
        ui.ShowMessage(e.what());
    }
}

}  // namespace

// The arguments are kept as references and must outlive the tab. This also means that a census
// year changed by its owner is seen here at once.
MetabaseTab::MetabaseTab(ModuleFrame& frame, StudentLookup& lookup, const int& censusYear, const AreaTable& areas,
                         MemoModel& errorReport)
    : frame_(frame), lookup_(lookup), year_(censusYear), areas_(areas), errorReport_(errorReport) {
    // Wide enough for the export's column titles.
    SGMetaBase.SetDefaultColWidth(110);
    SGMetaBase.SetColWidth(0, 110);
    // The handler holds this, so the tab must stay at its address; its copy operations are
    // deleted.
    EditRA1.Subscribe([this] { EditRA1Change(); });
}

// ---------------------------------------------------------------- columns and look-ups

int MetabaseTab::MetaColumn(std::string_view title) const { return student::MetaColumn(SGMetaBase, title); }

// The result follows the order of the titles, so callers pick columns by position.
std::vector<int> MetabaseTab::RequireColumns(std::initializer_list<std::string_view> titles) const {
    std::vector<int> columns;
    for (std::string_view title : titles) {
        const int column = MetaColumn(title);
        if (column < 0)
            throw InputError("Esta tabela do Metabase não contém a coluna " + std::string(title) + ".");
        columns.push_back(column);
    }
    return columns;
}

// The message names the row by column 0, which the officer reads as the RA.
int MetabaseTab::YearOf(int row, int yearColumn) const {
    const std::string_view text = Trim(SGMetaBase.Cell(yearColumn, row));
    if (const auto year = ParseInt32(text)) return *year;
    throw InputError("Ano de ingresso \"" + std::string(text) + "\" não é um número. Corrigir!\rEx. RA: " +
                     SGMetaBase.CellText(0, row));
}

// Needs the rows of one key together, oldest first. With year_ 2024 and entries of 2021, 2023 and
// 2025, it starts at 2021 and stops at 2023. The year of the starting row is not tested, and a
// negative row comes back unchanged. YearOf runs only after the keys matched, so a bad year of
// another student does not throw here.
int MetabaseTab::LatestFrom(int row, int keyColumn, int yearColumn) const {
    if (row < 0) return row;
    const std::string_view key = Trim(SGMetaBase.Cell(keyColumn, row));
    while (row + 1 < SGMetaBase.RowCount() && Trim(SGMetaBase.Cell(keyColumn, row + 1)) == key &&
           YearOf(row + 1, yearColumn) <= year_)
        ++row;
    return row;
}

int MetabaseTab::FindMetaRow(std::string_view key, bool byCpf, bool select) {
    const int column = MetaColumn(byCpf ? "NU_CPF_ALUNO" : "CD_ALUNO");
    // A missing column looks the same to the caller as a key that was not found.
    if (column < 0) return -1;
    for (int r = 1; r < SGMetaBase.RowCount(); ++r) {
        // Only the cell is trimmed, so the caller must pass a key without surrounding blanks.
        if (Trim(SGMetaBase.Cell(column, r)) != key) continue;
        if (select) SGMetaBase.SetRow(r);
        return r;
    }
    return -1;
}

int MetabaseTab::LatestMetaRow(std::string_view key, bool byCpf, bool select) {
    const int keyColumn = MetaColumn(byCpf ? "NU_CPF_ALUNO" : "CD_ALUNO");
    const int yearColumn = RequireColumns({"DT_ANO_INGRES"})[0];
    // keyColumn may be -1 here: FindMetaRow then gives -1 too, and LatestFrom returns before it
    // reads the column. The search does not select, so the current row moves once, to the final
    // entry.
    const int row = LatestFrom(FindMetaRow(key, byCpf, false), keyColumn, yearColumn);
    if (select && row > 0) SGMetaBase.SetRow(row);
    return row;
}

void MetabaseTab::ShowRowCount() {
    // Row 0 holds the titles and is not counted.
    GBMB.Set(std::string(kMetabaseCaption) + "   -  # registros: " + ToString(SGMetaBase.RowCount() - 1));
}

// ---------------------------------------------------------------- load, save, query

void MetabaseTab::Button2Click() {
    const auto path = frame_.ui.OpenFile({"", "Dados|*.csv", frame_.platform.ProgramFolder(), "SitacaoAtual2024.CSV"});
    if (!path) return;
    {
        DisabledPanel panel(PanelEnabled);
        BusyCursor busy(frame_.ui);
        try {
            LoadCsvIntoGrid(SGMetaBase, *path, ',', /*titleRow=*/true);
        } catch (const FileError&) {
            frame_.ui.ShowMessage("Não foi possível abrir SitacaoAtual.CSV");
            return;
        }
    }
    // Reached only after a successful load. The new rows have not been through Depurar, so the
    // updates are locked again; a failed or cancelled load returns earlier and leaves this flag
    // alone.
    PAtualizar.Set(false);
    ShowRowCount();
}

// Beside the program, as the officer expects; an installed program's folder
// is not writable, and then the module's folder takes the file.
void MetabaseTab::Button16Click() {
    try {
        SaveGridAsCsv(SGMetaBase, WithTrailingDelimiter(frame_.platform.ProgramFolder()) + std::string(kSavedName));
        frame_.ui.ShowMessage("Salvo no diretório do executável :'\\MetaBaseAtualizado.csv");
        return;
    } catch (const FileError&) {
    }
    const std::string path = WithTrailingDelimiter(frame_.ModuleFolder) + std::string(kSavedName);
    try {
        SaveGridAsCsv(SGMetaBase, path);
        frame_.ui.ShowMessage("Salvo em: " + path);
    } catch (const FileError& e) {
        frame_.ui.ShowMessage(e.what());
    }
}

void MetabaseTab::EditRA1Change() {
    const std::string& text = EditRA1.Get();
    // Set runs this handler again, as it changes EditRA1. The second pass finds no full stop,
    // which ends the recursion: "12.345" becomes "12345" and stays.
    if (text.find('.') != std::string::npos) EditRA1.Set(RemoveAll(text, '.'));
}

void MetabaseTab::Button5Click() {
    Reporting(frame_.ui, [&] {
        const int situation = RequireColumns({"ST_ALUNO"})[0];
        const std::string key = TrimCopy(EditRA1.Get());
        // The length decides: 11 characters are searched as a CPF, 8 as an RA. Without a CPF
        // column every key is taken as an RA.
        const bool byCpf = key.size() > 10 && MetaColumn("NU_CPF_ALUNO") >= 0;
        // Asked for here because LatestMetaRow would treat the missing column as a student not
        // found.
        if (!byCpf) RequireColumns({"CD_ALUNO"});
        const int row = LatestMetaRow(key, byCpf, /*select=*/true);
        // The situation text stands one column to the right of "ST_ALUNO". When no row is found
        // the previous answer is cleared.
        EdResult.Set(row > 0 ? SGMetaBase.CellText(situation + 1, row) : std::string());
    });
}

// ---------------------------------------------------------------- e-MEC codes

void MetabaseTab::btCodigoeMECClick() {
    const int emec = MetaColumn("CD_CURSO_MEC");
    if (emec < 0) {
        frame_.ui.ShowMessage("Esta tabela do Metabase não contém a coluna com código e-MEC");
        return;
    }
    Reporting(frame_.ui, [&] {
        const std::vector<int> columns = RequireColumns({"CD_ALUNO", "DT_ANO_INGRES"});
        // The area-of-entry courses are never reported as wrong.
        const std::vector<std::string> specialList = SpecialCourseCodes(areas_);
        // Holds views into specialList, which must therefore stay alive and unchanged.
        const std::unordered_set<std::string_view> special(specialList.begin(), specialList.end());
        const StringGrid& table = frame_.Table;
        std::vector<std::string> wrong;
        {
            BusyCursor busy(frame_.ui);
            // Built once for the whole loop, which changes neither grid.
            const ColumnIndex byRa(SGMetaBase, columns[0], 1, /*trimmed=*/true);
            for (int r = 1; r < table.RowCount(); ++r) {
                // Only course records (42) are compared, and those with situation "5", an internal
                // transfer, are passed over.
                if (!table.CellIs(1, r, "42") || table.CellIs(7, r, "5")) continue;
                const std::string_view ra = table.Cell(2, r);
                // The index gives the student's first entry; LatestFrom moves on to the current
                // one, whose course code is the one to compare.
                const int row = LatestFrom(byRa.First(ra), columns[0], columns[1]);
                if (row < 0) continue;
                const std::string_view code = Trim(SGMetaBase.Cell(emec, row));
                // A blank code in the export is no evidence of an error and is not listed.
                if (!code.empty() && !special.contains(code) && code != Trim(table.Cell(4, r)))
                    wrong.emplace_back(ra);
            }
        }
        // A bad year throws out of the loop above, so the memo receives the complete list or
        // nothing.
        errorReport_.AppendLines(wrong);
        std::string message = "Concluído! ";
        if (!wrong.empty())
            message += "\r\rTotal de alunos com código eMEC errados: " + std::to_string(wrong.size()) + "\r" +
                       "Lista de RAs na aba \"Erros\"";
        frame_.ui.CenteredMessage(message, kAviso, Buttons::Ok);
    });
}

// ---------------------------------------------------------------- updates of the RecordTable

void MetabaseTab::BtSitClick() {
    // UpdateSituations processes window events while it loops, so the panel is disabled for the
    // whole run to keep a second click from starting another.
    DisabledPanel panel(PAtualizar);
    Reporting(frame_.ui, [&] { UpdateSituations(); });
}

// Walks the export rows with the chosen situation, finds the student in frame_.Table by CPF and
// updates the pair of records 41 and 42. Rows are written as the loop goes, so only the column
// check at the top can stop the run before the table is touched.
void MetabaseTab::UpdateSituations() {
    const std::vector<int> columns = RequireColumns({"NU_CPF_ALUNO", "DT_ANO_INGRES"});
    const int cpfColumn = columns[0];
    const int yearColumn = columns[1];
    const int workloadColumn = MetaColumn("CH_CUMPRIDA");
    const int raceColumn = MetaColumn("RACA");
    StringGrid& table = frame_.Table;
    MemoModel& memo = frame_.FoundMemo;
    // Item 3, "4-Desvinculado do curso", gives "4". Item 0 is the caption and gives "1", a code
    // SituationCode does not return, so no row of a cleaned export matches it.
    const std::string target = ToString(CBSit.Get() + 1);

    // Repeated runs share the memo, so the header is added only once.
    if (!memo.Contains(frame_.HeaderLine())) {
        memo.Append(frame_.HeaderLine());
    }
    std::string updatedList;
    std::string entryYearList;
    int updated = 0;
    int notFound = 0;
    {
        BusyCursor busy(frame_.ui);
        // Field 4 of the table does not change here: one index serves every export row.
        const Field4Index byCpf(table);
        const int rows = SGMetaBase.RowCount();
        ProgressLabel progress(LBM, rows - 1, [&updated] { return " - Casos: " + ToString(updated); });
        for (int d = 1; d < rows; ++d) {
            frame_.ui.ProcessEvents();
            progress.Show(d);
            if (!SGMetaBase.CellIs(2, d, target)) continue;
            // As FindStudentByCpf: the last row whose field 4 holds the CPF. Only
            // a record 41 with its record 42 is a student whose fields may be written.
            const std::string cpf = TrimCopy(RemoveAll(SGMetaBase.Cell(cpfColumn, d), '|'));
            const std::vector<int> finds = byCpf.RowsContaining(cpf);
            // 0 can stand for "not found" because row 0 is not a student.
            const int student = finds.empty() ? 0 : finds.back();
            int course = student + 1;
            // With the student in row 10 and an internal transfer in row 11, row 12 is taken as
            // the current course; the next line checks that it is a record 42.
            if (student > 0 && table.CellIs(7, course, "5")) ++course;
            if (student == 0 || !table.CellIs(1, student, "41") || !table.CellIs(1, course, "42")) {
                ++notFound;
                continue;
            }
            // CopyStudentBlock takes only the memo, so the student is passed through this member.
            lookup_.CurrentStudentRow = student;
            if (table.CellIs(7, course, target) && !RBSobrescrever.Get()) continue;
            // A year of entry missing from field 13 means that the export speaks of another entry,
            // so the student is listed instead of changed. Target "4" is written regardless.
            if (!ContainsKey(table.Cell(13, course), Trim(SGMetaBase.Cell(yearColumn, d))) && target != "4") {
                entryYearList.append(table.Cell(2, course)).append("\r\n");
                continue;
            }
            // Equal fields, two blanks included, leave the record as it is, even with
            // RBSobrescrever on. This is also the state that target "6" writes below.
            if (table.Cell(57, course) == table.Cell(56, course)) continue;

            RowEdit courseEdit(table, course);
            const std::optional<std::string> workload =
                workloadColumn >= 0 ? IntegerPartText(SGMetaBase.Cell(workloadColumn, d)) : std::nullopt;
            // The workload only grows: with 1200 in field 57, "1350.5" writes 1350 and "900"
            // changes nothing. A text that is not a number is passed over.
            if (workload && IntOr(*workload) > IntOr(courseEdit.Get(57))) courseEdit.Set(57, *workload);
            // For "5" the situation in the file is kept, but the workload and race steps still
            // apply.
            if (target != "5") courseEdit.Set(7, target);
            if (target == "6") {
                // Comes after the workload step, so a graduate ends with field 56 whatever the
                // export says.
                courseEdit.Set(57, courseEdit.Get(56));
                courseEdit.Set(9, "1");
            }
            // Must come before CopyStudentBlock, so that the memo shows the new values.
            courseEdit.Commit();
            // Field 7 is the race on a record 41 and the situation on a record 42. Only an
            // undeclared race, "0", is filled in.
            if (raceColumn >= 0 && table.CellIs(7, student, "0"))
                table.SetCell(7, student, RaceCode(SGMetaBase.Cell(raceColumn, d)));
            updatedList.append(SGMetaBase.Cell(0, d)).append("\r\n");
            lookup_.CopyStudentBlock(memo);
            ++updated;
        }
        // Show runs before a row is handled, so a last row that was updated would be missing from
        // the label's count.
        if (rows > 1) progress.Refresh(rows - 1);
    }
    frame_.ui.SetClipboardText("Alunos atualizados: \r" + updatedList);
    std::string message = "Concluído!\rCasos atualizados: " + ToString(updated);
    if (notFound > 0) message += "\rCasos do Metabase não encontrados arquivo de migração: " + ToString(notFound);
    frame_.ui.CenteredMessage(message, kAviso, Buttons::Ok);
    frame_.RefreshSummary();
    if (updated > 0) frame_.UpdateCounts();
    if (entryYearList.empty()) return;
    // Takes the place of the list of updated students in the clipboard.
    frame_.ui.SetClipboardText(entryYearList);
    frame_.ui.ShowMessage(
        "Alunos com ano de ingresso desatualizado no Censo. Possivelmente casos de Trans. Interna: \r" + entryYearList);
}

void MetabaseTab::Button18Click() {
    DisabledPanel panel(PAtualizar);
    Reporting(frame_.ui, [&] { UpdateRaces(); });
}

void MetabaseTab::UpdateRaces() {
    const std::vector<int> columns = RequireColumns({"CD_ALUNO", "RACA"});
    // Depurar refuses an export with "RACA" in column 0 and writes the code here, so the index is
    // valid and the cell holds a code once PAtualizar is on.
    const int raceCodeColumn = columns[1] - 1;
    StringGrid& table = frame_.Table;
    int updated = 0;
    {
        BusyCursor busy(frame_.ui);
        const ColumnIndex byRa(SGMetaBase, columns[0], 1, /*trimmed=*/true);
        // Stops one row early because the loop reads the RA from row r + 1.
        for (int r = 1; r + 1 < table.RowCount(); ++r) {
            if (!table.CellIs(1, r, "41") || !table.CellIs(7, r, "0")) continue;
            // The export's last row of the RA of the student's first record 42.
            const int row = byRa.Last(table.Cell(2, r + 1));
            if (row < 0) continue;
            const std::string code = SGMetaBase.CellText(raceCodeColumn, row);
            // An undeclared race in the export adds nothing, so the student is neither changed nor
            // counted.
            if (code.empty() || code == "0") continue;
            table.SetCell(7, r, code);
            lookup_.CurrentStudentRow = r;
            lookup_.CopyStudentBlock(frame_.FoundMemo);
            ++updated;
        }
    }
    if (updated > 0) {
        frame_.RefreshSummary();
    }
    frame_.ui.CenteredMessage("Concluído!\rCasos atualizados: " + ToString(updated), kAviso, Buttons::Ok);
}

void MetabaseTab::BtDesatualizarClick() {
    // An answer other than Yes leaves the table untouched.
    if (frame_.ui.CenteredMessage("Confirme que deseja modificar o arquivo de migração.\rIrá zerar vários campos",
                                  kAviso, Buttons::YesNo) != Answer::Yes)
        return;
    Reporting(frame_.ui, [&] {
        {
            BusyCursor busy(frame_.ui);
            ClearForNextCensus(frame_.Table);
        }
        // The summary and counts are renewed only after the table has been cleared.
        frame_.RefreshSummary();
        frame_.UpdateCounts();
    });
}

// ---------------------------------------------------------------- the database's own faults

void MetabaseTab::Button9Click() {
    const int course = MetaColumn("NM_CURSO");
    if (course >= 0) {
        // One flag per grid row. The loop starts at 1, so the flag of the title row stays 0 and
        // the titles survive.
        std::vector<char> drop(static_cast<std::size_t>(SGMetaBase.RowCount()), 0);
        for (int r = 1; r < SGMetaBase.RowCount(); ++r)
            drop[static_cast<std::size_t>(r)] = Contains(SGMetaBase.Cell(course, r), "NAO REGULAR");
        // The rows leave the loaded export itself, so a later save lacks them too. Without
        // "NM_CURSO" nothing is removed and the report covers every row.
        SGMetaBase.DeleteRowsWhere(drop);
        ShowRowCount();
    }
    const DatabaseReport report = BuildDatabaseReport(SGMetaBase);
    frame_.ui.ShowMessage("Total de casos encontrados e copiados para o clipboard: " + ToString(report.total));
    frame_.ui.SetClipboardText(report.text);
}

}  // namespace quiralto::student
