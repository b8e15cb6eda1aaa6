// The student operations that run after every change or over many students,
// on a big file as Pelmora holds it: the summary, the per-course counts, the
// field update of every record, the group updates of 10,000 students by RA
// and by CPF, and the record copy.
//   student_update_bench FILE
#include <cstdio>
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

constexpr int kListKeys = 10'000;

// A group list of kListKeys students spread over the file: their RAs
// (field 2 of the record 42) or their CPFs (field 4 of the record 41).
void FillGroupList(StringGrid& list, const StringGrid& table, bool cpf, const char* value) {
    list.SetRowCount(1);
    const int step = std::max(1, table.RowCount() / kListKeys);
    for (int r = 1; r < table.RowCount() && list.RowCount() <= kListKeys; r += step) {
        while (r < table.RowCount() && !table.CellIs(1, r, "41")) ++r;
        if (r + 1 >= table.RowCount()) break;
        list.AppendRow({cpf ? table.Cell(4, r) : table.Cell(2, r + 1), value});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: student_update_bench ARQUIVO\n");
        return 1;
    }
    const std::string data = QUIRALTO_DATA_SOURCE_DIR;
    testing::ScriptedUi ui;
    const FixedFolders folders("/tmp", data, "/tmp", "/tmp");
    StudentForm form(ui, folders);
    bench::PrepareStudentForm(form, data);
    if (!LoadMigrationTable(form.sgAlunoAtual, argv[1])) {
        std::fprintf(stderr, "não foi possível abrir %s\n", argv[1]);
        return 1;
    }
    form.CurrentFileName = "alunos.txt";
    const StringGrid& table = form.sgAlunoAtual;
    bench::ListTheFilesCourses(form.courses.SGCursosEMEC, table);

    // Every question is answered Yes.
    const auto time = [&ui](const char* name, const auto& operation) {
        ui.answers = {Answer::Yes};
        bench::Stopwatch watch;
        operation();
        bench::Report(name, watch.Seconds());
    };
    time("summary", [&] { form.RefreshSummary(); });
    time("course_counts", [&] { form.courses.BtContagemClick(); });

    UpdateTab& update = form.update;
    FillGroupList(update.SGCorrigir, table, false, "1");
    time("group_update_ra_10k", [&] { update.GroupUpdate(51, RecordKind::Course, update.NormalizeGroupList()); });
    FillGroupList(update.SGCorrigir, table, true, "3");
    time("group_update_cpf_10k", [&] { update.GroupUpdate(7, RecordKind::Personal, update.NormalizeGroupList()); });

    update.EdRegistro.Set("42");
    update.EdCampo.Set("9");
    update.EdValor.Set("1");
    time("field_update_all", [&] { update.BtAtualizarClick(); });

    form.copy.EdRegistro1.Set("42");
    form.copy.EdCampo1.Set("7");
    form.copy.EdAtual1.Set("6");
    time("copy_graduates", [&] { form.copy.BtCopiarClick(); });

    // The group updates found their students.
    return update.LB3.Get().empty() ? 1 : 0;
}
