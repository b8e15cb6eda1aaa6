// cpc: the "Cursos/Lista" indicator run of Tirvesk over a teacher file.
#include <iostream>

#include "common/day_dates.h"
#include "common/emec_course_list.h"
#include "common/grid_text.h"
#include "teacher/cpc_indicators.h"
#include "teacher/staff_data.h"
#include "teacher/teacher_file.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kCpcHelp =
    "  cpc --ies CÓDIGO --emec LISTA.csv [--staff TARVINA.csv] [--cpf] ENTRADA SAÍDA.csv\n"
    "      Os indicadores docentes do CPC por curso, como o botão \"Bucar docentes\" do Tirvesk:\n"
    "      abre o arquivo de docentes ENTRADA como o Tirvesk abre (com a inclusão do campo 15 em\n"
    "      arquivos do leiaute anterior), a lista de cursos do e-MEC LISTA.csv como \"Abrir Cursos\"\n"
    "      e, com --staff, os dados da Tarvina como \"Abrir Arquivo Tarvina\" (os departamentos).\n"
    "      Grava a grade de cursos com #Docentes, #Mestres, #Doutores e %Regime em SAÍDA.csv como\n"
    "      \"Salvar cursos\" e mostra as linhas dos docentes de cada curso na saída padrão.\n"
    "      --cpf: linhas com CPF e nome (\"CPF e Nome\"), sem as linhas do CPC.\n"
    "      Em caso de erro, SAÍDA.csv não é criado e o código de saída é 1.\n";

// Options and the flag are taken first because Operands rejects whatever still starts with a dash;
// files[0] is then the teacher file and files[1] the CSV to write.
int Cpc(Arguments args) {
    const std::string code = args.TakeOption("--ies");
    const std::string emec = args.TakeOption("--emec");
    const std::string staffPath = args.TakeOption("--staff");
    const bool cpfAndName = args.TakeFlag("--cpf");
    const auto files = args.Operands(2);
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    if (emec.empty()) throw CliError{"informe a lista de cursos do e-MEC com --emec"};
    // The staff path goes in even when --staff was not given: CheckFiles skips empty names. The
    // e-MEC and staff files count as inputs too, so the output cannot replace either of them.
    CheckFiles({files[0], emec, staffPath}, {files[1]});

    return WithFileErrors([&] {
        // Read once and handed to both the staff loader and the indicator run, so a run that
        // crosses midnight on 31 December still works with a single year.
        const int year = CurrentCalendarYear();
        const StringGrid table = teacher::OpenTeacherTable(files[0]);
        StringGrid courses;
        LoadEmecCourseList(courses, emec);
        // Without --staff the run gets an empty grid in place of the departments.
        const StringGrid staff = staffPath.empty() ? StringGrid() : teacher::LoadStaffFile(staffPath, year);
        const std::vector<std::string> memo = teacher::RunCpcIndicators(
            courses, table, staff, {.cpfAndName = cpfAndName, .decimalSeparator = ',', .currentYear = year});
        // Saved after the run, which works on this same courses grid, and before the lines are
        // printed: when saving throws, nothing has gone to standard output yet.
        SaveGridAsCsv(courses, files[1], ',');
        for (const std::string& line : memo) std::cout << line << "\n";
        return 0;
    });
}

}  // namespace quiralto::cli
