// What undo costs on a big file as Pelmora holds it. Each operation runs
// once as before (no history) and once as the window runs it, one step of
// the history; then the step is undone, redone and undone again. Last,
// twenty operations in a row show how many steps the history keeps within
// its memory (on stderr).
//   student_undo_bench FILE [OPERATION...]
// With operation names only those are timed, and the day is left out.
// Names: OPERATION (no history), OPERATION_passo (as a step), OPERATION_desfazer, OPERATION_refazer.
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "bench/bench_common.h"
#include "bench/student_bench.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "student/student_form.h"
#include "tests/support/scripted_ui.h"

using namespace quiralto;
using namespace quiralto::student;

namespace {

struct TimedOperation {
    const char* name;
    const char* caption;  // the button's, as the window names the step
    std::function<void(StudentForm&)> run;
};

// Each time another student's name.
void EditCell(StudentForm& f) {
    static int edits = 0;
    ++edits;
    f.detail.sgAlunoAtualEdited(5, f.sgAlunoAtual.RowCount() / (edits + 1), "NOME ALTERADO " + std::to_string(edits));
}

void FieldUpdate(StudentForm& f) {
    f.update.EdRegistro.Set("42");
    f.update.EdCampo.Set("9");
    f.update.EdValor.Set("1");
    f.update.BtAtualizarClick();
}

const TimedOperation kOperations[] = {
    {"edit_cell", "edição da célula", EditCell},
    {"sort_course", "Código do Curso", [](StudentForm& f) { f.sort.MenuItem2Click(); }},
    {"fix_licentiate", "Corrigir Licenc.", [](StudentForm& f) { f.cleaning.BtClipboardCursosClick(); }},
    {"delete_duplicates", "Excluir Duplic.", [](StudentForm& f) { f.cleaning.BtExcluirDupClick(); }},
    {"extract_unlinked", "Excluir Desvinc.", [](StudentForm& f) { f.cleaning.BtExcluriDesvincClick(); }},
    {"recent", "Recentes", [](StudentForm& f) { f.cleaning.Button15Click(); }},
    {"field_update_all", "Atualizar", FieldUpdate},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: student_undo_bench ARQUIVO [OPERAÇÃO...]\n");
        return 1;
    }
    const std::string data = QUIRALTO_DATA_SOURCE_DIR;
    testing::ScriptedUi ui;
    const FixedFolders folders("/tmp", data, "/tmp", "/tmp");
    StudentForm form(ui, folders);
    bench::PrepareStudentForm(form, data);
    // The file as opened: no history, an empty found-records memo.
    const auto reload = [&] {
        form.History.Reset();
        if (!LoadMigrationTable(form.sgAlunoAtual, argv[1])) {
            std::fprintf(stderr, "não foi possível abrir %s\n", argv[1]);
            std::exit(1);
        }
        form.CurrentFileName = "alunos.txt";
        form.FoundMemo.Clear();
        form.MarkOpened();
        form.History.Reset();
        ui.Clear();
    };
    reload();
    bench::ListTheFilesCourses(form.courses.SGCursosEMEC, form.sgAlunoAtual, 3);
    // Every question is answered Yes.
    const auto seconds = [&ui](const std::function<void()>& operation) {
        ui.answers = {Answer::Yes, Answer::Yes};
        bench::Stopwatch watch;
        operation();
        return watch.Seconds();
    };
    const auto time = [&](const std::string& name, const std::function<void()>& operation) {
        bench::Report(name, seconds(operation));
    };

    const std::set<std::string> only(argv + 2, argv + argc);
    for (const TimedOperation& op : kOperations) {
        const std::string name = op.name;
        if (!only.empty() && !only.contains(name)) continue;
        const auto plain = [&] { return seconds([&] { op.run(form); }); };
        const auto step = [&] {
            return seconds([&] {
                form.History.Begin(op.caption);
                op.run(form);
                form.History.End();
            });
        };
        // Each twice, in both orders, each on the file as opened: what runs
        // second in a process finds its memory in another state.
        reload();
        const double plainFirst = plain();
        reload();
        const double stepSecond = step();
        std::fprintf(stderr, "# %s: o passo guarda %.1f MB\n", op.name,
                     static_cast<double>(form.sgAlunoAtual.HistoryBytes()) / 1048576.0);
        time(name + "_desfazer", [&] { form.Undo(); });
        time(name + "_refazer", [&] { form.Redo(); });
        reload();
        const double stepFirst = step();
        reload();
        const double plainSecond = plain();
        bench::Report(name, (plainFirst + plainSecond) / 2);
        bench::Report(name + "_passo", (stepFirst + stepSecond) / 2);
    }

    if (!only.empty()) return 0;

    // Twenty operations of an officer's day: mostly cell edits, a few sorts and cleanings.
    reload();
    const double tableMb = static_cast<double>(form.sgAlunoAtual.TableBytes()) / 1048576.0;
    const TimedOperation& edit = kOperations[0];
    const TimedOperation* const day[] = {
        &edit,           &edit,           &kOperations[1], &edit, &edit,           &kOperations[2], &edit,
        &edit,           &kOperations[3], &edit,           &edit, &kOperations[4], &edit,           &edit,
        &kOperations[5], &edit,           &kOperations[1], &edit, &edit,           &edit,
    };
    time("twenty_steps", [&] {
        for (const TimedOperation* op : day) {
            ui.answers = {Answer::Yes, Answer::Yes};
            form.History.Begin(op->caption);
            op->run(form);
            form.History.End();
        }
    });
    std::fprintf(stderr, "# histórico: %d passos de %zu operações (%s), %.0f MB; a tabela: %.0f MB\n",
                 form.History.UndoSteps(), std::size(day),
                 form.History.Note.Get().empty() ? "nenhum descartado" : "os mais antigos descartados",
                 static_cast<double>(form.sgAlunoAtual.HistoryBytes()) / 1048576.0, tableMb);
    time("undo_twenty", [&] {
        while (form.History.CanUndo.Get()) form.Undo();
    });
    return form.History.UndoSteps() == 0 ? 0 : 1;
}
