// quiralto-cli lab-count: "Contagem de Lab." over a laboratory file, the
// count table written as its "Salvar" writes it, the "Lab. por Curso" text.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "common/grid_text.h"
#include "tests/laboratory/lab_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

// quiralto-cli is built into the same folder as the test programs; its
// output goes to stdout.txt and stderr.txt in the folder.
int RunCli(const std::string& args, const TempFolder& dir) {
    // The link /proc/self/exe gives the path of the running test program, so the command is found
    // whatever the current folder is.
    const std::string cli = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quiralto-cli").string();
    // The shell splits this line and nothing is quoted, so the paths in it must hold no blanks.
    // Each run overwrites both output files, and a test has to read them before the next run.
    const std::string command = cli + " " + args + " >" + dir.File("stdout.txt") + " 2>" + dir.File("stderr.txt");
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. A command ended by a signal gives -1,
    // which matches neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Course 1005 is marked EXTINTO and is not among the courses of the window's grid, so the command
// has to drop it for the two tables to have the same number of rows.
class CliLabCount : public LabFixture {
protected:
    CliLabCount() {
        home.Write("emec.csv", std::string(kCourseList) + "1005,Bacharelado,Presencial - EXTINTO,ARTES,Centro,,,,,,\r\n");
        home.Write("labs.txt", LabFile({Lab("QUÍMICA"), Link("1001"), Link("1002"), Lab("FÍSICA"), Link("1001")}));
    }
    // File names are taken relative to the home folder. Cases that leave out --ies or --emec, or
    // name another course list, have to spell out their arguments.
    std::string Args(const std::string& ies, const std::string& in, const std::string& out = "out.csv") const {
        return "lab-count --ies " + ies + " --emec " + home.File("emec.csv") + " " + home.File(in) + " " +
               home.File(out);
    }
};

TEST_F(CliLabCount, WritesTheCountTableAndPrintsTheCountPerCourse) {
    ASSERT_EQ(RunCli(Args("1234", "labs.txt"), home), 0) << home.Read("stderr.txt");
    // The window's tab after the same count.
    LoadTable({Lab("QUÍMICA"), Link("1001"), Link("1002"), Lab("FÍSICA"), Link("1001")});
    courses.BtContagemLabClick();
    // The file is read back into a grid and compared cell by cell, since the list column holds
    // line breaks inside its cells and a comparison by text lines would split them.
    StringGrid written;
    LoadCsvIntoGrid(written, home.File("out.csv"));
    ASSERT_EQ(written.RowCount(), sgCursosEmec.RowCount());
    for (int r = 0; r < written.RowCount(); ++r) EXPECT_EQ(written.RowStrings(r), sgCursosEmec.RowStrings(r)) << r;
    // Only courses with a laboratory are printed, each after a blank line: 1001 has two, 1002 has
    // one, and 1003 and 1004 do not appear.
    EXPECT_EQ(home.Read("stdout.txt"),
              "\n1001 - QUÍMICA - Bacharelado - Campus Centro\n   QUÍMICA\n   FÍSICA\n"
              "\n1002 - FÍSICA - Licenciatura - EAD\n   QUÍMICA\n");
    EXPECT_EQ(home.Read("stderr.txt"), "");

    // A file of another institution is counted all the same, with a warning.
    ASSERT_EQ(RunCli(Args("999", "labs.txt"), home), 0);
    EXPECT_EQ(home.Read("stderr.txt"),
              "quiralto-cli: aviso: o cabeçalho de " + home.File("labs.txt") + " é da IES 1234, não de 999\n");
}

TEST_F(CliLabCount, BadInputWritesNothing) {
    home.Write("alunos.txt", "40|1234\r\n41|ANA\r\n");
    home.Write("vazio.txt", "");
    // Each message is only a fragment, searched for anywhere in stderr.
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {Args("1234", "alunos.txt"), "não é deste módulo"},
        {Args("1234", "falta.txt"), "Não foi possível abrir o arquivo"},
        {Args("1234", "vazio.txt"), "está vazio"},
        {"lab-count --ies 1234 --emec " + home.File("falta.csv") + " " + home.File("labs.txt") + " " +
             home.File("out.csv"),
         "Não foi possível abrir o arquivo"},
        {"lab-count --emec " + home.File("emec.csv") + " " + home.File("labs.txt") + " " + home.File("out.csv"),
         "informe o código da IES"},
        {"lab-count --ies 1234 " + home.File("labs.txt") + " " + home.File("out.csv"), "informe a lista de cursos"},
        {Args("1234", "labs.txt", "labs.txt"), "é um dos arquivos de entrada"},
        {Args("1234", "labs.txt", "emec.csv"), "é um dos arquivos de entrada"},
    };
    // The last two cases name an input as the output, so the contents from before the runs are
    // needed to show that neither input was overwritten.
    const std::string labs = home.Read("labs.txt");
    const std::string emec = home.Read("emec.csv");
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.args, home), 1) << c.args;
        EXPECT_NE(home.Read("stderr.txt").find(c.message), std::string::npos) << home.Read("stderr.txt");
        EXPECT_EQ(home.Read("stdout.txt"), "") << c.args;
        // The cases share this path, so a file written by one of them would make the later ones
        // fail too.
        EXPECT_FALSE(std::filesystem::exists(home.File("out.csv"))) << c.args;
        EXPECT_EQ(home.Read("labs.txt"), labs) << c.args;
        EXPECT_EQ(home.Read("emec.csv"), emec) << c.args;
    }
}

}  // namespace
}  // namespace quiralto::laboratory::testing
