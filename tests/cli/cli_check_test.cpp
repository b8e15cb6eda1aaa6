// quiralto-cli check: sample files pass clean, every planted fault is found
// (exit 2), and a check that cannot run says why on one line (exit 1)
// without writing a report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/record_lines.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::MigrationText;
using testing::Record;
using testing::RunCli;
using testing::RunCommand;
using testing::TempFolder;

// The report's first line: the UTF-8 byte order mark and the column titles. For a file without
// faults it is the whole report.
constexpr const char* kTitle = "\xEF\xBB\xBFLinha,Registro,Campo,Nome do campo,Valor,Problema\r\n";

// Runs the sample generator inside the test's folder, so that file names in `args` are relative to
// it. A failed ASSERT_EQ leaves only this helper, not the test that called it.
void Sample(const TempFolder& dir, const std::string& args) {
    ASSERT_EQ(RunCommand("cd '" + dir.Path() + "' && " + QUIRALTO_SAMPLE + " " + args + " >/dev/null"), 0) << args;
}

TEST(CliCheck, SampleFilesPassCleanAndEveryPlantedFaultIsFound) {
    TempFolder dir;
    // Made first, because the sample and check commands below all name emec.csv.
    Sample(dir, "emec emec.csv");
    // An expected text is only the beginning of "line problem", so it may stop short, as "21 carga
    // horária integralizada maior" does. One line can carry two faults: 33 in aluno and 3 in
    // laboratorio appear twice, and their order counts.
    const struct {
        const char* module;
        std::vector<std::string> found;  // "line problem" of each planted fault, in order
    } cases[] = {
        {"aluno",
         {"2 registro de vínculo sem o registro da pessoa antes dele", "3 CPF inválido",
          "5 data de nascimento inválida", "8 código do curso ausente da lista de cursos do e-MEC",
          "10 aluno formado sem semestre de conclusão",
          "13 financiamento estudantil sem nenhum tipo de financiamento marcado",
          "14 CPF repetido em outro aluno do arquivo (também na linha 12)", "16 idade do aluno fora de 10 a 110 anos",
          "19 ingresso inválido", "21 carga horária integralizada maior", "23 cor/raça fora da tabela",
          "25 nome do aluno vazio", "27 UF de nascimento deve ter 2 dígitos",
          "29 aluno estrangeiro sem CPF nem documento de estrangeiro",
          "33 mesmo curso duas vezes no mesmo aluno (também na linha 32)", "33 mesmo RA no mesmo curso mais de uma vez",
          "34 número de campos diferente do leiaute (22 em vez de 23)", "38 linha vazia no arquivo"}},
        {"docente",
         {"2 CPF inválido", "4 escolaridade fora da tabela", "8 data de nascimento inválida",
          "17 mesmo curso duas vezes no mesmo docente (também na linha 16)"}},
        {"curso", {"3 código do curso repetido no arquivo", "4 situação do curso fora da tabela"}},
        {"laboratorio",
         {"3 nome do laboratório vazio", "3 campo sim/não deve ser 0 ou 1",
          "5 mesmo curso duas vezes no mesmo laboratório (também na linha 4)"}},
    };
    for (const auto& c : cases) {
        const std::string m = c.module;
        // The file without faults and the one with them share count and seed and differ only by
        // --faults. The line numbers expected above belong to these values; another count or seed
        // may move them.
        Sample(dir, m + " --count 400 --seed 7 --emec emec.csv " + m + ".txt");
        Sample(dir, m + " --count 400 --seed 7 --emec emec.csv --faults " + m + "-erros.txt");
        // With no report name the report goes to the standard output, and exit 0 goes with a
        // report of titles alone.
        EXPECT_EQ(RunCli("check --module " + m + " --ies 1234 --emec emec.csv --ano 2024 " + m + ".txt", dir), 0) << m;
        EXPECT_EQ(dir.Read("stdout.txt"), kTitle) << m;

        EXPECT_EQ(
            RunCli("check --module " + m + " --ies 1234 --emec emec.csv --ano 2024 " + m + "-erros.txt r.csv", dir), 2)
            << m;
        // Once a report file is named, nothing may be left on the standard output, even with
        // faults found.
        EXPECT_EQ(dir.Read("stdout.txt"), "") << m;
        const std::string report = dir.Read("r.csv");
        std::vector<std::string> lines;
        // Starts after the title line and steps from one "\r\n" to the next. It needs that ending
        // on every line, the last one included.
        for (std::size_t at = report.find("\r\n") + 2; at < report.size(); at = report.find("\r\n", at) + 2) {
            const std::string line = report.substr(at, report.find("\r\n", at) - at);
            // The problem is the last column and is quoted, so the last ," marks its start,
            // whatever commas the earlier columns hold.
            const std::size_t quote = line.rfind(",\"");
            // Joins the text before the first comma (the line number) with the problem, giving for
            // example "3 CPF inválido". The closing quote stays at the end, which the starts_with
            // below doesn't mind.
            lines.push_back(line.substr(0, line.find(',')) + " " + line.substr(quote + 2));
        }
        // Stops here when the counts differ: a fault too many fails like one too few, and the loop
        // below can index both lists.
        ASSERT_EQ(lines.size(), c.found.size()) << m << "\n" << report;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].starts_with(c.found[i])) << m << ": " << lines[i] << " / " << c.found[i];
    }
}

TEST(CliCheck, LastYearsOpenLinksMissingFromTheFileAreReported) {
    TempFolder dir;
    // The same student record goes into both files, so that the links compared belong to one CPF.
    const std::string student = Record("41", {{3, "ANA"}, {4, "52998224725"}});
    dir.Write("anterior.txt", MigrationText("40", {student, Record("42", {{2, "1"}, {4, "1001"}, {7, "2"}}),
                                                   Record("42", {{2, "1"}, {4, "1002"}, {7, "3"}})}));
    // The link to 1001 is still there, with 6 instead of 2 in field 7, and must not be reported.
    // Only 1002 is missing.
    dir.Write("atual.txt", MigrationText("40", {student, Record("42", {{2, "1"}, {4, "1001"}, {7, "6"}})}));
    // The comma expression writes vazio.csv, a rules file with titles and no rules, while the
    // arguments are evaluated, so it exists before the command runs.
    EXPECT_EQ(RunCli("check --module aluno --ies 1234 --regras vazio.csv --anterior anterior.txt atual.txt",
                     (dir.Write("vazio.csv", "tipo,campo,regra,argumento,mensagem\r\n"), dir)),
              2);
    // The line column is empty, because a missing link has no line in the file being checked; the
    // message gives its line in the earlier file instead.
    EXPECT_EQ(dir.Read("stdout.txt"),
              std::string(kTitle) +
                  ",42,4,\"Código do curso (e-MEC)\",52998224725/1002,\"vínculo informado no censo "
                  "anterior não encontrado (linha 4 do arquivo anterior)\"\r\n");
}

TEST(CliCheck, ACheckThatCannotRunSaysWhyAndWritesNoReport) {
    TempFolder dir;
    dir.Write("alunos.txt", MigrationText("40", {Record("41", {{3, "ANA"}}), Record("42", {{2, "1"}})}));
    dir.Write("cursos.txt", MigrationText("20", {Record("21", {{2, "1001"}})}));
    dir.Write("regras.csv", "tipo,campo,regra,argumento,mensagem\r\n41,3,obrigatorio,,a\r\n41,3,obrigatoria,,b\r\n");
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"check --module aluno --ies 1234 falta.txt r.csv", "Não foi possível abrir o arquivo falta.txt"},
        {"check --module aluno --ies 1234 cursos.txt r.csv", "não é deste módulo"},
        {"check --module curso --ies 1234 alunos.txt r.csv", "não é deste módulo"},
        {"check --module alunos --ies 1234 alunos.txt r.csv", "módulo desconhecido: alunos"},
        {"check --ies 1234 alunos.txt r.csv", "informe o módulo com --module"},
        {"check --module aluno alunos.txt r.csv", "informe o código da IES"},
        {"check --module aluno --ies 1234 --regras regras.csv alunos.txt r.csv",
         "Arquivo de regras regras.csv, linha 3: regra desconhecida \"obrigatoria\""},
        {"check --module aluno --ies 1234 --emec falta.csv alunos.txt r.csv", "Não foi possível abrir o arquivo"},
        {"check --module aluno --ies 1234 --anterior cursos.txt alunos.txt r.csv", "não é um arquivo de alunos"},
        {"check --module docente --ies 1234 --anterior alunos.txt alunos.txt r.csv", "--anterior vale só"},
        {"check --module aluno --ies 1234 --ano 24 alunos.txt r.csv", "ano do censo inválido: 24"},
        {"check --module aluno --ies 1234 alunos.txt alunos.txt", "é um dos arquivos de entrada"},
        {"check --module aluno --ies 1234 alunos.txt r.csv mais.csv", "esperados"},
    };
    // Read before the first run: one case gives alunos.txt as its own report, and the comparison
    // below shows that it kept its bytes.
    const std::string students = dir.Read("alunos.txt");
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.args, dir), 1) << c.args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
        // Exactly one line break: the reason fits on one line and no second message follows it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.args << ": " << err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("r.csv"))) << c.args;
        EXPECT_EQ(dir.Read("alunos.txt"), students) << c.args;
    }
}

}  // namespace
}  // namespace quiralto
