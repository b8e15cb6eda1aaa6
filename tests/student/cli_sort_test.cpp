// quiralto-cli sort: a student file sorted as the "Ordenar por" menu sorts
// it and written as Pelmora saves it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/file_io.h"
#include "common/settings.h"
#include "tests/student/student_fixture.h"
#include "tests/support/run_command.h"

namespace quiralto::student::testing {
namespace {

// quiralto-cli is built into the same folder as the test programs.
int RunCli(const std::string& args, const TempFolder& dir) {
    // Callers expect 0 when the sort worked and 1 when it was refused. The error output goes to
    // stderr.txt in the test's folder and the next run overwrites it, so read it before calling
    // again.
    const std::string cli = PathText(PathOf(ExecutableFolder()) / "quiralto-cli");
    const std::string command = cli + " " + args + " 2>" + dir.File("stderr.txt");
    return quiralto::testing::RunCommand(command);
}

// Each line ends in CR and LF, the last one too; the input files below use LF alone.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

// It starts with a blank because it is appended to the other arguments as it stands.
const std::string kLayouts = std::string(" --layouts ") + QUIRALTO_DATA_SOURCE_DIR;

TEST(CliSort, SortsTheBlocksAsTheMenuAndWritesTheFileAsPelmoraSaves) {
    TempFolder dir;
    const std::string a41 = Rec("41", {{3, "A"}});
    const std::string a42 = Rec("42", {{4, "50"}, {13, "012024"}});
    const std::string b41 = Rec("41", {{3, "B"}});
    const std::string b42 = Rec("42", {{4, "40"}, {7, "5"}, {13, "022023"}});
    const std::string b42new = Rec("42", {{4, "70"}, {13, "012024"}});
    const std::string c41 = Rec("41", {{3, "C"}});
    const std::string c42 = Rec("42", {{4, "60"}, {13, "022022"}});
    // Three things must not reach the output: the header text OLD, which gives way to the --ies
    // value, the surplus field after A's record 42 and the bare LF line ends.
    dir.Write("in.txt", "40|OLD\n" + a41 + "\n" + a42 + "|extra\n" + b41 + "\n" + b42 + "\n" + b42new + "\n" + c41 +
                            "\n" + c42 + "\n");
    // A block is placed by its first record 42. B counts with entry 022023 and course 40, not with
    // 012024 and 70, so by entry the order is C (022022), B, A (012024), and by course B (40), A
    // (50), C (60).
    const struct {
        const char* by;
        std::vector<std::string> lines;
    } cases[] = {
        {"ingresso", {"40|777", c41, c42, b41, b42, b42new, a41, a42}},
        {"curso", {"40|777", b41, b42, b42new, a41, a42, c41, c42}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(RunCli(std::string("sort --by ") + c.by + " --ies 777" + kLayouts + " " + dir.File("in.txt") + " " +
                             dir.File("out.txt"),
                         dir),
                  0)
            << dir.Read("stderr.txt");
        EXPECT_EQ(dir.Read("out.txt"), Lines(c.lines)) << c.by;
    }
}

TEST(CliSort, ABadCommandLineOrFileWritesNothing) {
    TempFolder dir;
    // This input is well formed, so the refusals come from the arguments.
    dir.Write("in.txt", "40|1\n" + Rec("41", {}) + "\n" + Rec("42", {}) + "\n");
    const std::pair<std::string, std::string> cases[] = {
        {"sort --by nome --ies 1 @IN @OUT", "critério inválido: 'nome'"},
        {"sort --by ra @IN @OUT", "informe o código da IES"},
        {"sort --by ra --ies 1 @MISSING @OUT", "Não foi possível abrir o arquivo"},
        {"sort --by ra --ies 1 --layouts /nonexistent @IN @OUT", "LeiauteParte1_Al2024.csv"},
        {"sort --by ra --ies 1 @IN", "esperados 2 arquivos"},
    };
    // The pair is copied because the placeholders in args are replaced by paths known only at run
    // time.
    for (auto [args, message] : cases) {
        for (const auto& [from, to] : {std::pair{"@IN", "in.txt"}, std::pair{"@OUT", "out.txt"},
                                       std::pair{"@MISSING", "missing.txt"}}) {
            const auto at = args.find(from);
            if (at != std::string::npos) args.replace(at, std::string(from).size(), dir.File(to));
        }
        // The case with a bad layout folder brings its own option. The others get the real folder,
        // so they fail for the reason they name.
        if (args.find("--layouts") == std::string::npos) args += kLayouts;
        EXPECT_EQ(RunCli(args, dir), 1) << args;
        EXPECT_NE(dir.Read("stderr.txt").find(message), std::string::npos) << dir.Read("stderr.txt");
        // The cases share one folder, so a file written by one would also fail those after it.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt"))) << args;
    }
}

}  // namespace
}  // namespace quiralto::student::testing
