// quiralto-cli summary and course-counts: the "Dados gerais" text and the
// "Cursos" grid of a student file, printed as Pelmora shows them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::TempFolder;

// Runs quiralto-cli with stdout and stderr into files of the folder; returns the exit status.
int RunCli(const std::string& args, const TempFolder& dir) {
    const std::string command =
        std::string(QUIRALTO_CLI) + " " + args + " >" + dir.File("stdout.txt") + " 2>" + dir.File("stderr.txt");
    return testing::RunCommand(command);
}

// A record of the type with the given fields set, as many fields as its 2024 layout.
std::string Record(const std::string& type, std::initializer_list<std::pair<int, std::string>> fields) {
    std::vector<std::string> f(type == "41" ? 23 : 73);
    f[0] = type;
    for (const auto& [k, v] : fields) f[static_cast<std::size_t>(k - 1)] = v;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
    return line + "\r\n";
}

const std::string kStudents = "40|1234\r\n" + Record("41", {{7, "5"}}) +
                              Record("42", {{4, "1001"}, {7, "2"}, {13, "012024"}, {14, "1"}}) +
                              Record("41", {{7, "0"}}) + Record("42", {{4, "9999"}, {7, "6"}, {13, "022023"}}) +
                              Record("41", {}) + Record("42", {{4, "1002"}, {7, "5"}});

TEST(CliSummary, PrintsTheSummaryLinesOfTheYear) {
    TempFolder dir;
    dir.Write("alunos.txt", kStudents);
    ASSERT_EQ(RunCli("summary --year 2024 " + dir.File("alunos.txt"), dir), 0) << dir.Read("stderr.txt");
    EXPECT_EQ(dir.Read("stdout.txt"),
              "2 – Cursando: 1\n3 – Matrícula trancada: 0\n4 – Desvinculado do curso: 0\n"
              "5 - Transferência Interna: 1\n6 – Formados: 1\n7 – Falecidos: 0\n\n\n"
              "    Matriculados/Ativos : 1 (Situacão 2 e 3)\n    Formados: 1\n    Ingressantes: 1\n"
              "    PARFOR: 0\n    PARFOR Ingressante: 0\n    EAD: 0\n    Bolsa Extensao : 0\n"
              "    Bolsa Pesquisa : 0\n    Bolsa Monitoria: 0\n    Bolsa Estágio  : 0\n"
              "    Mobilidade Nacional: 0\n    Mobilidade Internacional: 0\n    Não declarou cor/raça: 1\n"
              "    Apoio Social: 0\n    Indígena: 1\n");
    EXPECT_EQ(dir.Read("stderr.txt"), "");
}

TEST(CliSummary, PrintsTheCourseGridAndTheMissingCodes) {
    TempFolder dir;
    dir.Write("alunos.txt", kStudents);
    dir.Write("emec.csv",
              "Código,Grau,Modalidade,Curso,Município\r\n"
              "1001,Bacharelado,\"Educação Presencial\",\"DIREITO, NOTURNO\",Itabuna\r\n"
              "1002,Licenciatura,EAD,LETRAS,\r\n");
    ASSERT_EQ(RunCli("course-counts --year 2024 --emec " + dir.File("emec.csv") + " " + dir.File("alunos.txt"), dir),
              0)
        << dir.Read("stderr.txt");
    EXPECT_EQ(dir.Read("stdout.txt"),
              "Código,Grau,Modalidade,Curso,Município,Total,CVN,CVR,CVE,Sit2,Sit3,Sit4,Sit5,Sit6,Sit7\n"
              "1001,Bacharelado,\"Educação Presencial\",\"DIREITO, NOTURNO\",Itabuna,1,1,0,0,1,0,0,0,0,0\n"
              "1002,Licenciatura,EAD,LETRAS,,0,0,0,0,0,0,0,1,0,0\n");
    EXPECT_EQ(dir.Read("stderr.txt"), "Cursos não encontrados na lista do e-MEC: \n9999\n");
}

TEST(CliSummary, BadArgumentsAreReportedOnOneLine) {
    TempFolder dir;
    dir.Write("alunos.txt", kStudents);
    const std::string input = " " + dir.File("alunos.txt");
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"summary" + input, "informe o ano letivo com --year"},
        {"summary --year 20x4" + input, "ano letivo inválido: '20x4'"},
        {"summary --year 2024 " + dir.File("nada.txt"), "nada.txt"},
        {"course-counts --year 2024" + input, "informe a lista de cursos do e-MEC com --emec"},
        {"course-counts --year 2024 --emec " + dir.File("nada.csv") + input, "nada.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.args, dir), 1) << c.args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        EXPECT_EQ(dir.Read("stdout.txt"), "") << c.args;
    }
}

}  // namespace
}  // namespace quiralto
