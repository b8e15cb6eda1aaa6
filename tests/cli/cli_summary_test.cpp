// quiralto-cli summary and course-counts: what they print is in the golden
// cases (tests/data/summary, tests/data/course-counts); here, bad arguments.
#include <gtest/gtest.h>

#include "tests/cli/run_cli.h"
#include "tests/support/record_lines.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::MigrationText;
using testing::Record;
using testing::RunCli;
using testing::TempFolder;

// Three students, each a 41 record followed by its 42 record. A pair is a field number and its
// value: {4, "1001"} puts 1001 in field 4.
const std::string kStudents =
    MigrationText("40", {Record("41", {{7, "5"}}), Record("42", {{4, "1001"}, {7, "2"}, {13, "012024"}, {14, "1"}}),
                         Record("41", {{7, "0"}}), Record("42", {{4, "9999"}, {7, "6"}, {13, "022023"}}),
                         Record("41", {}), Record("42", {{4, "1002"}, {7, "5"}})});

// The student file is good in every case that names it, so a refusal can only come from the year,
// the course list or a path that does not exist. The cases share one folder because the commands
// are given no output file.
TEST(CliSummary, BadArgumentsAreReportedOnOneLine) {
    TempFolder dir;
    dir.Write("alunos.txt", kStudents);
    // Begins with a blank so that it can follow any option.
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
        // For the files that do not exist, the table asks only that the message name them, not for
        // its wording.
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        // A refused command must not print part of a table before it fails.
        EXPECT_EQ(dir.Read("stdout.txt"), "") << c.args;
    }
}

}  // namespace
}  // namespace quiralto
