// quiralto-cli vagas: report files tallied as the vacancy window tallies
// them, and the totals written into a course file as "Ap. Vagas " writes them.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_utils.h"
#include "tests/course/vacancy_fixture.h"
#include "tests/support/run_command.h"

namespace quiralto::course::testing {
namespace {

// The command line is joined without quoting, so the paths must hold no blanks. Both output
// streams go to fixed names in the test's folder, and a second run overwrites them: whatever is
// needed from the first has to be read before.
int RunCli(const std::string& args, const TempFolder& dir) {
    return quiralto::testing::RunCommand(std::string(QUIRALTO_CLI) + " vagas " + args + " >" + dir.File("stdout.txt") +
                                         " 2>" + dir.File("stderr.txt"));
}

// A course record of 44 fields: its code and situation, "9" in fields 7 to 38.
std::string Course(const std::string& code, const std::string& situation = "") {
    // Six fields here, 32 nines and six closing fields make the 44. The nines stand for old
    // figures, so a block the update failed to touch shows up at once in the comparison.
    std::string line = "21|" + code + "|77|" + situation + "||1";
    for (int f = 7; f <= 38; ++f) line += "|9";
    return line + "|3200|0|0|1|0|60";
}

// The record as the update leaves it: the four blocks, then the fields after them.
std::string Updated(const std::string& code, const std::vector<std::string>& fields7to38) {
    // Field 4 is fixed as empty, so this fits only records built by Course without a situation.
    // The caller has to pass exactly 32 values, four blocks of eight, or the closing fields shift.
    std::string line = "21|" + code + "|77|||1";
    for (const auto& f : fields7to38) line += "|" + f;
    return line + "|3200|0|0|1|0|60";
}

// The order of the blocks decides the fields: 7 to 14, 15 to 22, 23 to 30 and 31 to 38.
std::vector<std::string> Blocks(std::initializer_list<std::vector<std::string>> blocks) {
    std::vector<std::string> fields;
    for (const auto& b : blocks) fields.insert(fields.end(), b.begin(), b.end());
    return fields;
}

// The block of a shift without totals, in a course that has totals for another shift: the first
// field says 0 and the other seven are emptied.
const std::vector<std::string> kZero{"0", "", "", "", "", "", "", ""};
const std::vector<std::string> kEmpty(8, "");

// Every test gets its own object and folder, so a test may overwrite the files the constructor
// wrote without disturbing another.
class CliVacancies : public ::testing::Test {
protected:
    TempFolder dir;
    std::string tables;

    // Writes a complete set of inputs in which the reports name their courses in different ways:
    // by e-MEC code, by a SISU code that needs the substitution table, or by name, shift and
    // campus alone.
    CliVacancies() {
        std::string offers = "CD_eMEC,NM_CURSO,TURNO,NM_CAMPUS\n";
        for (const CourseOffer& o : TestOffers().offers)
            offers += o.code + ",\"" + o.name + "\"," + o.shift + "," + o.campus + "\n";
        // The substitution turns SISU code 9001 into 1004, which is how the 50 places and 500
        // applicants of "ABI Engenharias" reach record 1004.
        tables = " --ofertas " + dir.Write("ofertas.csv", offers) + " --substituicoes " +
                 dir.Write("subst.csv", "Código SISU,Código e-MEC\n9001,1004\n") + " --regras " +
                 dir.Write("regras.csv", kTestRulesFile);
        dir.Write("sisu.txt",
                  "CódigoCurso\tCurso\tTurno\tGrau\tTotal de vagas\tTotal deInscritos\r\n"
                  "1001\tAdministração\tMatutino\tBacharelado\t40\t400\r\n"
                  "9001\tABI Engenharias\tIntegral\tABI\t50\t500\r\n");
        // This report has no shift column; the letter in brackets after the name gives it, M for
        // the morning row and N for the evening one.
        dir.Write("vestibular.txt",
                  "LT_EMEC\tNM_CURSO_TURNO_RES\t\t\tTOTAL_VAGAS\tTOTAL_INSCRITOS\n"
                  "1001\tAdministração (M-Centro)\t\t\t10\t100\n"
                  "1001\tAdministração (N-Centro)\t\t\t20\t50\n");
        // Without a code column the offer is found by name, shift and campus. The first line
        // belongs to 1001 in the evening; the second matches no offer and must end up in the list
        // of courses not found.
        dir.Write("reman.txt",
                  "CURSO\tCampus\t Vagas\tInscritos\n"
                  "Administração - Bacharelado-N\tCentro\t3\t7\n"
                  "Odontologia-I\tCentro\t1\t1\n");
        // Course 1005 names 1004 as its entry area in the last column.
        dir.Write("duracao.txt",
                  "CódigoCurso\tCurso\tGrau\tCampus\tDuração\tVinc. ABI\n"
                  "1001\tAdministração\tBacharelado\tCentro\t4\t\n"
                  "1005\tEngenharia Civil\tBacharelado\tCentro\t5\t1004\n"
                  "1004\tABI - Engenharias\t\tCentro\t5\t\n");
        // The header carries "OLD" so that the code given with --ies can be seen replacing it.
        dir.Write("in.txt", "20|OLD\r\n" + Course("1001") + "\r\n" + Course("1004") + "\r\n" + Course("1005") + "\r\n" +
                                Course("1003") + "\r\n" + Course("1007") + "\r\n");
    }

    std::string Reports() const {
        return " --sisu " + dir.File("sisu.txt") + " --vestibular " + dir.File("vestibular.txt") + " --remanescentes " +
               dir.File("reman.txt") + " --duracao " + dir.File("duracao.txt");
    }
};

TEST_F(CliVacancies, TalliesTheReportsAndWritesTheTotalsIntoTheCourseFile) {
    // For 1001 in the morning, SISU's 40 places and 400 applicants and the entrance exam's 10 and
    // 100 add up to 50 and 500. In the evening there are 20 and 50 from the exam, with 3 and 7
    // from the remaining places kept in fields of their own.
    ASSERT_EQ(RunCli("--ies 777" + tables + Reports() + " --total " + dir.File("total.csv") + " " + dir.File("in.txt") +
                         " " + dir.File("out.txt"),
                     dir),
              0)
        << dir.Read("stderr.txt");
    // An offer that cannot be located is reported but does not fail the run: the exit code above
    // is still 0 and the totals are written.
    EXPECT_EQ(dir.Read("stdout.txt"), "Não localizados: \nOdontologia, Integral, , Centro\n");
    const std::string expected =
        "20|777\r\n" +
        Updated("1001", Blocks({{"1", "4", "50", "0", "0", "500", "0", "0"},
                                kZero,
                                {"1", "4", "20", "3", "0", "50", "7", "0"},
                                kZero})) +
        "\r\n" +
        // The entry area's remaining and special figures are 0; its linked course has no totals.
        Updated("1004", Blocks({kZero, kZero, kZero, {"1", "5", "50", "0", "0", "500", "0", "0"}})) + "\r\n" +
        Updated("1005", Blocks({kZero, kZero, kZero, {"1", "5", "", "0", "0", "", "0", "0"}})) + "\r\n" +
        // A distance course is not written; an offer no report names gets the zeros of "Limpar".
        Updated("1003", Blocks({kEmpty, kEmpty, kEmpty, kEmpty})) + "\r\n" +
        Updated("1007", Blocks({kZero, kZero, kZero, {"1", "0", "0", "0", "0", "0", "0", "0"}})) + "\r\n";
    EXPECT_EQ(dir.Read("out.txt"), expected);
    const std::vector<std::string> total = SplitLines(dir.Read("total.csv"));
    ASSERT_EQ(total.size(), 10u);
    EXPECT_EQ(total[0], "CD,Turno,VS,CS,VV,CV,TV,TC,VR,CR,VE,CE,Duração,\"Vinc. ABI\"");
    // Columns TV and TC are the sums of the two pairs before them: 40 + 10 and 400 + 100.
    EXPECT_EQ(total[1], "1001,Matutino,40,400,10,100,50,500,0,0,0,0,4,0");
    EXPECT_EQ(total[5], "1003,EAD,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(CliVacancies, FailuresWriteNothing) {
    dir.Write("alunos.txt", "40|777\r\n41|1|ANA\r\n42|1|A1\r\n");
    dir.Write("turnos.csv", "CD_eMEC,NM_CURSO,TURNO,NM_CAMPUS\n1001,Administração,Diurno,Centro\n");
    dir.Write("sisu-texto.txt",
              "CódigoCurso\tCurso\tTurno\tGrau\tVagas\tInscritos\n"
              "1001\tAdministração\tMatutino\tBacharelado\tquarenta\t400\n");
    // The expected standard output is compared at its end, the error text anywhere in the stream.
    // The random bytes are built with the length 7 because one of them is zero.
    const struct {
        const char* what;
        std::string args;
        std::string stdoutEnd;
        std::string stderrPart;
    } cases[] = {
        {"a missing course file", "--ies 777" + tables + " " + dir.File("nada.txt"), "", "nada.txt"},
        {"a student file", "--ies 777" + tables + " " + dir.File("alunos.txt"), "", "não é deste módulo"},
        {"a missing report", "--ies 777 --sisu " + dir.File("nada.txt") + " " + dir.File("in.txt"), "", "nada.txt"},
        {"an offer whose shift is no shift",
         "--ies 777 --ofertas " + dir.File("turnos.csv") + Reports() + " " + dir.File("in.txt"),
         "\nCurso não encontrado: 1001\n", ""},
        {"no institution code", dir.File("in.txt"), "", "--ies"},
        {"a count that is no number",
         "--ies 777" + tables + " --sisu " + dir.File("sisu-texto.txt") + " " + dir.File("in.txt"),
         "nada foi gravado nos cursos):\n1001 Matutino TV: \"quarenta\"\n", ""},
        {"an empty report", "--ies 777 --sisu " + dir.Write("vazio.txt", "") + " " + dir.File("in.txt"), "",
         "vazio.txt não tem nenhuma linha de dados"},
        {"a report of titles only",
         "--ies 777 --vestibular " + dir.Write("titulos.txt", "LT_EMEC\tNM_CURSO_TURNO_RES\r\n\r\n") + " " +
             dir.File("in.txt"),
         "", "titulos.txt não tem nenhuma linha de dados"},
        {"a report of random bytes",
         "--ies 777 --remanescentes " + dir.Write("bytes.txt", std::string("\xE3\x91\x07\x00\xC1\n\x02", 7)) + " " +
             dir.File("in.txt"),
         "", "bytes.txt não foi lido: não é um arquivo de texto"},
    };
    // The cases share one folder, so an output file wrongly written by one would make the later
    // ones fail as well; look at the first failure.
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.args + " " + dir.File("out.txt") + " --total " + dir.File("total.csv"), dir), 1) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.File("total.csv"))) << c.what;
        EXPECT_TRUE(dir.Read("stdout.txt").ends_with(c.stdoutEnd)) << c.what << ": " << dir.Read("stdout.txt");
        EXPECT_NE(dir.Read("stderr.txt").find(c.stderrPart), std::string::npos)
            << c.what << ": " << dir.Read("stderr.txt");
    }
}

// Reports saved by a spreadsheet as tab-separated text in Windows-1252: every
// accented course is found as in the UTF-8 copy.
TEST_F(CliVacancies, AWindows1252ReportTalliesAsItsUtf8Copy) {
    // Both runs use the same arguments up to the output name, so a difference can only come from
    // the encoding of the reports.
    const std::string args = "--ies 777" + tables + Reports() + " " + dir.File("in.txt") + " ";
    ASSERT_EQ(RunCli(args + dir.File("utf8.txt"), dir), 0) << dir.Read("stderr.txt");
    // Kept now because the second run writes over stdout.txt.
    const std::string messages = dir.Read("stdout.txt");
    // The reports are converted in place, which has to follow the first run. A letter without a
    // Windows-1252 byte makes value() throw, so the test fails instead of comparing damaged
    // reports.
    for (const char* report : {"sisu.txt", "vestibular.txt", "reman.txt", "duracao.txt"})
        dir.Write(report, Utf8ToLatin1(dir.Read(report)).value());
    ASSERT_EQ(RunCli(args + dir.File("1252.txt"), dir), 0) << dir.Read("stderr.txt");
    EXPECT_EQ(dir.Read("1252.txt"), dir.Read("utf8.txt"));
    EXPECT_EQ(dir.Read("stdout.txt"), messages);
    // Equal files alone would also pass if both runs had missed the course. This offer is found by
    // its accented name, so its block proves the match.
    EXPECT_NE(dir.Read("1252.txt").find("|1|4|20|3|0|50|7|0|"), std::string::npos);  // the accented remaining offer
}

}  // namespace
}  // namespace quiralto::course::testing
