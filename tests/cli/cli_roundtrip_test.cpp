// quiralto-cli roundtrip: each module's file as its program writes it (the
// golden cases tests/data/roundtrip-*), the previous student layout and errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::RunCli;
using testing::TempFolder;

// Builds a record whose fields hold their own numbers, the type being field 1: Fields("41", 4)
// gives "41|2|3|4". A count of 1 gives the type alone.
std::string Fields(const std::string& type, int count) {
    std::string line = type;
    for (int k = 2; k <= count; ++k) line += "|" + std::to_string(k);
    return line;
}

TEST(CliRoundTrip, PreviousStudentLayoutIsAdjusted) {
    TempFolder dir;
    std::string old42 = "42";
    // Field k holds k, except field 28, which holds 1. The numbers show in the output which fields
    // stayed where they were: 63 is still there near the end, but 0, 1 and a run of zeros follow
    // it instead of 64 and 65.
    for (int k = 2; k <= 65; ++k) old42 += k == 28 ? "|1" : "|" + std::to_string(k);
    dir.Write("in.txt", "40|1\n" + Fields("41", 22) + "\n" + old42 + "\n");
    const std::string layouts = std::string(" --layouts ") + QUIRALTO_DATA_SOURCE_DIR;
    ASSERT_EQ(RunCli("roundtrip --module aluno --federal --ies 9" + layouts + " " + dir.File("in.txt") + " " +
                         dir.File("out.txt"),
                     dir),
              0);
    const std::string out = dir.Read("out.txt");
    // The search includes the line break so that only a line starting with 42 matches, not a field
    // holding 42. If there is no such line, find gives npos and substr throws, which fails the
    // test.
    const std::string line42 = out.substr(out.find("\r\n42|"));
    EXPECT_NE(line42.find("|63|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|\r\n"), std::string::npos) << line42;
}

TEST(CliRoundTrip, ErrorsLeaveNoOutput) {
    const std::string layouts = std::string(" --layouts ") + QUIRALTO_DATA_SOURCE_DIR;
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"roundtrip --module aluno --ies 1 MISSING OUT", "Não foi possível abrir o arquivo"},
        {"roundtrip --module nada --ies 1 IN OUT", "módulo inválido"},
        {"roundtrip --module aluno IN OUT", "informe o código da IES"},
        {"roundtrip --module aluno --ies 1 --layouts /nonexistent IN OUT", "LeiauteParte1_Al2024.csv"},
        {"roundtrip --module aluno --ies 1 --bogus IN OUT", "opção desconhecida"},
        {"desconhecido", "comando desconhecido"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("IN", "40|1\n41|a\n");
        std::string args = c.args;
        // Replaces the first occurrence only, and leaves the arguments alone when the placeholder
        // is absent, so each case can go through all three calls.
        const auto replace = [&](const std::string& from, const std::string& to) {
            const auto pos = args.find(from);
            if (pos != std::string::npos) args.replace(pos, from.size(), to);
        };
        replace("MISSING", dir.File("missing.txt"));
        // The blanks on both sides keep IN from matching inside a longer word or a path already
        // put in.
        replace(" IN ", " " + dir.File("IN") + " ");
        replace("OUT", dir.File("OUT"));
        // A case with its own --layouts keeps it, since the bad folder is what it tests. The
        // unknown command gets none, so that its name stays the only thing wrong with it.
        if (args.find("--layouts") == std::string::npos && args.rfind("roundtrip", 0) == 0) args += layouts;
        EXPECT_EQ(RunCli(args, dir), 1) << args;
        EXPECT_FALSE(std::filesystem::exists(dir.File("OUT"))) << args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The first line break must be the last character, so the message is exactly one line.
        // With an empty text both sides would be npos and agree; the message check above is what
        // rules that out.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
}

// A file that is not the module's (or no migration file at all) is refused
// with what was expected, and nothing is written.
TEST(CliRoundTrip, AFileNotOfTheModuleIsRefused) {
    const std::string layouts = std::string(" --layouts ") + QUIRALTO_DATA_SOURCE_DIR;
    const struct {
        const char* module;
        // A std::string because the laboratorio case holds NUL bytes and is built with its length,
        // 10. Its literal is split after \x7f because the E that follows would be read as another
        // hex digit. The last case has 1,000 bars, which make 1,001 fields, one more than the
        // limit in the message.
        std::string input;
        const char* message;
    } cases[] = {
        {"aluno", "30|1\n31|x\n", "não é deste módulo: a primeira linha deve ser o registro 40 (cabeçalho), mas é do tipo \"30\""},
        {"docente", "40|1\n41|x\n", "o registro 30 (cabeçalho), mas é do tipo \"40\""},
        {"curso", "21|1\n", "o registro 20 (cabeçalho), mas é do tipo \"21\""},
        {"laboratorio", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10),
         "o registro 10 (cabeçalho), mas não é um registro de arquivo de migração"},
        {"aluno", "|40|1\n", "o registro 40 (cabeçalho), mas é um registro sem tipo"},
        {"aluno", "\n\r\n", "está vazio"},
        {"aluno", "40|1\n" + std::string(1000, '|') + "\n", "a linha 2 tem mais de 1.000 campos"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("in.txt", c.input);
        // The layouts are passed for all four modules, so the same command line serves each case.
        EXPECT_EQ(RunCli(std::string("roundtrip --module ") + c.module + " --ies 1" + layouts + " " +
                             dir.File("in.txt") + " " + dir.File("out.txt"),
                         dir),
                  1)
            << c.message;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt"))) << c.message;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

// A quote that never closes is an ordinary character, said on stderr; the
// rest of the file reads as ever.
TEST(CliRoundTrip, AStrayQuoteIsReadAsACharacterAndSaidSo) {
    TempFolder dir;
    dir.Write("in.txt", "10|1\n11|\"LAB|7|x\n12|555\n11|B|8|y\n");
    ASSERT_EQ(RunCli("roundtrip --module laboratorio --ies 9 " + dir.File("in.txt") + " " + dir.File("out.txt"), dir), 0)
        << dir.Read("stderr.txt");
    // Two things change: the header takes the institution from --ies, 10|1 becoming 10|9, and each
    // line now ends in CR LF. The quote and the other fields come out as they went in.
    EXPECT_EQ(dir.Read("out.txt"), "10|9\r\n11|\"LAB|7|x\r\n12|555\r\n11|B|8|y\r\n");
    EXPECT_EQ(dir.Read("stderr.txt"), "quiralto-cli: aviso: O arquivo " + dir.File("in.txt") +
                                          " tem aspas que nunca se fecham, lidas como caracteres comuns (linha 2).\n");
}

}  // namespace
}  // namespace quiralto
