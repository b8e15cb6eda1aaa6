// quiralto-cli extract and group-update: what they write is in the golden
// cases (tests/data/extract-*, group-update-*); here, bad input.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::RunCli;
using testing::TempFolder;

TEST(CliStudentTools, BadInputSaysWhyOnOneLineAndWritesNothing) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"extract --by ra --keys KEYS IN OUT", "informe o código da IES com --ies"},
        {"extract --ies 1 --keys KEYS IN OUT", "informe a chave (cpf ou ra) com --by"},
        {"extract --ies 1 --by nome --keys KEYS IN OUT", "chave inválida: 'nome'"},
        {"extract --ies 1 --by ra IN OUT", "informe o arquivo de chaves com --keys"},
        {"extract --ies 1 --by ra --keys MISSING --found FOUND IN OUT", "Não foi possível abrir o arquivo"},
        {"extract --ies 1 --by ra --keys KEYS --found FOUND TEACHERS OUT", "não é deste módulo"},
        {"extract --ies 1 --by ra --keys KEYS IN", "esperados 2 arquivos"},
        {"extract --ies 1 --by ra --keys NOKEYS --found FOUND IN OUT", "NOKEYS não tem nenhuma chave"},
        {"extract --ies 1 --by cpf --keys BINKEYS --found FOUND IN OUT",
         "BINKEYS não foi lido: não é um arquivo de texto (a linha 1 tem bytes de controle)"},
        {"extract --ies 1 --by ra --keys HUGEKEYS --found FOUND IN OUT", "HUGEKEYS não foi lido: passa de 64 MB"},
        {"group-update --ies 1 --campo \"7 - Situação\" --lista LIST IN OUT", "campo inválido: '7 - Situação'"},
        {"group-update --ies 1 --campo \"\" --lista LIST IN OUT", "informe o campo com --campo"},
        {"group-update --ies 1 --campo \"07 - Situação\" IN OUT", "informe a lista de alunos com --lista"},
        {"group-update --ies 1 --campo \"07 - Situação\" --lista MISSING IN OUT", "Não foi possível abrir o arquivo"},
        {"group-update --ies 1 --campo \"07 - Situação\" --lista EMPTYLIST IN OUT", "não tem nenhum aluno"},
        {"group-update --ies 1 --campo \"07 - Situação\" --lista LIST MISSING OUT", "Não foi possível abrir o arquivo"},
        {"group-update --campo \"07 - Situação\" --lista LIST IN OUT", "informe o código da IES com --ies"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("IN", "40|1\r\n41||ANA|52998224725\r\n42|1000001|||||2\r\n");
        dir.Write("TEACHERS", "30|1\r\n31|x\r\n");
        dir.Write("KEYS", "1000001\r\n");
        dir.Write("LIST", "RA,Valor\r\n1000001,3\r\n");
        dir.Write("EMPTYLIST", "RA,Valor\r\n");
        dir.Write("NOKEYS", "\r\n\r\n");
        dir.Write("BINKEYS", std::string("\x7F"
                                         "ELF\x02\x01\x01\0\0\0\n\x03",
                                         12));
        // A gigabyte without a byte written: refused before it is read.
        std::filesystem::resize_file(dir.Write("HUGEKEYS", "1000001\r\n"), std::uintmax_t{1} << 30);
        std::string args = c.args;
        for (const char* name : {"MISSING", "KEYS", "NOKEYS", "BINKEYS", "HUGEKEYS", "FOUND", "TEACHERS", "EMPTYLIST",
                                 "LIST", "IN", "OUT"}) {
            const std::string word = std::string(" ") + name;
            for (auto at = args.find(word); at != std::string::npos; at = args.find(word, at + 1)) {
                const std::size_t end = at + word.size();
                if (end < args.size() && args[end] != ' ') continue;
                args.replace(at, word.size(), " " + dir.File(std::string(name) == "MISSING" ? "missing.txt" : name));
            }
        }
        EXPECT_EQ(RunCli(args, dir), 1) << args;
        EXPECT_FALSE(std::filesystem::exists(dir.File("OUT"))) << args;
        EXPECT_FALSE(std::filesystem::exists(dir.File("FOUND"))) << args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << args << ": " << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(dir.Read("stdout.txt"), "") << args;
    }
}

// Keys copied from other systems: CPFs with dots and a dash, a Windows-1252 list.
TEST(CliStudentTools, ExtractFindsCpfsWrittenWithDotsAndADash) {
    TempFolder dir;
    dir.Write("IN",
              "40|1\r\n41||ANA|52998224725\r\n42|1000001|||||2\r\n41||JO\xC3O|11144477735\r\n"
              "42|1000002|||||2\r\n");
    dir.Write("KEYS", "529.982.247-25\r\n");
    ASSERT_EQ(RunCli("extract --ies 1 --by cpf --keys " + dir.File("KEYS") + " --found " + dir.File("FOUND") + " " +
                         dir.File("IN") + " " + dir.File("OUT"),
                     dir),
              0)
        << dir.Read("stderr.txt");
    EXPECT_NE(dir.Read("FOUND").find("ANA|52998224725"), std::string::npos) << dir.Read("FOUND");
    EXPECT_EQ(dir.Read("OUT").find("ANA"), std::string::npos);
    EXPECT_NE(dir.Read("OUT").find("JO\xC3O"), std::string::npos);  // the file keeps its own bytes
}

}  // namespace
}  // namespace quiralto
