// quiralto-cli cpc and staff-check: the indicator run and the INEP window's
// processing from the command line, with their refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/temp_folder.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

using quiralto::testing::TempFolder;

// quiralto-cli is built into the same folder as the test programs.
int RunCli(const std::string& args, const TempFolder& dir) {
    // Linux keeps /proc/self/exe as a link to the running program, so the folder the tests start
    // from does not matter.
    const std::string cli = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quiralto-cli").string();
    const std::string command =
        cli + " " + args + " >" + dir.File("stdout.txt") + " 2>" + dir.File("stderr.txt");
    // The shell started here does the redirections and splits the line at blanks. Nothing is
    // quoted, so paths and option values must hold no blanks or shell characters. Both output
    // files are rewritten on each run.
    const int status = std::system(command.c_str());
    // The wait status has to be unpacked to get the exit code. Anything but a normal exit becomes
    // -1, which is neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The CPF column holds just x; the numbers stand in CPF2, once with marks and once without. Nulo
// and an empty cell both stand for no RESCISAO date.
const char* kStaff =
    "MATRICULA,NOME COMPLETO,CPF,CPF2,a,b,c,d,e,f,SIGLA,ADMISSAO,RESCISAO\r\n"
    "M1,ANA,x,111.111.111-11,,,,,,,DEP-A,01/01/2010,Nulo\r\n"
    "M2,BIA,x,22222222222,,,,,,,DEP-B,20/12/2024,\r\n";

TEST(CliCpc, WritesTheCourseGridAndPrintsTheMemo) {
    TempFolder dir;
    // A previous-layout file (37 fields a teacher): opened with field 15 inserted.
    // Schooling 6 and regime 1 stand in fields 22 and 25 there.
    std::string legacyAna = Rec("31", {{3, "ANA"}, {4, "11111111111"}, {22, "6"}, {25, "1"}});
    // Dropping the last field makes the shorter record. Inserting a field at 15 moves the later
    // ones up by one, so 22 and 25 become 23 and 26, where the current layout has schooling and
    // regime.
    legacyAna = legacyAna.substr(0, legacyAna.rfind('|'));
    dir.Write("docentes.txt", Migration({legacyAna, Rec("32", {{2, "100"}})}));
    dir.Write("emec.csv", "Código,Grau,Modalidade,Curso,Município\r\n100,B,P,\"FÍSICA, NOTURNO\",Centro\r\n");
    dir.Write("tarvina.csv", kStaff);
    ASSERT_EQ(RunCli("cpc --ies 1234 --emec " + dir.File("emec.csv") + " --staff " + dir.File("tarvina.csv") + " " +
                         dir.File("docentes.txt") + " " + dir.File("out.csv"),
                     dir),
              0)
        << dir.Read("stderr.txt");
    // The comma in the course name and the decimal comma in the share both need quotes in a
    // comma-separated file. One teacher of one has regime 1, hence 100,00%.
    EXPECT_EQ(dir.Read("out.csv"),
              "Código,Grau,Modalidade,Curso,Município,#Docentes,#Mestres,#Doutores,%Regime\r\n"
              "100,B,P,\"FÍSICA, NOTURNO\",Centro,1,0,1,\"100,00%\"\r\n");
    EXPECT_EQ(dir.Read("stdout.txt"),
              "(100) FÍSICA, NOTURNO\tCentro\n"
              "         ANA\tDoutorado\tTIDE\tDEP-A\n"
              "Componentes utilizados pelo INEP no cálculo do CPC do Curso\n"
              "Total Docentes: 1\t \"Mestres: 0,00%\"\t \"Doutores: 100,00%\"\t \"PR (Regime): 100,00%\"\n\n");
    EXPECT_EQ(dir.Read("stderr.txt"), "");
}

TEST(CliStaffCheck, ProcessesTheListAndWritesItSemicolonSeparated) {
    TempFolder dir;
    dir.Write("tarvina.csv", kStaff);
    dir.Write("inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;11111111111\r\n2;;;BIA;2222222222\r\n3;;;CAIO;333\r\n");
    ASSERT_EQ(RunCli("staff-check --ies 1234 --staff " + dir.File("tarvina.csv") +
                         " --inicio 14/05/2024 --fim 10/02/2025 --depurar 1 " + dir.File("inep.csv") + " " +
                         dir.File("out.csv"),
                     dir),
              0)
        << dir.Read("stderr.txt");
    // BIA's stay from 20/12/2024 to the year's end on 10/02/2025 is 52 days, under the 60. ANA,
    // admitted in 2010 and with no RESCISAO date, adds to neither count, and 333 is in no staff
    // row; these two are the ones excluded.
    EXPECT_EQ(dir.Read("stdout.txt"),
              "Número de docentes com atuação inferior a 60 dias no ano letivo (Recisão): 0\n"
              "Número de docentes com atuação inferior a 60 dias no ano letivo (Admissão): 1\n"
              "CPFs não encontrados: \n333\n\n"
              "Excuídos 2 docentes!\n");
    EXPECT_EQ(dir.Read("out.csv"),
              "A;B;C;Nome;CPF;Admissao;Rescisao;Afastamento;Usuario;TAG;Depart.\r\n"
              "2;;M2;BIA;22222222222;20/12/2024;;X;;1;DEP-B\r\n");
}

TEST(CliTeacherCommands, RefuseBadInputWithAMessageAndNoOutputFile) {
    TempFolder dir;
    dir.Write("docentes.txt", Migration({Rec("31", {{3, "ANA"}}), Rec("32", {{2, "100"}})}));
    dir.Write("alunos.txt", "40|1234\r\n41|x\r\n");
    // Only the second teacher record is cut, to 20 characters, so the file starts well and its end
    // gives it away.
    dir.Write("cortado.txt", Migration({Rec("31", {{3, "ANA"}}), Rec("31", {{3, "BIA"}}).substr(0, 20)}));
    dir.Write("emec.csv", "Código,Grau,Modalidade,Curso,Município\r\n100,B,P,X,Y\r\n");
    dir.Write("tarvina.csv", kStaff);
    dir.Write("vazia.csv", "MATRICULA,NOME COMPLETO,CPF\r\n");
    // The bad date is in the first data row and the message says linha 1, so the title row is not
    // counted.
    dir.Write("datas.csv", "MATRICULA,NOME COMPLETO,CPF,a,b,c,d,e,f,SIGLA,ADMISSAO\r\nM1,ANA,111,,,,,,,D,ontem\r\n");
    dir.Write("inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;11111111111\r\n");
    dir.Write("semcpf.csv", "A;B\r\n1;ANA\r\n");
    const std::string emec = " --emec " + dir.File("emec.csv");
    const std::string year = " --inicio 14/05/2024 --fim 10/02/2025 ";
    const struct {
        const char* what;
        std::string args;
        const char* message;  // part of the error output
    } cases[] = {
        {"missing input", "cpc --ies 1234" + emec + " " + dir.File("nada.txt"), "nada.txt"},
        {"a student file", "cpc --ies 1234" + emec + " " + dir.File("alunos.txt"), "não é um arquivo de migração de docentes"},
        {"a cut-off file", "cpc --ies 1234" + emec + " " + dir.File("cortado.txt"), "parece incompleto"},
        {"a staff file without data", "cpc --ies 1234" + emec + " --staff " + dir.File("vazia.csv") + " " +
                                          dir.File("docentes.txt"),
         "não contém dados de docentes"},
        {"staff-check: a staff file without data", "staff-check --ies 1234 --staff " + dir.File("vazia.csv") + year +
                                                       dir.File("inep.csv"),
         "não contém dados de docentes"},
        {"staff-check: a date that is not a date", "staff-check --ies 1234 --staff " + dir.File("datas.csv") + year +
                                                       dir.File("inep.csv"),
         "Erro neste processamento!\nData de admissão inválida na linha 1"},
        {"staff-check: a list without CPFs", "staff-check --ies 1234 --staff " + dir.File("tarvina.csv") + year +
                                                 dir.File("semcpf.csv"),
         "não traz CPFs"},
        {"staff-check: a bad year", "staff-check --ies 1234 --staff " + dir.File("tarvina.csv") +
                                        " --inicio 14/05 --fim 10/02/2025 " + dir.File("inep.csv"),
         "Data do ano letivo inválida: 14/05."},
    };
    for (const auto& c : cases) {
        // A shell that cannot start the program returns 126 or 127, so a missing quiralto-cli does
        // not pass for a refusal.
        EXPECT_EQ(RunCli(c.args + " " + dir.File("out.csv"), dir), 1) << c.what;
        EXPECT_NE(dir.Read("stderr.txt").find(c.message), std::string::npos) << c.what << ": " << dir.Read("stderr.txt");
        // The cases share one folder: an output file left by one of them makes the checks of the
        // later ones fail too.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.csv"))) << c.what;
    }
}

}  // namespace
}  // namespace quiralto::teacher::testing
