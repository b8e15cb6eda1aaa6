#include "student/cleaning.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "common/emec_course_list.h"
#include "common/form/grid_index.h"
#include "common/form/module_frame.h"
#include "common/form/record_blocks.h"
#include "common/form/row_edit.h"
#include "common/text_utils.h"
#include "student/block_sort.h"
#include "student/student_lookup.h"

namespace quiralto::student {

namespace {

constexpr std::size_t kComparedPrefix = 100;

// A row as the text image of "Excluir Duplic." holds it: every cell of the
// row joined by tabs, a cell holding a tab or a double quote enclosed in
// double quotes with its inner quotes doubled.
void TextImageLine(const StringGrid& grid, int row, std::vector<std::string_view>& cells, std::string& out) {
    out.clear();
    grid.RowCells(row, cells);
    const std::size_t stored = std::min(cells.size(), static_cast<std::size_t>(grid.ColCount()));
    for (std::size_t c = 0; c < stored; ++c) {
        if (c > 0) out.push_back('\t');
        const std::string_view cell = cells[c];
        if (std::none_of(cell.begin(), cell.end(), [](char ch) { return ch == '\t' || ch == '"'; })) {
            out.append(cell);
            continue;
        }
        out.push_back('"');
        for (char ch : cell) {
            if (ch == '"') out.push_back('"');
            out.push_back(ch);
        }
        out.push_back('"');
    }
    // A tab before each empty cell after the stored ones.
    const int emptyCells = grid.ColCount() - std::max<int>(static_cast<int>(stored), 1);
    out.append(static_cast<std::size_t>(std::max(emptyCells, 0)), '\t');
}

void MarkRows(std::vector<char>& drop, int first, int end) {
    for (int r = first; r < end; ++r) drop[static_cast<std::size_t>(r)] = 1;
}

}  // namespace

void Cleaning::TableChanged() { frame_.RefreshSummary(); }

// ---------------------------------------------------------------- "Corrigir Licenc."

std::string Cleaning::CourseDegree(std::string_view code) const {
    if (code.empty()) return {};
    const StringGrid& courses = frame_.EmecCourses;
    const int row = FindEmecRow(courses, code);
    return row < 0 ? std::string() : UpperCase(courses.Cell(1, row));
}

void Cleaning::BtClipboardCursosClick() {
    StringGrid& grid = frame_.Table;
    BusyCursor busy(frame_.ui);
    // A file names a few hundred courses: each is looked up once.
    std::unordered_map<std::string, bool> licentiateByCode;
    bool changed = false;
    GridUpdate update(grid);
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!grid.CellIs(1, r, "42")) continue;
        const std::string code(grid.Cell(4, r));
        auto known = licentiateByCode.find(code);
        if (known == licentiateByCode.end())
            known = licentiateByCode.emplace(code, CourseDegree(code) == "LICENCIATURA").first;
        RowEdit edit(grid, r);
        for (int field : {10, 11}) {
            if (!known->second) edit.Set(field, "");
            else if (edit.Get(field).empty()) edit.Set(field, "0");
        }
        changed = edit.Commit() || changed;
    }
    if (changed) TableChanged();
}

// ---------------------------------------------------------------- "Excluir Linha"

void Cleaning::BtExcluirLinhaClick() {
    StringGrid& grid = frame_.Table;
    if (frame_.ui.CenteredMessage("Excluir a linha selecionada?", kAviso, Buttons::YesNo) == Answer::Yes) {
        const int row = grid.Row();
        // The title row is never a record.
        if (row >= 1 && row < grid.RowCount()) {
            grid.DeleteRow(row);
            TableChanged();
        }
    }
    frame_.UpdateCounts();
}

// ---------------------------------------------------------------- "Excluir Duplic."

// A row equal to the one above it (both trimmed), or whose first hundred
// characters stand anywhere in the one above (the same record with fewer
// trailing fields), is a duplicate. Each row is compared with the row above
// it as the table was before any deletion.
int Cleaning::DeleteAdjacentDuplicates() {
    StringGrid& grid = frame_.Table;
    if (grid.RowCount() < 3) return 0;
    std::vector<char> drop(static_cast<std::size_t>(grid.RowCount()), 0);
    std::vector<std::string_view> cells;
    std::string above;
    std::string line;
    TextImageLine(grid, 1, cells, above);
    int count = 0;
    for (int r = 2; r < grid.RowCount(); ++r) {
        TextImageLine(grid, r, cells, line);
        const std::string_view prefix = std::string_view(line).substr(0, kComparedPrefix);
        if (Trim(line) == Trim(above) || ContainsKey(above, prefix)) {
            drop[static_cast<std::size_t>(r)] = 1;
            ++count;
        }
        std::swap(above, line);
    }
    if (count > 0) grid.DeleteRowsWhere(drop);
    return count;
}

// A block right after a block of the same CPF is the same student again.
// Students without a CPF are never taken for one another.
int Cleaning::DeleteRepeatedBlocks() {
    StringGrid& grid = frame_.Table;
    const std::vector<RecordBlock> blocks = FindRecordBlocks(grid, kStudentBlocks);
    std::vector<char> drop(static_cast<std::size_t>(grid.RowCount()), 0);
    int count = 0;
    for (std::size_t k = 1; k < blocks.size(); ++k) {
        const RecordBlock& before = blocks[k - 1];
        const RecordBlock& block = blocks[k];
        if (before.end != block.first) continue;
        const std::string_view cpf = Trim(grid.Cell(4, block.first));
        if (cpf.empty() || cpf != Trim(grid.Cell(4, before.first))) continue;
        MarkRows(drop, block.first, block.end);
        count += block.end - block.first;
    }
    if (count > 0) grid.DeleteRowsWhere(drop);
    return count;
}

// Every student looked up again by its CPF with the operation of the
// "Busca Est." tab, as FindStudentByCpf would, student after student.
bool Cleaning::LookUpEveryStudentByCpf(int operation) {
    if (!lookup_.TableLoaded()) return false;
    const StringGrid& grid = frame_.Table;
    const Field4Index byCpf(grid);
    std::string editCpf;
    int lastFind = 0;
    {
        StudentLookup::Run run(lookup_);
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (lookup_.Extracted(r) || !grid.CellIs(1, r, "41")) continue;
            editCpf = TrimCopy(RemoveAll(grid.Cell(4, r), '|'));
            lookup_.CurrentStudentRow = 0;
            for (int find : byCpf.RowsContaining(editCpf)) {
                if (lookup_.Extracted(find)) continue;  // taken out with an earlier find
                lookup_.CurrentStudentRow = find;
                lastFind = find;
                lookup_.Apply(operation);
                if (operation == OpExtract) editCpf.clear();
            }
        }
    }
    lookup_.EditCpf.Set(editCpf);
    if (operation != OpExtract && lastFind > 0) lookup_.ShowFind(lastFind);
    return operation == OpExtract && lastFind > 0;
}

void Cleaning::BtExcluirDupClick() {
    int duplicates = 0;
    const auto report = [&] {
        if (duplicates > 0) frame_.ui.ShowMessage("Número de casos duplicados: " + ToString(duplicates));
    };
    // Taking every student out of the table deserves the question the batch
    // search asks; it comes before the work, not in the middle of it.
    const int operation = lookup_.RGO.Get();
    const bool lookUp = operation != OpExtract || ConfirmExtraction(frame_.ui);
    try {
        BusyCursor busy(frame_.ui);
        duplicates = DeleteAdjacentDuplicates();
        const int repeated = DeleteRepeatedBlocks();
        if (duplicates + repeated > 0) TableChanged();
        // Counted again after a run that did, the unknown courses would be reported twice.
        if (!(lookUp && LookUpEveryStudentByCpf(operation))) {
            frame_.UpdateCounts();
            frame_.RefreshSummary();
        }
    } catch (...) {
        report();
        throw;
    }
    report();
}

// ---------------------------------------------------------------- "Excluir Erros"

void Cleaning::BtExcluirErrosClick() {
    StringGrid& grid = frame_.Table;
    std::vector<char> drop(static_cast<std::size_t>(grid.RowCount()), 0);
    int count = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!ContainsIgnoreCase(grid.Cell(1, r), "ERRO")) continue;
        drop[static_cast<std::size_t>(r)] = 1;
        ++count;
    }
    if (count > 0) {
        grid.DeleteRowsWhere(drop);
        TableChanged();
        frame_.ui.ShowMessage("Linhas com Erro: " + ToString(count));
    }
    frame_.UpdateCounts();
}

// ---------------------------------------------------------------- "Excluir Desvinc."

// From the last row up, so the found-records memo lists the students from
// the end of the file.
void Cleaning::BtExcluriDesvincClick() {
    StringGrid& grid = frame_.Table;
    int count = 0;
    {
        BusyCursor busy(frame_.ui);
        const std::vector<int> studentOf = MainRowOfEachRow(grid, kStudentBlocks.main);
        StudentLookup::Run run(lookup_);
        for (int r = grid.RowCount() - 1; r >= 1; --r) {
            if (lookup_.Extracted(r) || !grid.CellIs(1, r, "42") || !grid.CellIs(7, r, "4")) continue;
            const int student = studentOf[static_cast<std::size_t>(r)];
            if (student == 0 || lookup_.Extracted(student)) continue;
            lookup_.CurrentStudentRow = student;
            lookup_.ExtractStudent();
            ++count;
        }
    }
    // A run that extracted students refreshed the counts at its end already:
    // counting again would repeat the message about courses not in the list.
    if (count > 0) frame_.ui.ShowMessage("Alunos desvinculados: " + ToString(count));
    else frame_.UpdateCounts();
}

// ---------------------------------------------------------------- "Recentes"

// Blocks sorted from the most recent entry to the oldest; then a block that
// shares an RA with a block kept above it goes. Records 42 outside any block
// and empty RAs take no part.
void Cleaning::Button15Click() {
    StringGrid& grid = frame_.Table;
    try {
        BusyCursor busy(frame_.ui);
        SortStudentBlocks(grid, "42", 13, /*numeric=*/true, /*ascending=*/false, KeyForm::YearFirst);
        // The sort moved the rows, not their bytes: laid out again in the new
        // order, the walks below read memory in sequence.
        grid.Compact();
        // An RA stands for the first row that holds it; a flag on that row tells it is kept.
        const ColumnIndex byRa(grid, 2, 1, /*trimmed=*/false);
        std::vector<char> kept(static_cast<std::size_t>(grid.RowCount()), 0);
        const auto raRow = [&](int r) { return grid.Cell(2, r).empty() ? -1 : byRa.First(grid.Cell(2, r)); };
        std::vector<char> drop(static_cast<std::size_t>(grid.RowCount()), 0);
        bool any = false;
        for (const RecordBlock& block : FindRecordBlocks(grid, kStudentBlocks)) {
            bool repeated = false;
            for (int r = block.first + 1; r < block.end && !repeated; ++r) {
                const int ra = raRow(r);
                repeated = ra >= 0 && kept[static_cast<std::size_t>(ra)];
            }
            if (repeated) {
                MarkRows(drop, block.first, block.end);
                any = true;
                continue;
            }
            for (int r = block.first + 1; r < block.end; ++r)
                if (const int ra = raRow(r); ra >= 0) kept[static_cast<std::size_t>(ra)] = 1;
        }
        if (any) {
            grid.DeleteRowsWhere(drop);
            TableChanged();
        }
    } catch (...) {
        frame_.UpdateCounts();
        throw;
    }
    frame_.UpdateCounts();
}

// ---------------------------------------------------------------- listings

template <typename Test> int Cleaning::CopyStudentsWhere(Test test) {
    const StringGrid& grid = frame_.Table;
    int student = 0;
    int count = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.CellIs(1, r, "41")) student = r;
        if (!grid.CellIs(1, r, "42") || !test(r)) continue;
        ++count;
        lookup_.CurrentStudentRow = student;
        lookup_.CopyStudentBlock(frame_.FoundMemo);
    }
    return count;
}

void Cleaning::Button6Click() {
    const StringGrid& grid = frame_.Table;
    {
        BusyCursor busy(frame_.ui);
        CopyStudentsWhere([&](int r) { return grid.CellIs(55, r, "1"); });
    }
    frame_.RefreshSummary();
    frame_.UpdateCounts();
}

void Cleaning::BtAlunosAtualizadosClick() {
    const StringGrid& grid = frame_.Table;
    int count = 0;
    {
        BusyCursor busy(frame_.ui);
        count = CopyStudentsWhere([&](int r) { return grid.CellIs(7, r, "-1"); });
    }
    if (count == 0) {
        frame_.ui.ShowMessage("Concluído sem encontrar registro!");
        return;
    }
    frame_.ui.ShowMessage("Número de registros encontrados: " + ToString(count));
    frame_.PageIndex.Set(TabBusca);
}

}  // namespace quiralto::student
