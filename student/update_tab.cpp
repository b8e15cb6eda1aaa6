#include "student/update_tab.h"

#include <algorithm>
#include <utility>

#include "common/file_io.h"
#include "common/form/grid_index.h"
#include "common/form/long_run.h"
#include "common/form/module_frame.h"
#include "common/form/row_edit.h"
#include "common/grid_text.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

constexpr std::string_view kUpdated = "Atualizado";
constexpr std::string_view kUnchanged = "Sem Alteração";
constexpr std::string_view kNotFound = "Não Localizado";

void SetTitles(StringGrid& list) {
    list.SetRowCells(0, std::vector<std::string>{"RA/CPF", "Valor do campo", "Resultado"});
}

// A graduated student has completed the whole workload of the course.
void MarkGraduated(RowEdit& record) {
    record.Set(57, record.Get(56));
    record.Set(9, "1");
}

// A listed student: the row of its record 41 and, for an RA, the record 42
// that holds the RA.
struct Located {
    int student = 0;
    int matched = 0;  // the record 42 of the RA; 0 for a CPF
};

// The students of the RecordTable by the keys of a group list, indexed once
// per run.
//   By CPF: every record 41 whose field 4, trimmed, is the key; the student
//   updated is the last of them, as a walk over the table would leave it.
//   By RA: the first record 42 whose field 2 is the key, and its record 41.
// Only records 41 count as students: a key that happens to be part of a
// course code or of another CPF must not send a value into someone else's record.
class StudentIndex {
public:
    StudentIndex(const StringGrid& table, bool byCpf)
        : table_(table), byCpf_(byCpf), keys_(table, byCpf ? 4 : 2, 1, /*trimmed=*/byCpf) {}

    // The students found, in table order.
    std::vector<Located> Find(std::string_view key) const {
        std::vector<Located> students;
        for (int row : keys_.Rows(key)) {
            if (byCpf_) {
                if (table_.CellIs(1, row, "41")) students.push_back({row, 0});
                continue;
            }
            if (!table_.CellIs(1, row, "42")) continue;
            // The record 41 stands right above the record 42, or above the first
            // record 42 of an internal transfer.
            for (int up = row - 1; up >= std::max(1, row - 2); --up) {
                if (table_.CellIs(1, up, "41")) {
                    students.push_back({up, row});
                    break;
                }
            }
            break;
        }
        return students;
    }

private:
    const StringGrid& table_;
    bool byCpf_;
    ColumnIndex keys_;  // CPFs (field 4) trimmed, or RAs (field 2) as written
};

bool IsLinkOf(const StringGrid& table, int row, int student) {
    return row > student && row <= student + 2 && row < table.RowCount() && table.CellIs(1, row, "42");
}

// The record of a located student that a group update writes into: the
// record 41, or the student's record 42 of the course. An RA names its own
// record 42 (when both records of an internal transfer hold it, the one that
// is not the transfer); a CPF names the student, whose course is the second
// record 42 after an internal transfer. 0 when the block has no such record 42.
int TargetRow(const StringGrid& table, const Located& found, RecordKind kind) {
    if (kind == RecordKind::Personal) return found.student;
    if (found.matched > 0) {
        const int next = found.matched + 1;
        const bool sameRaAfterTransfer = table.CellIs(7, found.matched, "5") && IsLinkOf(table, next, found.student) &&
                                         table.Cell(2, next) == table.Cell(2, found.matched);
        return sameRaAfterTransfer ? next : found.matched;
    }
    int row = found.student + 1;
    if (table.CellIs(7, row, "5")) ++row;
    return IsLinkOf(table, row, found.student) ? row : 0;
}

}  // namespace

std::optional<int> FieldNumberOf(std::string_view choice) { return ParseInt32(Trim(choice.substr(0, 3))); }

void ApplyCourseSideRules(RowEdit& record, int field, std::string_view value) {
    switch (field) {
        case 49:
        case 51:
        case 53:
        case 55:  // a grant: research, extension, monitoring, internship
            if (value != "1") return;
            record.Set(47, "1");
            for (int activity : {48, 50, 52, 54})
                if (record.Get(activity).empty()) record.Set(activity, "0");
            record.Set(field - 1, "1");
            record.Set(field, "1");
            return;
        case 26:  // mobility in the country
            record.Set(27, "");
            record.Set(25, "1");
            record.Set(24, "1");
            return;
        case 27:  // international mobility
            record.Set(26, "");
            record.Set(25, "2");
            record.Set(24, "1");
            return;
        case 7:
            if (value == "6") MarkGraduated(record);
            return;
        default: return;
    }
}

void CleanPastedKeys(StringGrid& list) {
    const int first = list.FixedRows();
    if (list.RowCount() <= first) return;
    if (Contains(list.Cell(ColKey, first), "[")) {
        for (int r = first; r < list.RowCount(); ++r)
            list.SetCell(ColKey, r, TextBetween(list.Cell(ColKey, r), '[', ']'));
    }
    list.SortRows(first, [&list](int a, int b) { return Trim(list.Cell(ColKey, a)) < Trim(list.Cell(ColKey, b)); });
    std::vector<char> remove(static_cast<std::size_t>(list.RowCount()), 0);
    for (int r = first; r < list.RowCount(); ++r) {
        const std::string_view key = Trim(list.Cell(ColKey, r));
        remove[static_cast<std::size_t>(r)] = key.empty() || (r > first && key == Trim(list.Cell(ColKey, r - 1)));
    }
    list.DeleteRowsWhere(remove);
}

UpdateTab::UpdateTab(ModuleFrame& frame, StudentLookup& lookup, const int& censusYear)
    : SGCorrigir(3, 1, 0, 1), frame_(frame), lookup_(lookup), year_(censusYear) {
    SetTitles(SGCorrigir);
    SGCorrigir.SetColWidths({130, 130, 130});
    CBDadosPessoais.Subscribe([this] { CBDadosPessoaisChange(); });
    CBCampoCurso.Subscribe([this] { CBCampoCursoChange(); });
    LoadAreaTable();
}

// ---------------------------------------------------------------- every record of a type

void UpdateTab::BtAtualizarClick() {
    UiPort& ui = frame_.ui;
    if (ui.CenteredMessage("Deseja atualizar estes dados?", kAviso, Buttons::YesNo) != Answer::Yes) return;
    StringGrid& table = frame_.Table;
    int count = 0;
    std::string workload;  // RAs of the students whose completed workload reaches the course's
    const auto field = ParseInt32(Trim(EdCampo.Get()));
    if (!field || *field < 1 || *field >= table.ColCount()) {
        ui.ShowMessage("Verifique se o arquivo foi corretamente carregado!");
    } else {
        const std::string type = EdRegistro.Get();
        const std::string value = TrimCopy(EdValor.Get());
        const std::string current = TrimCopy(EdAtual.Get());
        // Field 7 is the situation only in a record 42 (in a record 41 it is the race).
        const bool graduating = *field == 7 && value == "6" && type == "42";
        const bool workloadField = *field == 56 || *field == 57;
        BusyCursor busy(ui);
        GridUpdate update(table);
        ProgressLabel progress(LBA, table.RowCount() - 1);
        for (int r = 1; r < table.RowCount(); ++r) {
            progress.Show(r);
            ui.ProcessEvents();
            const std::string_view cell = table.Cell(*field, r);
            if (cell == value || !table.CellIs(1, r, type)) continue;
            if (current.empty() || cell == current) {
                RowEdit record(table, r);
                record.Set(*field, value);
                if (graduating) MarkGraduated(record);
                record.Commit();
                ++count;
            }
            if (workloadField && IntOr(table.Cell(57, r)) >= IntOr(table.Cell(56, r)))
                workload.append(table.Cell(2, r)).append("\r");
        }
    }
    // Situations and course codes are counted per course too.
    if (count > 0) {
        frame_.RefreshSummary();
        frame_.UpdateCounts();
    }
    ui.CenteredMessage("Concluído. Número de atualizações: " + std::to_string(count), "Aviso", Buttons::Ok);
    if (!workload.empty())
        ui.CenteredMessage("Alunos com CH cumprida maoior que a do curso: \r" + workload, kAlerta, Buttons::Ok);
}

// ---------------------------------------------------------------- a list of students

void UpdateTab::CBDadosPessoaisChange() { BtAtualizarPessoaisEnabled.Set(CBDadosPessoais.Get() >= 0); }

void UpdateTab::CBCampoCursoChange() { BtAtualizarCursoEnabled.Set(CBCampoCurso.Get() >= 0); }

void UpdateTab::BtAtualizarPessoaisClick() { UpdateChosenField(CBDadosPessoaisText, RecordKind::Personal); }

void UpdateTab::BtAtualizarCursoClick() { UpdateChosenField(CBCampoCursoText, RecordKind::Course); }

void UpdateTab::UpdateChosenField(const TextProperty& choice, RecordKind kind) {
    const auto field = FieldNumberOf(choice.Get());
    if (!field) {
        frame_.ui.ShowMessage("Escolha na lista o campo a atualizar.");
        return;
    }
    if (frame_.ui.CenteredMessage("Atualizar o campo: " + choice.Get() + "?", kAviso, Buttons::YesNo) != Answer::Yes)
        return;
    const bool keysAreCpf = NormalizeGroupList();
    GroupUpdate(*field, kind, keysAreCpf);
}

bool UpdateTab::NormalizeGroupList() {
    StringGrid& list = SGCorrigir;
    std::vector<char> remove(static_cast<std::size_t>(list.RowCount()), 0);
    for (int r = list.RowCount() - 1; r >= list.FixedRows(); --r) {
        if (list.Cell(ColValue, r).empty()) list.SetCell(ColValue, r, "1");
        const std::string key = ReplaceAll(ReplaceAll(list.Cell(ColKey, r), ".", ""), "-", "");
        list.SetCell(ColKey, r, key);
        remove[static_cast<std::size_t>(r)] = Trim(key).empty();
    }
    list.DeleteRowsWhere(remove);
    return list.RowCount() > list.FixedRows() && IsValidCpf(list.Cell(ColKey, list.FixedRows()));
}

void UpdateTab::GroupUpdate(int field, RecordKind kind, bool keysAreCpf) {
    UiPort& ui = frame_.ui;
    StringGrid& list = SGCorrigir;
    StringGrid& table = frame_.Table;
    const int first = list.FixedRows();
    for (int r = first; r < list.RowCount(); ++r) {
        if (Trim(list.Cell(ColKey, r)).empty() || Trim(list.Cell(ColValue, r)).empty()) {
            ui.CenteredMessage("Preencha os campos RA e Valor!", kAviso, Buttons::Ok);
            return;
        }
    }
    if (ui.CenteredMessage("Confirma que deseja modificar este campo de todos os alunos listados?", kAviso,
                           Buttons::YesNo) != Answer::Yes)
        return;

    int updated = 0;
    int notFound = 0;
    std::string notFoundList;
    int lastStudent = 0;
    {
        BusyCursor busy(ui);
        DisabledPanel disabled(Panel11Enabled);
        // Whatever happens, the summary shows what the table now holds.
        struct Refresh {
            ModuleFrame& frame;
            ~Refresh() { frame.RefreshSummary(); }
        } refresh{frame_};

        const StudentIndex students(table, keysAreCpf);
        // "Extrair" would take the student out of the table it is updated in:
        // during a group update it only locates.
        const bool copyFound = lookup_.RGO.Get() == OpCopy;
        // A table narrower than the fields written holds no student to update.
        const bool fieldsFit = table.ColCount() > std::max(field, kind == RecordKind::Course ? 57 : 0);
        ProgressLabel progress(LB2, list.RowCount() - first);
        for (int r = first; r < list.RowCount(); ++r) {
            ui.ProcessEvents();
            const std::string key = TrimCopy(list.Cell(ColKey, r));
            std::string value = TrimCopy(list.Cell(ColValue, r));
            if (value.empty()) value = "1";
            const std::string lookupKey =
                keysAreCpf ? TrimCopy(RemoveAll(key, '|')) : UpperCase(Trim(RemoveAll(key, '|')));
            const std::vector<Located> found = fieldsFit ? students.Find(lookupKey) : std::vector<Located>{};
            if (copyFound) {
                for (const Located& each : found) {
                    lookup_.CurrentStudentRow = each.student;
                    lookup_.CopyStudentBlock(frame_.FoundMemo);
                }
            }
            const int student = found.empty() ? 0 : found.back().student;
            const int target = student > 0 ? TargetRow(table, found.back(), kind) : 0;
            if (student > 0) lastStudent = student;
            progress.Show(r - first + 1);

            if (target == 0) {
                list.SetCell(ColOutcome, r, kNotFound);
                ++notFound;
                notFoundList += key + "\r\n";
                continue;
            }
            if (Trim(table.Cell(field, target)) == value) {
                list.SetCell(ColOutcome, r, kUnchanged);
                continue;
            }
            list.SetCell(ColOutcome, r, kUpdated);
            LB3.Set("Casos Atualizados: " + std::to_string(++updated));
            RowEdit record(table, target);
            record.Set(field, value);
            if (kind == RecordKind::Course) ApplyCourseSideRules(record, field, value);
            record.Commit();
            lookup_.CurrentStudentRow = student;
            lookup_.CopyStudentBlock(frame_.FoundMemo);
        }
    }
    if (updated > 0) frame_.UpdateCounts();
    // The main grid is left on the last student located.
    if (lastStudent > 0) {
        lookup_.ShowFind(lastStudent);
        lookup_.CurrentStudentRow = lastStudent;
    }
    if (updated > 0) {
        ui.ShowMessage("Concluído! Veja na outra abra os registros atualizados.");
        frame_.PageIndex.Set(TabBusca);
    } else {
        ui.ShowMessage("Nenhum registro foi corrigido! Certifique o arquivo de migração carregado!");
    }
    if (notFound > 0) {
        ui.ShowMessage("Número de RA(s) não localizado(s):\r" + std::to_string(notFound) + "\r" +
                       "Disponíveis no Clipboard");
        ui.SetClipboardText(notFoundList);
    }
}

void UpdateTab::BtFromClipboardClick() {
    {
        BusyCursor busy(frame_.ui);
        DisabledPanel disabled(Panel11Enabled);
        SGCorrigir.SetColCount(3);
        SGCorrigir.SetRowCount(1);
        SetTitles(SGCorrigir);
        PasteTabText(SGCorrigir, frame_.ui.ClipboardText(), ColKey, /*titleRow=*/true, frame_.ui);
    }
    CleanPastedKeys(SGCorrigir);
}

void UpdateTab::Button14Click() {
    const auto path = frame_.ui.OpenFile({"", "Dados|*.csv", frame_.ModuleFolder, ""});
    if (!path) return;
    StringGrid loaded;
    try {
        LoadCsvIntoGrid(loaded, *path, ',', /*titleRow=*/true);
    } catch (const FileError& e) {
        frame_.ui.ShowMessage(e.what());
        return;
    }
    // A list without students would only take the place of the one on show.
    if (loaded.RowCount() <= loaded.FixedRows()) {
        frame_.ui.ShowMessage("O arquivo " + *path +
                              " não tem nenhum aluno: a primeira linha traz os títulos e "
                              "cada linha seguinte, um aluno.");
        return;
    }
    loaded.SetColWidthsLike(SGCorrigir);
    SGCorrigir.SwapContents(loaded);
    // The outcome goes into the third column whatever the file held.
    if (SGCorrigir.ColCount() < 3) SGCorrigir.SetColCount(3);
    if (SGCorrigir.Cell(ColOutcome, 0).empty()) SGCorrigir.SetCell(ColOutcome, 0, "Resultado");
}

void UpdateTab::Button4Click() {
    GridUpdate update(SGCorrigir);
    for (int r = SGCorrigir.FixedRows(); r < SGCorrigir.RowCount(); ++r) {
        SGCorrigir.SetCell(ColValue, r, "");
        SGCorrigir.SetCell(ColOutcome, r, "");
    }
}

void UpdateTab::SGCorrigirTitleClick(int col) { sort_.Click(SGCorrigir, col, CompareIgnoreCase); }

// ---------------------------------------------------------------- area-of-entry courses

void UpdateTab::LoadAreaTable() {
    const std::string path =
        WithTrailingDelimiter(frame_.platform.CommonSuiteFolder()) + std::string(kAreaTableFileName);
    try {
        Areas = ReadAreaTable(path);
    } catch (const FileError& e) {
        LbAreas.Set(e.what());
        return;
    }
    if (Areas.ignoredLines > 0) {
        LbAreas.Set("A tabela de áreas de ingresso " + path + " tem " + std::to_string(Areas.ignoredLines) +
                    " linha(s) sem o nome do botão, os cursos de origem, o curso de destino ou a carga horária;"
                    " elas foram ignoradas.");
    }
}

void UpdateTab::BtABIClick(const AreaEntry& entry) {
    StringGrid& table = frame_.Table;
    const std::string entryCode = "01" + std::to_string(year_);
    const auto isSource = [&entry](std::string_view code) {
        return std::find(entry.sourceCodes.begin(), entry.sourceCodes.end(), code) != entry.sourceCodes.end();
    };
    std::string moved;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, "42") || !isSource(table.Cell(4, r))) continue;
        if (table.CellIs(22, r, "1") || !table.CellIs(13, r, entryCode)) continue;
        if (IntOr(table.Cell(57, r)) >= entry.workloadThreshold) continue;
        RowEdit record(table, r);
        record.Set(4, entry.targetCode);
        record.Set(11, "");
        record.Set(10, "");
        record.Commit();
        moved.append(table.Cell(2, r)).append("\r\n");
    }
    if (moved.empty()) return;
    frame_.ui.ShowMessage(moved);
    frame_.ui.SetClipboardText(moved);
    // The students changed course: the counts follow.
    frame_.RefreshSummary();
    frame_.UpdateCounts();
}

void UpdateTab::Button17Click() {
    StringGrid& table = frame_.Table;
    const auto isTarget = [this](std::string_view code) {
        return std::any_of(Areas.entries.begin(), Areas.entries.end(),
                           [code](const AreaEntry& e) { return e.targetCode == code; });
    };
    bool changed = false;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, "42") || !isTarget(table.Cell(4, r))) continue;
        RowEdit record(table, r);
        record.Set(11, "");
        record.Set(10, "");
        changed = record.Commit() || changed;
    }
    if (!changed) return;
    frame_.RefreshSummary();
}

}  // namespace quiralto::student
