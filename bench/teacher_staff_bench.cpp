// Tirvesk's tools that read the institution's staff data, on a big teacher
// file: the INEP window (loading a staff export of 200,000 rows and a list of
// 20,000 teachers, "Processar"), the CPC indicators, the race fill, the
// department association and the list updates of "Atualização", each
// through its handler.
//   teacher_staff_bench FILE [STAFF_ROWS] [LIST_ROWS]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_common.h"
#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "teacher/inep_form.h"
#include "teacher/teacher_form.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

using namespace quiralto;
using namespace quiralto::teacher;
using quiralto::bench::Time;

namespace {

// A staff export in the institution's layout: every teacher of the file with
// one to three contracts (consecutive rows), then other staff up to `rows`.
std::string StaffExport(const StringGrid& table, int rows) {
    // The twenty columns here and in the lambda below must stay in step, empty ones included,
    // because a cell means what its position says.
    std::string csv =
        "MATRICULA,NOME COMPLETO,CPF,CPF2,CARGO,x,x,x,x,x,SIGLA,ADMISSAO,RESCISAO,TIPO_AFASTAMENTO,x,INICIO,FIM,x,"
        "USUARIO E-MAIL,LT_RACA\r\n";
    static const char* kRaces[] = {"BRANCA", "PARDA", "PRETA", "AMARELA", "INDIGENA", ""};
    int written = 0;
    // Each row varies by its running number, so two runs over one table give the same export. Row
    // 26, for instance, gets M26, DEP26, a leave (26 % 13 is 0), RESCISAO as Nulo (26 % 11 is 4)
    // and PRETA (26 % 6 is 2).
    const auto row = [&](const std::string& name, const std::string& cpf, int contract) {
        const int n = written++;
        csv += "M" + std::to_string(n) + "," + name + ",x," + cpf + ",PROFESSOR,,,,,,DEP" + std::to_string(n % 97) +
               "," + std::to_string(38000 + n % 7000 + contract * 300) + "," + (n % 11 == 0 ? "45600" : "Nulo") + "," +
               (n % 13 == 0 ? "LICENCA,,2024-03-01,2024-09-30" : ",,,") + ",,u" + std::to_string(n) + "@ies," +
               kRaces[n % 6] + "\r\n";
    };
    // The limit is tested once per teacher, not per row: with one row left and r % 3 equal to 2,
    // all three contracts are still written and the export ends two rows above the limit. The
    // filler loop then adds nothing.
    for (int r = 1; r < table.RowCount() && written < rows; ++r) {
        if (!IsTeacherRow(table, r)) continue;
        // The cutting below needs at least nine characters, since substr throws when it starts
        // past the end. "12345678901" becomes "123.456.789-01".
        const std::string cpf = table.CellText(FieldCpf, r);
        // Punctuated as exports write it; loading makes it eleven digits again.
        const std::string shown = cpf.substr(0, 3) + "." + cpf.substr(3, 3) + "." + cpf.substr(6, 3) + "-" + cpf.substr(9);
        for (int c = 0; c <= r % 3; ++c) row(table.CellText(FieldName, r), shown, c);
    }
    // Filler CPFs count up from 90000000000, apart from the 80000000000 ones that main invents for
    // the INEP list, so the two invented groups can't match each other.
    for (int n = 0; written < rows; ++n) row("SERVIDOR " + std::to_string(n), std::to_string(90000000000LL + n), 0);
    return csv;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "uso: teacher_staff_bench ARQUIVO [LINHAS_TARVINA] [LINHAS_INEP]\n");
        return 1;
    }
    // A single count is taken as the staff rows; the list rows can be given only after it.
    const int staffRows = argc >= 3 ? std::stoi(argv[2]) : 200000;
    const int listRows = argc == 4 ? std::stoi(argv[3]) : 20000;
    testing::TempFolder home;
    FixedFolders folders{home.File("Documentos"), QUIRALTO_DATA_SOURCE_DIR, home.File("local"), home.File("bin")};
    testing::ScriptedUi ui;
    TeacherForm form(ui, folders);
    form.Shared.InstitutionCode = "1234";
    LoadLayoutTable(form.sgParte1, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte1_Doc.csv");
    LoadLayoutTable(form.SgParte2, std::string(QUIRALTO_DATA_SOURCE_DIR) + "/LeiauteParte2_Doc.csv");
    form.MigrationFolder = home.Path();
    form.MarkOpened();
    // The path is queued before the click, because the handler takes its file from the scripted
    // UI. The timed loads below follow the same order.
    ui.openFiles.push_back(argv[1]);
    form.BtLerCursosClick();
    // A reference, not a copy, so the row count printed at the end reflects what the handlers did
    // to the form's table.
    StringGrid& table = form.Table;
    if (table.RowCount() < 3) {
        std::fprintf(stderr, "arquivo sem docentes: %s\n", ui.LastText().c_str());
        return 1;
    }

    // The INEP list: every other teacher, then CPFs nobody has, semicolon-separated.
    std::string list = "CO_IES;NO_IES;ID;NOME;CPF\r\n";
    int listed = 0;
    // The parity test is on the grid row, not on a count of teachers: a teacher in row 4 is left
    // out whatever came before.
    for (int r = 1; r < table.RowCount() && listed < listRows; ++r) {
        if (!IsTeacherRow(table, r) || r % 2 == 0) continue;
        list += "1234;IES;;" + table.CellText(FieldName, r) + ";" + table.CellText(FieldCpf, r) + "\r\n";
        ++listed;
    }
    // `listed` goes on from the real teachers, so the list reaches listRows: after 150 of them the
    // first invented CPF is 80000000150.
    for (; listed < listRows; ++listed) list += "1234;IES;;NINGUEM;" + std::to_string(80000000000LL + listed) + "\r\n";
    // Both files are written before the first Time call, which keeps building them out of the
    // figures.
    const std::string staffPath = home.Write("tarvina.csv", StaffExport(table, staffRows));
    const std::string listPath = home.Write("inep.csv", list);

    InepForm inep(ui, form, form.staff, form.DecimalSeparator);
    form.staff.AcademicYearStart.Set("14/05/2024");
    form.staff.AcademicYearEnd.Set("10/02/2025");
    Time("tarvina_carregar", [&] {
        ui.openFiles.push_back(staffPath);
        inep.BtArquivoTarvinaClick();
    });
    Time("inep_carregar", [&] {
        ui.openFiles.push_back(listPath);
        inep.BtArquivoINEPClick();
    });
    Time("processar", [&] {
        ui.answers.push_back(Answer::Yes);
        inep.BtProcessarClick();
    });
    std::fprintf(stderr, "Tarvina: %s linhas; INEP: %s linhas\n", inep.NLinhas2.Get().c_str(), inep.NLinhas.Get().c_str());
    for (const std::string& text : ui.Texts())
        if (text.starts_with("Número")) std::fprintf(stderr, "%s\n", DialogText(text).c_str());

    // The course list of every course of the file.
    StringGrid& courses = form.EmecCourses;
    // Assigning through the reference replaces the form's own course grid, starting again from the
    // title row alone.
    courses = StringGrid(5, 1, 0, 1);
    courses.SetRowCells(0, std::vector<std::string>{"Código", "Grau", "Modalidade", "Curso", "Município"});
    {
        std::vector<std::string> codes;
        for (int r = 1; r < table.RowCount(); ++r)
            if (IsLinkRow(table, r)) codes.push_back(table.CellText(kLinkCourseField, r));
        // std::unique drops only equal neighbours, so the codes must be sorted first; a course
        // shared by many teachers then gives one row.
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        for (const std::string& code : codes) courses.AppendRow({code, "Bacharelado", "Presencial", "CURSO", "Campus"});
    }
    Time("cpc", [&] { form.courses.BtENADEClick(); });

    Time("cor_raca", [&] { form.data.BtAtualizaCorRacaClick(); });
    ExerciseTab& exercise = form.exercise;
    // The comparison runs outside Time, so the figure covers the association alone.
    exercise.BtCompararClick();
    Time("associar_departamento", [&] { exercise.BtAssociarClick(); });

    // 10,000 CPFs for the flags, 10,000 for a course link.
    std::vector<std::string> cpfs, linkCpfs;
    for (int r = 1; r < table.RowCount(); ++r) {
        // The shorter list takes the next teacher, with a tie going to cpfs: A goes to cpfs, B to
        // linkCpfs, C to cpfs. Both therefore hold 10,000 when the loop breaks, with no table row
        // used twice.
        if (!IsTeacherRow(table, r)) continue;
        (cpfs.size() <= linkCpfs.size() ? cpfs : linkCpfs).push_back(table.CellText(FieldCpf, r));
        if (linkCpfs.size() == 10000) break;
    }
    UpdateTab& update = form.update;
    // Filling the memo is part of the measured time, here and in the next step.
    Time("proj_pesquisa", [&] {
        update.MmCPF.SetLines(cpfs);
        update.BtPesquisaClick();
    });
    Time("curso_associar", [&] {
        update.MmCPF.SetLines(linkCpfs);
        update.EdCurso.Set("999999");
        update.BtCursoClick();
    });
    std::fprintf(stderr, "%d linhas no memo do CPC; %s; %d linhas depois de associar o curso\n",
                 form.courses.MmEnade.LineCount(), exercise.LbFiltro.Get().c_str(), table.RowCount() - 1);
    return 0;
}
