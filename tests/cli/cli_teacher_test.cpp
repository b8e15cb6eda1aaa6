// quiralto-cli cpc and staff-check (their whole runs are the golden cases
// tests/data/cpc and tests/data/staff-check): the cleaning of the list and
// the refusals of bad input.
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

// ANA and BIA have x under CPF and their number under CPF2, ANA's with dots and a dash. Nulo and
// an empty cell are two ways for RESCISAO to hold no date.
const char* kStaff =
    "MATRICULA,NOME COMPLETO,CPF,CPF2,a,b,c,d,e,f,SIGLA,ADMISSAO,RESCISAO\r\n"
    "M1,ANA,x,111.111.111-11,,,,,,,DEP-A,01/01/2010,Nulo\r\n"
    "M2,BIA,x,22222222222,,,,,,,DEP-B,20/12/2024,\r\n";

// The school year runs from 14/05/2024 to 10/02/2025. BIA, admitted on 20/12/2024, has 52 days up
// to its end, fewer than 60, so she is counted under Admissão and kept. ANA has been there since
// 2010 and is dropped; CAIO is not in the staff file and is dropped too, which makes the 2
// removed.
TEST(CliStaffCheck, DepurarKeepsOnlyTheShortWork) {
    TempFolder dir;
    dir.Write("tarvina.csv", kStaff);
    // BIA's CPF is one digit shorter here than in the staff file. She is matched all the same, and
    // the output has the staff file's number.
    dir.Write("inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;11111111111\r\n2;;;BIA;2222222222\r\n3;;;CAIO;333\r\n");
    ASSERT_EQ(RunCli("staff-check --ies 1234 --staff tarvina.csv --inicio 14/05/2024 --fim 10/02/2025 --depurar 1 "
                     "inep.csv out.csv",
                     dir),
              0)
        << dir.Read("stderr.txt");
    EXPECT_EQ(dir.Read("stdout.txt"),
              "Número de docentes com atuação inferior a 60 dias no ano letivo (Recisão): 0\n"
              "Número de docentes com atuação inferior a 60 dias no ano letivo (Admissão): 1\n"
              "CPFs não encontrados: \n333\n\n"
              "Excuídos 2 docentes!\n");
    // The row of BIA keeps its first column, takes M2 into the third, and gains the new columns at
    // the end, with her admission date and department from the staff file.
    EXPECT_EQ(dir.Read("out.csv"),
              "A;B;C;Nome;CPF;Admissao;Rescisao;Afastamento;Usuario;TAG;Depart.\r\n"
              "2;;M2;BIA;22222222222;20/12/2024;;X;;1;DEP-B\r\n");
}

TEST(CliTeacherCommands, RefuseBadInputWithAMessageAndNoOutputFile) {
    TempFolder dir;
    dir.Write("docentes.txt", MigrationText("30", {Record("31", {{3, "ANA"}}), Record("32", {{2, "100"}})}));
    dir.Write("alunos.txt", "40|1234\r\n41|x\r\n");
    const std::string cut = MigrationText("30", {Record("31", {{3, "ANA"}}), Record("31", {{3, "BIA"}})});
    // Losing its last 30 bytes leaves the file ending inside its records, though its beginning is
    // that of a good teacher file.
    dir.Write("cortado.txt", cut.substr(0, cut.size() - 30));
    dir.Write("emec.csv", "Código,Grau,Modalidade,Curso,Município\r\n100,B,P,X,Y\r\n");
    dir.Write("tarvina.csv", kStaff);
    dir.Write("vazia.csv", "MATRICULA,NOME COMPLETO,CPF\r\n");
    dir.Write("datas.csv", "MATRICULA,NOME COMPLETO,CPF,a,b,c,d,e,f,SIGLA,ADMISSAO\r\nM1,ANA,111,,,,,,,D,ontem\r\n");
    // The length, 41, is given because the name cell holds NUL bytes, which would otherwise end
    // the text after "M1,". The same goes for aleatorio.csv below, with 9 bytes.
    dir.Write("binario.csv", std::string("MATRICULA,NOME COMPLETO,CPF\r\nM1,\0\0\x01,111\r\n", 41));
    dir.Write("vazio.csv", "");
    dir.Write("semcursos.csv", "Código,Grau,Modalidade,Curso,Município\r\n");
    dir.Write("semtitulos.csv", "100,B,P,X,Y\r\n");
    dir.Write("aleatorio.csv", std::string("\x8F\x12\xA0\x00\x9C\xFF\n\x03\x10", 9));
    dir.Write("inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;11111111111\r\n");
    // Neither a CPF column nor a value that could be one.
    dir.Write("semcpf.csv", "A;B\r\n1;ANA\r\n");
    // Has a blank at both ends because it is put between an option and the name of the list. The
    // case with a bad year gives its own dates instead.
    const std::string year = " --inicio 14/05/2024 --fim 10/02/2025 ";
    const struct {
        const char* what;
        std::string args;
        const char* message;  // part of the error output
    } cases[] = {
        {"a missing file", "cpc --ies 1234 --emec emec.csv nada.txt", "nada.txt"},
        {"a student file", "cpc --ies 1234 --emec emec.csv alunos.txt", "não é um arquivo de migração de docentes"},
        {"a cut-off file", "cpc --ies 1234 --emec emec.csv cortado.txt", "parece incompleto"},
        {"a staff file without data", "cpc --ies 1234 --emec emec.csv --staff vazia.csv docentes.txt",
         "não contém dados de docentes"},
        {"a staff file that is no text", "cpc --ies 1234 --emec emec.csv --staff binario.csv docentes.txt",
         "binario.csv não foi lido: não é um arquivo de texto"},
        {"an e-MEC list without courses", "cpc --ies 1234 --emec semcursos.csv docentes.txt",
         "semcursos.csv não tem nenhum curso"},
        {"an e-MEC list without titles", "cpc --ies 1234 --emec semtitulos.csv docentes.txt",
         "semtitulos.csv não é uma lista de cursos do e-MEC"},
        {"an e-MEC list of random bytes", "cpc --ies 1234 --emec aleatorio.csv docentes.txt",
         "aleatorio.csv não foi lido: não é um arquivo de texto"},
        {"an empty e-MEC list", "cpc --ies 1234 --emec vazio.csv docentes.txt", "vazio.csv não "},
        {"staff-check: a staff file without data", "staff-check --ies 1234 --staff vazia.csv" + year + "inep.csv",
         "não contém dados de docentes"},
        {"staff-check: a date that is not a date", "staff-check --ies 1234 --staff datas.csv" + year + "inep.csv",
         "Erro neste processamento!\nData de admissão inválida na linha 1"},
        {"staff-check: a list without CPFs", "staff-check --ies 1234 --staff tarvina.csv" + year + "semcpf.csv",
         "não traz CPFs"},
        {"staff-check: a year that is not a date",
         "staff-check --ies 1234 --staff tarvina.csv --inicio 14/05 --fim 10/02/2025 inep.csv",
         "Data do ano letivo inválida: 14/05."},
        {"staff-check: --depurar 3", "staff-check --ies 1234 --staff tarvina.csv --depurar 3" + year + "inep.csv",
         "--depurar deve ser 1 ou 2"},
    };
    for (const auto& c : cases) {
        // The output file is added here for every case, so the arguments in the table must end
        // with the input file.
        EXPECT_EQ(RunCli(c.args + " out.csv", dir), 1) << c.what;
        // Only a part is looked for, and these errors need not fit on one line: the one for the
        // bad date has a line break inside.
        EXPECT_NE(dir.Read("stderr.txt").find(c.message), std::string::npos)
            << c.what << ": " << dir.Read("stderr.txt");
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.csv"))) << c.what;
    }
}

}  // namespace
}  // namespace quiralto
