// quiralto-cli sort: a student file sorted as the "Ordenar por" menu sorts
// it and written as Pelmora saves it (tests/data/sort-*); here, bad command lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/run_cli.h"
#include "tests/support/record_lines.h"
#include "tests/support/temp_folder.h"

namespace quiralto::testing {
namespace {

// Starts with a blank so that it can be added straight to the end of a command line.
const std::string kLayouts = std::string(" --layouts ") + QUIRALTO_DATA_SOURCE_DIR;

TEST(CliSort, ABadCommandLineOrFileWritesNothing) {
    TempFolder dir;
    // A header and one student, a 41 record with its 42 record, so that the refusals come from the
    // arguments and not from this file.
    dir.Write("in.txt", "40|1\n" + Record("41", {}) + "\n" + Record("42", {}) + "\n");
    const std::pair<std::string, std::string> cases[] = {
        {"sort --by nome --ies 1 @IN @OUT", "critério inválido: 'nome'"},
        {"sort --by ra @IN @OUT", "informe o código da IES"},
        {"sort --by ra --ies 1 @MISSING @OUT", "Não foi possível abrir o arquivo"},
        {"sort --by ra --ies 1 --layouts /nonexistent @IN @OUT", "LeiauteParte1_Al2024.csv"},
        {"sort --by ra --ies 1 @IN", "esperados 2 arquivos"},
    };
    // The pair is copied, not bound by reference, because args is rewritten below while the table
    // is const.
    for (auto [args, message] : cases) {
        // The @ sets the placeholders apart from ordinary words and from each other: @IN is not
        // found inside @MISSING, so the order of the replacements does not matter. A placeholder
        // the case does not use is skipped.
        for (const auto& [from, to] :
             {std::pair{"@IN", "in.txt"}, std::pair{"@OUT", "out.txt"}, std::pair{"@MISSING", "missing.txt"}}) {
            const auto at = args.find(from);
            if (at != std::string::npos) args.replace(at, std::string(from).size(), dir.File(to));
        }
        // The case with /nonexistent must keep its own folder, since its message names the layout
        // file that could not be read there.
        if (args.find("--layouts") == std::string::npos) args += kLayouts;
        EXPECT_EQ(RunCli(args, dir), 1) << args;
        EXPECT_NE(dir.Read("stderr.txt").find(message), std::string::npos) << dir.Read("stderr.txt");
        // One folder serves all the cases, so out.txt must still be absent after each of them.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt"))) << args;
    }
}

}  // namespace
}  // namespace quiralto::testing
