// Tirvesk on a big teacher file: opening (current and previous layout) and
// saving, the searches of "Busca", the batch searches of "Busca Est." and the
// lists of "Exercício", each through its handler on a form loaded as the
// officer opens the file.
//   teacher_bench FILE [LEGACY_FILE] [KEYS]
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_common.h"
#include "common/layout_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "teacher/teacher_form.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

using namespace quiralto;
using namespace quiralto::teacher;
using quiralto::bench::Time;

namespace {

// Every `step`-th teacher from `first` on, up to `count` of them: the rows of their records 31.
std::vector<int> SpreadTeachers(const StringGrid& table, int count, int first, int step) {
    std::vector<int> rows;
    int seen = 0;
    for (int r = 1; r < table.RowCount() && static_cast<int>(rows.size()) < count; ++r) {
        if (!IsTeacherRow(table, r)) continue;
        if (seen >= first && (seen - first) % step == 0) rows.push_back(r);
        ++seen;
    }
    return rows;
}

struct Bench {
    testing::TempFolder home;
    FixedFolders folders{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin")};
    testing::ScriptedUi ui;
    TeacherForm form{ui, folders};

    Bench() {
        form.Shared.InstitutionCode = "1234";
        LoadLayoutTable(form.sgParte1, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Doc.csv");
        LoadLayoutTable(form.SgParte2, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte2_Doc.csv");
        form.ErrorsFolder = home.File("Erros");
        form.MigrationFolder = home.Path();
        form.MarkOpened();
    }
    void Open(const std::string& path) {
        ui.openFiles.push_back(path);
        form.BtLerCursosClick();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "uso: teacher_bench ARQUIVO [ARQUIVO_LEIAUTE_ANTERIOR] [CHAVES]\n");
        return 1;
    }
    const int keys = argc == 4 ? std::stoi(argv[3]) : 10000;
    Bench b;
    TeacherForm& form = b.form;
    StringGrid& table = form.Table;

    if (argc >= 3) {
        Time("load_legacy", [&] { b.Open(argv[2]); });
        if (table.ColCount() != 39) return 1;
    }
    Time("load", [&] { b.Open(argv[1]); });
    if (table.RowCount() < 3) {
        std::fprintf(stderr, "arquivo sem docentes: %s\n", b.ui.LastText().c_str());
        return 1;
    }
    Time("save", [&] {
        b.ui.saveFiles.push_back(b.home.File("saida.txt"));
        form.BtSalvarCursoClick();
    });

    // The last teacher: the searches walk the whole table.
    int last = table.RowCount() - 1;
    while (last > 1 && !IsTeacherRow(table, last)) --last;
    const std::string cpf = table.CellText(FieldCpf, last), name = table.CellText(FieldName, last),
                      course = table.CellText(kLinkCourseField, last + 1);
    SearchTab& search = form.search;
    Time("busca_cpf", [&] {
        search.EditCpf.Set(cpf);
        search.BtPesquisarCPFClick();
    });
    Time("busca_nome", [&] {
        form.lookup.ResetSearch();
        search.EditNome.Set(name);
        search.BtPesquisarNomeClick();
    });
    Time("busca_curso", [&] {
        form.lookup.ResetSearch();
        search.EditCurso.Set("ZZZ-" + course);  // a code no teacher has: the whole table
        search.BtPesquisarCursoClick();
    });

    ExerciseTab& exercise = form.exercise;
    Time("filtro_exercicio", [&] {
        exercise.CBEnsino.Set(false);
        exercise.CBProjetos.Set(false);
        exercise.BtCompararClick();
    });
    Time("filtro_nao_exercicio", [&] {
        exercise.CB24.Set(1);
        exercise.BtCompararClick();
    });
    Time("dados_inconsistentes", [&] { exercise.Button7Click(); });

    // Two disjoint sets of teachers: the names copied and the CPFs extracted.
    int teachers = 0;
    for (int r = 1; r < table.RowCount(); ++r) teachers += IsTeacherRow(table, r);
    const int step = std::max(1, teachers / (2 * keys));
    std::vector<std::string> names, cpfs;
    for (int r : SpreadTeachers(table, keys, 0, 2 * step)) names.push_back(table.CellText(FieldName, r));
    for (int r : SpreadTeachers(table, keys, step, 2 * step)) cpfs.push_back(table.CellText(FieldCpf, r));
    BatchSearchTab& batch = form.batch;
    Time("lote_nome", [&] {
        batch.MmCPF2.SetLines(names);
        batch.BtPesquisarNome2Click();
    });
    form.FoundMemo.Clear();  // the names copied are not kept: the next run asks nothing
    const int before = table.RowCount();
    Time("lote_cpf_excluir", [&] {
        batch.MmCPF2.SetLines(cpfs);
        batch.cbExluir.Set(true);
        b.ui.answers.push_back(Answer::Yes);
        batch.BtPesquisarCPF2Click();
    });
    std::fprintf(stderr, "%zu nomes, %zu CPFs; %d linhas excluídas; %d linhas no memo; %s\n", names.size(),
                 cpfs.size(), before - table.RowCount(), form.FoundMemo.LineCount(),
                 exercise.LbFiltro.Get().c_str());
    return 0;
}
