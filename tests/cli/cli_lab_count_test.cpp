// quiralto-cli lab-count: what it writes and prints is in the golden case
// (tests/data/lab-count); here, bad input, which writes nothing and never
// touches an input file.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/run_cli.h"
#include "tests/support/record_lines.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::MigrationText;
using testing::Record;
using testing::RunCli;
using testing::TempFolder;

// Each case runs in the same folder, so an out.csv left by one case would fail the later ones too.
// EXPECT rather than ASSERT lets the remaining cases run after a failure.
TEST(CliLabCount, BadInputWritesNothing) {
    TempFolder dir;
    dir.Write("emec.csv", "Código,Grau,Modalidade,Nome,Local\r\n1001,Bacharelado,Presencial,QUÍMICA,Centro\r\n");
    // The 12 record names course 1001, the one course in emec.csv, so this pair of files is good
    // input and each refusal comes from what the case changes.
    dir.Write("labs.txt", MigrationText("10", {Record("11", {{2, "QUÍMICA"}}), "12|1001"}));
    dir.Write("alunos.txt", "40|1234\r\n41|ANA\r\n");
    dir.Write("vazio.txt", "");
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"lab-count --ies 1234 --emec emec.csv alunos.txt out.csv", "não é deste módulo"},
        {"lab-count --ies 1234 --emec emec.csv falta.txt out.csv", "Não foi possível abrir o arquivo"},
        {"lab-count --ies 1234 --emec emec.csv vazio.txt out.csv", "está vazio"},
        {"lab-count --ies 1234 --emec falta.csv labs.txt out.csv", "Não foi possível abrir o arquivo"},
        {"lab-count --emec emec.csv labs.txt out.csv", "informe o código da IES"},
        {"lab-count --ies 1234 labs.txt out.csv", "informe a lista de cursos"},
        {"lab-count --ies 1234 --emec emec.csv labs.txt labs.txt", "é um dos arquivos de entrada"},
        {"lab-count --ies 1234 --emec emec.csv labs.txt emec.csv", "é um dos arquivos de entrada"},
    };
    // Both inputs are read before the first run, so every later comparison is with the text as the
    // test wrote it.
    const std::string labs = dir.Read("labs.txt");
    const std::string emec = dir.Read("emec.csv");
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.args, dir), 1) << c.args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(dir.Read("stdout.txt"), "") << c.args;
        // The two cases whose output path is an input do not name out.csv; for them the two
        // comparisons below are what shows that nothing was overwritten.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.csv"))) << c.args;
        EXPECT_EQ(dir.Read("labs.txt"), labs) << c.args;
        EXPECT_EQ(dir.Read("emec.csv"), emec) << c.args;
    }
}

TEST(CliLabCount, AFileOfAnotherInstitutionIsCountedWithAWarning) {
    TempFolder dir;
    dir.Write("emec.csv", "Código,Grau,Modalidade,Nome,Local\r\n1001,Bacharelado,Presencial,QUÍMICA,Centro\r\n");
    // The last argument puts institution 999 in the header, against --ies 1234. That difference
    // alone is no error: the status is 0 and the count is still made.
    dir.Write("labs.txt", MigrationText("10", {Record("11", {{2, "QUÍMICA"}}), "12|1001"}, "999"));
    ASSERT_EQ(RunCli("lab-count --ies 1234 --emec emec.csv labs.txt out.csv", dir), 0);
    // The whole text is compared, so this warning must be the only thing on stderr.
    EXPECT_EQ(dir.Read("stderr.txt"), "quiralto-cli: aviso: o cabeçalho de labs.txt é da IES 999, não de 1234\n");
    EXPECT_EQ(dir.Read("stdout.txt"), "\n1001 - QUÍMICA - Bacharelado - Centro\n   QUÍMICA\n");
    EXPECT_TRUE(std::filesystem::exists(dir.File("out.csv")));
}

}  // namespace
}  // namespace quiralto
