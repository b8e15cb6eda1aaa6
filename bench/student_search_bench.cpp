// The student searches of Pelmora on a big file: single searches of a
// student near the end, batch searches of many CPFs or RAs and the course
// extraction, each through its handler on a form loaded as opening does.
//   student_search_bench FILE [KEYS]
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bench/bench_common.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "student/student_form.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

using namespace quiralto;
using namespace quiralto::student;

namespace {

// Every `step`-th student from `first` on, up to `count` of them: the rows of their records 41.
std::vector<int> SpreadStudents(const StringGrid& table, int count, int first, int step) {
    // Counts students, not rows: with `first` 2 and `step` 6 it takes students 2, 8, 14 and so on,
    // counting from 0. `step` must not be 0. The list is shorter than `count` when the table runs
    // out.
    std::vector<int> rows;
    int seen = 0;
    for (int r = 1; r < table.RowCount() && static_cast<int>(rows.size()) < count; ++r) {
        if (!table.CellIs(1, r, "41")) continue;
        if (seen >= first && (seen - first) % step == 0) rows.push_back(r);
        ++seen;
    }
    return rows;
}

// The stopwatch spans the whole lambda, so filling the search fields is counted together with the
// click.
template <typename F> void Time(const char* name, F&& operation) {
    bench::Stopwatch watch;
    operation();
    bench::Report(name, watch.Seconds());
}

}  // namespace

// The searches that only locate run before the extractions, which take rows out of the table; the
// keys for all of them are collected beforehand.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "uso: student_search_bench ARQUIVO [CHAVES]\n");
        return 1;
    }
    const int keys = argc == 3 ? std::stoi(argv[2]) : 10000;
    const std::string data = QUIRALTO_DATA_SOURCE_DIR;
    testing::TempFolder home;
    FixedFolders folders{home.File("Documentos"), data, home.File("local"), home.File("bin")};
    testing::ScriptedUi ui;
    StudentForm form(ui, folders);
    form.Shared.InstitutionCode = "1234";
    form.ErrorsFolder = home.File("Erros");
    LoadLayoutTable(form.detail.sgParte1, data + "/LeiauteParte1_Al2024.csv");
    LoadLayoutTable(form.detail.SgParte2, data + "/LeiauteParte2_Al2024.csv");

    StringGrid& table = form.sgAlunoAtual;
    {
        MigrationRead read = ReadMigrationFile(argv[1]);
        // Has to be asked before `read` is moved into the loader on the next line.
        const bool previous = IsPreviousStudentLayout(read.widestRecord);
        LoadMigrationTable(table, std::move(read));
        if (previous) AdjustPreviousLayout(table, false);
        SetStudentColumnWidths(table);
        form.CurrentFileName = FileNameOf(argv[1]);
        form.MarkOpened();
    }
    // The last student whose name no other student has: the name search walks the whole table.
    std::unordered_map<std::string_view, int> names;
    // The keys are views of the names in the table's cells, which avoids copying every name; they
    // are dropped before anything changes the table.
    for (int r = 1; r < table.RowCount(); ++r)
        if (table.CellIs(1, r, "41")) ++names[table.Cell(3, r)];
    // Walks back from the end to a record 41 whose name was counted once. The loop stops at row 1
    // without testing it.
    int last = table.RowCount() - 1;
    while (last > 1 && !(table.CellIs(1, last, "41") && names[table.Cell(3, last)] == 1)) --last;
    names.clear();
    // The row after the student must exist, since the RA and the course are read from it. A table
    // with only its header gives `last` 0 and also ends here.
    if (last < 1 || last + 1 >= table.RowCount()) {
        std::fprintf(stderr, "arquivo sem alunos\n");
        return 1;
    }
    // Kept as strings of their own, because the course is still needed after the batch extractions
    // have changed the table.
    const std::string cpf = table.CellText(4, last), name = table.CellText(3, last), ra = table.CellText(2, last + 1),
                      course = table.CellText(4, last + 1);
    SearchTab& search = form.search;
    BatchSearchTab& batch = form.batch;
    int students = 0;
    for (int r = 1; r < table.RowCount(); ++r) students += table.CellIs(1, r, "41");
    // With 90,000 students and 10,000 keys the step is 3: the sets below start at students 0, 3
    // and 6 and each advances by 9, so they never meet. Below 30,000 students the step stays 1 and
    // each set has fewer than 10,000 keys.
    const int step = std::max(1, students / (3 * keys));

    Time("busca_cpf", [&] {
        search.EditCpf.Set(cpf);
        search.BtPesquisarClick();
    });
    Time("busca_ra", [&] {
        search.EditRA.Set(ra);
        search.BtPesquisarRAClick();
    });
    Time("busca_nome", [&] {
        search.EditNome.Set(name);
        search.BtPesquisarNomeClick();
    });

    // Three disjoint sets of students: the CPFs searched, the CPFs extracted and the RAs extracted.
    std::vector<std::string> cpfs, extractCpfs, ras;
    for (int r : SpreadStudents(table, keys, 0, 3 * step)) cpfs.push_back(table.CellText(4, r));
    for (int r : SpreadStudents(table, keys, step, 3 * step)) extractCpfs.push_back(table.CellText(4, r));
    // The RA is in the row after the record 41, hence r + 1.
    for (int r : SpreadStudents(table, keys, 2 * step, 3 * step)) ras.push_back(table.CellText(2, r + 1));

    Time("lote_cpf_buscar", [&] {
        batch.RGO.Set(OpLocate);
        batch.MmBucaLote.SetLines(cpfs);
        batch.BtPesquisarCPFClick();
    });
    Time("lote_cpf_extrair", [&] {
        batch.RGO.Set(OpExtract);
        batch.MmBucaLote.SetLines(extractCpfs);
        // Answers the question the extraction asks; the locating batch above queues none.
        ui.answers.push_back(Answer::Yes);
        batch.BtPesquisarCPFClick();
    });
    Time("lote_ra_extrair", [&] {
        batch.RGO.Set(OpExtract);
        batch.MmBucaLote.SetLines(ras);
        ui.answers.push_back(Answer::Yes);
        batch.BtPesquisarRA2Click();
    });
    // Taken after both batch extractions, so the difference printed at the end counts only the
    // rows that the course extraction removed.
    const int before = table.RowCount();
    Time("curso_extrair", [&] {
        search.RGO2.Set(OpExtract);
        search.EditCurso.Set(course);
        ui.answers.push_back(Answer::Yes);
        search.BtPesquisarCursoClick();
    });
    for (const std::string& text : ui.Texts())
        if (text.starts_with("Concluído") || text.starts_with("Total")) std::fprintf(stderr, "%s\n", DialogText(text).c_str());
    std::fprintf(stderr, "%d linhas no memo de encontrados; %d linhas do curso %s extraídas\n",
                 search.MmExtracao.LineCount(), before - table.RowCount(), course.c_str());
    return 0;
}
