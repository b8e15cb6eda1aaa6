// summary and course-counts: the "Dados gerais" text and the "Cursos" grid of
// a student file, as Pelmora shows them once it has opened the file.
#include <iostream>

#include "common/emec_course_list.h"
#include "common/grid_text.h"
#include "common/migration_table.h"
#include "common/text_utils.h"
#include "student/courses_tab.h"
#include "student/summary_tab.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kSummaryHelp =
    "  summary --year ANO ENTRADA\n"
    "      Mostra o resumo da aba \"Dados gerais\" do arquivo de alunos ENTRADA, aberto como o\n"
    "      Pelmora abre (com o ajuste do leiaute anterior), uma linha por linha do resumo.\n"
    "      ANO: o ano letivo do Censo, que decide quem é ingressante.\n";

const char* const kCourseCountsHelp =
    "  course-counts --emec LISTA.csv --year ANO ENTRADA\n"
    "      Mostra a grade da aba \"Cursos\" depois da contagem de alunos por curso: os cursos da\n"
    "      lista do e-MEC LISTA.csv com as colunas Total, CVN, CVR, CVE e Sit2 a Sit7 do arquivo\n"
    "      de alunos ENTRADA, uma linha por curso, campos separados por vírgulas, títulos\n"
    "      primeiro. Os códigos de curso que não estão na lista saem na saída de erros.\n";

namespace {

int YearOption(Arguments& args) {
    const std::string text = args.TakeOption("--year");
    if (text.empty()) throw CliError{"informe o ano letivo com --year"};
    const auto year = ParseInt32(text);
    if (!year) throw CliError{"ano letivo inválido: '" + text + "'"};
    return *year;
}

}  // namespace

// Whether the institution is a federal one changes only fields neither view
// reads, so both open the file as a non-federal one.
int Summary(Arguments args) {
    const int year = YearOption(args);
    const auto files = args.Operands(1);
    CheckFiles({files[0]}, {});
    for (const std::string& line : student::SummaryLines(OpenStudentTable(files[0], /*federal=*/false), year))
        std::cout << line << "\n";
    return 0;
}

int CourseCounts(Arguments args) {
    const std::string emec = args.TakeOption("--emec");
    const int year = YearOption(args);
    const auto files = args.Operands(1);
    if (emec.empty()) throw CliError{"informe a lista de cursos do e-MEC com --emec"};
    CheckFiles({files[0], emec}, {});
    StringGrid courses;
    LoadEmecCourseList(courses, emec);
    const std::vector<std::string> notFound =
        student::CountStudentsPerCourse(courses, OpenStudentTable(files[0], /*federal=*/false), year);
    std::string line;
    for (int r = 0; r < courses.RowCount(); ++r) {
        line.clear();
        AppendCsvLine(line, courses, r);
        std::cout << line << "\n";
    }
    if (!notFound.empty()) std::cerr << DialogText(student::CoursesNotFoundMessage(notFound));
    return 0;
}

}  // namespace quiralto::cli
