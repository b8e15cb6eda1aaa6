// The cleaning buttons, the sorts, the student lists and the cross-check with
// the institution's database export, on a big file as Pelmora holds it. The
// export is made from the file itself: one row per student, an earlier entry
// for one in ten, a course code that differs for one in a hundred.
//   student_cleaning_bench FILE [OPERATION...]
// With operation names only those are timed (the Metabase steps before them still run).
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "bench/bench_common.h"
#include "bench/student_bench.h"
#include "common/file_io.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "student/student_form.h"
#include "tests/support/scripted_ui.h"

using namespace quiralto;
using namespace quiralto::student;

namespace {

// WriteExport fills this file, metabase_load opens it through the scripted file dialog, and main
// removes it at the end.
const char* const kExportPath = "/tmp/student_cleaning_bench_metabase.csv";

// Codes without a line of their own, an empty one included, come out as "Matriculado".
std::string SituationText(std::string_view code) {
    if (code == "3") return "Trancado";
    if (code == "4") return "Cancelado";
    if (code == "6") return "Formado";
    if (code == "7") return "Falecido";
    return "Matriculado";
}

std::string RaceText(std::string_view code) {
    static const char* const kTexts[] = {"Não declarada", "Branca", "Preta", "Parda", "Amarela", "Indígena"};
    // The number is the index into kTexts, so "3" gives "Parda"; a number outside 0 to 5 falls
    // back to the first text instead of reading past the array.
    const int i = IntOr(code);
    return i >= 0 && i <= 5 ? kTexts[i] : kTexts[0];
}

// The database export of the students of the table.
void WriteExport(const StringGrid& table, const std::string& path) {
    AtomicFileWriter out(path);
    // Nineteen columns; the appends in `row` must keep this order and count, with bare commas
    // standing for the columns left empty.
    out.Write("CD_ALUNO,NU_CPF_ALUNO,SIT_INEP,ST_ALUNO,DS_SITUACAO,DT_ANO_INGRES,CD_CURSO_MEC,CH_CUMPRIDA,CD_RACA,"
              "RACA,NM_CURSO,NM_CIDADE_NASC,CD_CIDADE_NASC,LT_NACIONALIDADE,NU_DOC_ESTRANGEIRO,NM_PAIS_NASC,"
              "TP_ESCOLA,DEFICIENCIA_INEP,OPCAO_COTAS_INGRESSO\r\n");
    int student = 0;
    std::string line;
    // Row 0 is the header. The bound keeps row r + 1 inside the table, since a student's course
    // data is read from the row after the record 41.
    for (int r = 1; r + 1 < table.RowCount(); ++r) {
        if (!table.CellIs(1, r, "41")) continue;
        ++student;
        // A following row whose field 7 is "5" is passed over for the one after it, if the table
        // has one: with the record 41 in row 10 and "5" in row 11, the course data comes from row
        // 12.
        const int course = table.CellIs(7, r + 1, "5") && r + 2 < table.RowCount() ? r + 2 : r + 1;
        const std::string situation(table.Cell(7, course));
        const std::string_view entry = table.Cell(13, course);
        // Six characters are read as two and then the year, so "012021" gives "2021"; an entry of
        // another length counts as 2020.
        const std::string year(entry.size() == 6 ? entry.substr(2, 4) : "2020");
        std::string emec(table.Cell(4, course));
        // One digit more makes the code differ from the table's: students 100, 200 and so on get
        // "123459" where the table holds "12345".
        if (student % 100 == 0) emec += "9";
        // Builds one line in the shared buffer, so the memory of `line` is reused from row to row.
        // The two parameters are what differs between a student's earlier entry and the current
        // one.
        const auto row = [&](const std::string& entryYear, const std::string& text) {
            line.clear();
            line.append(table.Cell(2, course)).append(",").append(table.Cell(4, r)).append(",,");
            line.append(situation == "4" ? "4" : "C").append(",").append(text).append(",").append(entryYear);
            line.append(",").append(emec).append(",").append(table.Cell(57, course)).append(".50,,");
            line.append(RaceText(table.Cell(7, r))).append(",CURSO,");
            // The remainders spread the special cases over the file: every 50th student has no
            // birth city, every 200th is foreign and every 40th has a quota. Student 200 meets all
            // three.
            line.append(student % 50 == 0 ? "" : "Recife").append(",2611606,");
            line.append(student % 200 == 0 ? "E,,ARGENTINA" : "B,,BRASIL").append(",1,,");
            line.append(student % 40 == 0 ? "Cotas Negro" : "").append("\r\n");
            out.Write(line);
        };
        // The earlier entry goes before the current one, with the same course code and a year two
        // lower: an entry in 2021 gets a row for 2019 first.
        if (student % 10 == 0) row(ToString(IntOr(year) - 2), "Trancado");
        row(year, SituationText(situation));
    }
    out.Commit();
}

// Keeps one form for the whole run and puts the student table back to the file's state between
// operations. The members are built in the order declared, so ui_, data_ and folders_ must stay
// above form_, which is constructed from them.
class Bench {
public:
    Bench(const char* file, std::set<std::string> only) : file_(file), only_(std::move(only)) {
        bench::PrepareStudentForm(form_, data_);
        Reload();
        // Needs the table that Reload has just filled. Reload does not touch this list, so it is
        // built once; every third code in sorted order is a licentiate.
        bench::ListTheFilesCourses(form_.courses.SGCursosEMEC, form_.sgAlunoAtual, 3);
    }

    StudentForm& Form() { return form_; }
    testing::ScriptedUi& Ui() { return ui_; }

    // The file as it was opened, and an empty found-records memo.
    void Reload() {
        if (!LoadMigrationTable(form_.sgAlunoAtual, file_)) {
            std::fprintf(stderr, "não foi possível abrir %s\n", file_.c_str());
            std::exit(1);
        }
        form_.CurrentFileName = "alunos.txt";
        form_.LbArquivo.Set("alunos.txt");
        form_.search.MmExtracao.Clear();
        ui_.Clear();
    }

    // `needed`: a later operation works on what this one leaves, so it runs even when not timed.
    void Time(const std::string& name, const std::function<void()>& operation, bool reloadFirst = true,
              bool needed = false) {
        // Without names on the command line, everything is timed.
        const bool timed = only_.empty() || only_.contains(name);
        if (!timed && !needed) return;
        // Reloading comes before the stopwatch starts, so opening the file is not counted in the
        // operation's time.
        if (reloadFirst) Reload();
        bench::Stopwatch watch;
        operation();
        if (timed) bench::Report(name, watch.Seconds());
    }

private:
    std::string file_;
    std::set<std::string> only_;
    std::string data_ = QUIRALTO_DATA_SOURCE_DIR;
    testing::ScriptedUi ui_;
    FixedFolders folders_{"/tmp", data_, "/tmp", "/tmp"};
    StudentForm form_{ui_, folders_};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: student_cleaning_bench ARQUIVO [OPERAÇÃO...]\n");
        return 1;
    }
    // With only FILE given, both pointers are equal and the set is empty, which selects every
    // operation.
    Bench bench(argv[1], std::set<std::string>(argv + 2, argv + argc));
    StudentForm& f = bench.Form();
    testing::ScriptedUi& ui = bench.Ui();

    // No reload here: the constructor has just loaded the file. The next sort then works on the
    // rows in the order this one leaves them.
    bench.Time("sort_course", [&] { f.sort.MenuItem2Click(); }, false);
    bench.Time("sort_entry", [&] { f.sort.MenuItem5Click(); }, false);
    bench.Time("fix_licentiate", [&] { f.cleaning.BtClipboardCursosClick(); });
    bench.Time("delete_duplicates", [&] { f.cleaning.BtExcluirDupClick(); });
    bench.Time("delete_errors", [&] { f.cleaning.BtExcluirErrosClick(); });
    bench.Time("extract_unlinked", [&] { f.cleaning.BtExcluriDesvincClick(); });
    bench.Time("recent", [&] { f.cleaning.Button15Click(); });
    bench.Time("list_field55", [&] { f.cleaning.Button6Click(); });
    bench.Time("list_out_of_date", [&] { f.cleaning.BtAlunosAtualizadosClick(); });
    bench.Time("list_cpfs", [&] {
        // The answer is set inside the operation because Time may call Reload first, and Reload
        // clears the scripted dialogs.
        ui.answers = {Answer::Yes};
        f.lists.BtJuntarCPFClick();
    });
    bench.Time("list_ras", [&] {
        ui.answers = {Answer::Yes};
        f.lists.Button12Click();
    });
    bench.Time("list_enrolled", [&] {
        ui.answers = {Answer::Yes};
        f.lists.Button10Click();
    });

    // The export must come from the file as opened, not from a table that the cleanings above have
    // changed.
    bench.Reload();
    WriteExport(f.sgAlunoAtual, kExportPath);
    MetabaseTab& m = f.metabase;
    bench.Time("metabase_load", [&] {
        ui.openFiles = {std::string(kExportPath)};
        m.Button2Click();
    }, false, true);
    // Works on what metabase_load left, so it does not reload; it is marked as needed because the
    // operations below build on its result.
    bench.Time("metabase_clean", [&] { m.BtDepurarClick(); }, false, true);
    bench.Time("metabase_emec_check", [&] { m.btCodigoeMECClick(); }, false);
    // The default reload gives the update a fresh student table, while the Metabase tab is not
    // reset by Reload.
    bench.Time("metabase_update_enrolled", [&] {
        m.CBSit.Set(1);  // "2-Cursando"
        m.RBSobrescrever.Set(true);
        m.BtSitClick();
    });
    bench.Time("metabase_update_race", [&] { m.Button18Click(); });
    bench.Time("metabase_report", [&] { m.Button9Click(); }, false);
    bench.Time("next_census", [&] {
        ui.answers = {Answer::Yes};
        m.BtDesatualizarClick();
    });
    std::remove(kExportPath);
    // Success means that the table still has a row below its header after the last operation.
    return f.sgAlunoAtual.RowCount() > 1 ? 0 : 1;
}
