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

// Each case leaves out or spoils one thing in a command line. The words in capitals stand for
// files and are turned into paths in a folder made anew for each case, so that no run sees what
// another left.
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
        // One student: the CPF is field 4 of the 41 record, the RA field 2 of the 42 record, and
        // the 2 that ends the line is field 7, the one "07 - Situação" names.
        dir.Write("IN", "40|1\r\n41||ANA|52998224725\r\n42|1000001|||||2\r\n");
        // Starts with record 30 where a student file starts with 40, which is what gets it
        // refused.
        dir.Write("TEACHERS", "30|1\r\n31|x\r\n");
        dir.Write("KEYS", "1000001\r\n");
        dir.Write("LIST", "RA,Valor\r\n1000001,3\r\n");
        // A title and no student, while NOKEYS below has only blank lines. Both files can be
        // opened and read, so the refusal is about having nothing to look for.
        dir.Write("EMPTYLIST", "RA,Valor\r\n");
        dir.Write("NOKEYS", "\r\n\r\n");
        // The length is given because the text holds NUL bytes, at which a plain literal would
        // end. It is split before ELF because the E would be read as part of the hex escape.
        dir.Write("BINKEYS", std::string("\x7F"
                                         "ELF\x02\x01\x01\0\0\0\n\x03",
                                         12));
        // A gigabyte without a byte written: refused before it is read.
        std::filesystem::resize_file(dir.Write("HUGEKEYS", "1000001\r\n"), std::uintmax_t{1} << 30);
        std::string args = c.args;
        for (const char* name : {"MISSING", "KEYS", "NOKEYS", "BINKEYS", "HUGEKEYS", "FOUND", "TEACHERS", "EMPTYLIST",
                                 "LIST", "IN", "OUT"}) {
            // The leading blank keeps KEYS from matching inside NOKEYS, BINKEYS or HUGEKEYS, so
            // the names can be tried in any order.
            const std::string word = std::string(" ") + name;
            for (auto at = args.find(word); at != std::string::npos; at = args.find(word, at + 1)) {
                const std::size_t end = at + word.size();
                // The placeholder must also end here, at a blank or at the end of the arguments;
                // if it does not, the search goes on one character later.
                if (end < args.size() && args[end] != ' ') continue;
                // MISSING becomes missing.txt, which is not written above, so opening it fails.
                // FOUND and OUT are not written either, so their presence after the run would mean
                // that the command made them.
                args.replace(at, word.size(), " " + dir.File(std::string(name) == "MISSING" ? "missing.txt" : name));
            }
        }
        EXPECT_EQ(RunCli(args, dir), 1) << args;
        EXPECT_FALSE(std::filesystem::exists(dir.File("OUT"))) << args;
        // Asked of every case, also those without --found, where it holds as long as the command
        // makes no such file by itself.
        EXPECT_FALSE(std::filesystem::exists(dir.File("FOUND"))) << args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << args << ": " << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(dir.Read("stdout.txt"), "") << args;
    }
}

// A list the search would read wrongly stops the command before anything is
// written, and the message names the line: a key with a blank inside would
// be searched by its first part, a short CPF passed over, a list separated by
// ";" read as keys that match no one.
TEST(CliStudentTools, ABadListStopsTheCommandAtTheLineAtFault) {
    const std::string update = "group-update --ies 1234 --campo \"07 - Situação\" --lista LIST IN OUT";
    const std::string byRa = "extract --ies 1234 --by ra --keys LIST --found FOUND IN OUT";
    const std::string byCpf = "extract --ies 1234 --by cpf --keys LIST --found FOUND IN OUT";
    // A message that starts with a colon holds the line number and the rest of the text, as in
    // ":2: a chave...". One without a colon is about the list as a whole and follows its name
    // directly. The checks below build the expected text from this.
    const struct {
        const char* what;
        std::string command;
        // A std::string and not a pointer, because the list of random bytes has a NUL inside and
        // is built with its length, 18.
        std::string list;
        const char* message;  // after the list's name
    } cases[] = {
        {"an empty key list", byRa, "", "não tem nenhuma chave"},
        {"only blank lines", byCpf, "\r\n  \r\n\t\r\n", "não tem nenhuma chave"},
        {"only a title", byRa, "RA\r\n", "não tem nenhuma chave"},
        {"an RA with a blank inside", byRa, "1000001\r\n70 00002\r\n", ":2: a chave \"70 00002\" tem espaços"},
        {"a CPF with a blank inside", byCpf, "529.982.247 25\r\n", ":1: a chave \"529.982.247 25\" tem espaços"},
        {"a CPF too short", byCpf, "52998224725\r\n123\r\n", ":2: \"123\" não é um CPF"},
        {"a CPF too long", byCpf, "529982247250\r\n", ":1: \"529982247250\" não é um CPF"},
        {"letters after the title", byRa, "RA\r\n1000001\r\nMARIA\r\n", ":3: \"MARIA\" não é um RA"},
        {"random bytes", byRa, std::string("\x89PNG\r\n\x1a\n\0\x01IHDR\xff\xfe\r\n", 18),
         "não foi lido: não é um arquivo de texto (a linha 3 tem bytes de controle)"},
        {"a list separated by semicolons", update, "RA;Situação\r\n1000001;6\r\n",
         ":2: \"1000001;6\" não é um RA nem um CPF; separe as colunas por vírgulas"},
        {"semicolons and no title", update, "1000001;6\r\n", ":1: \"1000001;6\" não é um RA nem um CPF"},
        {"a student without a key", update, "RA,Situação\r\n1000001,6\r\n,3\r\n", ":3: falta o RA ou CPF"},
        {"a key with a blank inside", update, "RA,Situação\r\n70 00002,6\r\n", ":2: \"70 00002\" não é um RA"},
        {"an empty list", update, "", "não tem nenhum aluno"},
        {"a title and no student", update, "RA,Situação\r\n", "não tem nenhum aluno"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("IN", "40|1234\r\n41||ANA|52998224725\r\n42|1000001|||||2\r\n");
        // FOUND exists before the run, with a text of its own, so the test can tell that a refused
        // command leaves an earlier result as it was instead of emptying or replacing it.
        dir.Write("FOUND", "40|1234\r\n41|antes\r\n");
        // The path is kept because the messages name the list by it.
        const std::string list = dir.Write("LIST", c.list);
        std::string args = c.command;
        for (const char* name : {"LIST", "FOUND", "IN", "OUT"}) {
            // The blank added for the search lets a placeholder at the very end, as OUT is, match
            // like the others. It does not move the positions, so the one found is good for args
            // too; at + 1 steps over the blank in front. The group-update commands have no FOUND,
            // hence the npos check.
            const std::size_t at = (args + " ").find(std::string(" ") + name + " ");
            if (at != std::string::npos) args.replace(at + 1, std::string(name).size(), dir.File(name));
        }
        EXPECT_EQ(RunCli(args, dir), 1) << c.what;
        const std::string err = dir.Read("stderr.txt");
        const std::string where = std::string(c.message).starts_with(":") ? "linha " : "";
        if (!where.empty()) {
            // Takes one digit, so the line number in a case must be below 10. For ":2: a chave..."
            // line is "2", substr(2) leaves ": a chave..." and the text looked for is "linha 2
            // de", the path of the list, then ": a chave...".
            const std::string line = std::string(c.message).substr(1, 1);
            EXPECT_NE(err.find("linha " + line + " de " + list + std::string(c.message).substr(2)), std::string::npos)
                << c.what << ": " << err;
        } else {
            EXPECT_NE(err.find(list + " " + c.message), std::string::npos) << c.what << ": " << err;
        }
        EXPECT_EQ(err.find('\n'), err.size() - 1) << c.what << ": one line: " << err;
        EXPECT_FALSE(std::filesystem::exists(dir.File("OUT"))) << c.what;
        // Compared in the update cases too, though their command does not name FOUND.
        EXPECT_EQ(dir.Read("FOUND"), "40|1234\r\n41|antes\r\n") << c.what;
        EXPECT_EQ(dir.Read("stdout.txt"), "") << c.what;
    }
}

// Whether a list's first line is a title is told by its content: a first
// line that holds a key is the first student, never skipped; a note after a
// key stays a note.
TEST(CliStudentTools, AListWithoutATitleKeepsItsFirstStudent) {
    // Two students, RA 1000001 and 1000002, both with 2 in field 7, so that each new value in the
    // update lists is a real change.
    const std::string students =
        "40|1234\r\n41||ANA|52998224725\r\n42|1000001|||||2\r\n"
        "41||BIA|11144477735\r\n42|1000002|||||2\r\n";
    const struct {
        const char* what;
        std::string command;
        std::string list;
        // The whole of stdout. A list without a title gets the headings Chave and Valor, and one
        // with a title keeps its own; Resultado is added to both. In the extraction the title RA
        // is not counted, so the total is 2, and the key of each line ends at the blank or tab
        // before the note.
        const char* printed;
    } cases[] = {
        {"group update without a title", "group-update --ies 1234 --campo \"07 - Situação\" --lista LIST IN OUT",
         "1000001,6\r\n1000002,3\r\n", "Chave,Valor,Resultado\n1000001,6,Atualizado\n1000002,3,Atualizado\n"},
        {"group update with a title", "group-update --ies 1234 --campo \"07 - Situação\" --lista LIST IN OUT",
         "RA,Situação\r\n1000001,6\r\n", "RA,Situação,Resultado\n1000001,6,Atualizado\n"},
        {"extraction with a title and notes", "extract --ies 1234 --by ra --keys LIST IN OUT",
         "RA\r\n1000001 Ana (nota)\r\n1000002\tBia\r\n",
         "Concluído! Total Pesquisado: 2\nEcontrados: 2 - Veja na outra abra.\nNão encontrados: 0 copiados para o "
         "clipboard!\n"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        dir.Write("IN", students);
        dir.Write("LIST", c.list);
        std::string args = c.command;
        for (const char* name : {"LIST", "IN", "OUT"}) {
            const std::size_t at = (args + " ").find(std::string(" ") + name + " ");
            // No check for npos is needed, since all three commands name LIST, IN and OUT. A new
            // case must do the same.
            args.replace(at + 1, std::string(name).size(), dir.File(name));
        }
        EXPECT_EQ(RunCli(args, dir), 0) << c.what << ": " << dir.Read("stderr.txt");
        EXPECT_EQ(dir.Read("stdout.txt"), c.printed) << c.what;
    }
}

// Keys copied from other systems: CPFs with dots and a dash, a Windows-1252 list.
TEST(CliStudentTools, ExtractFindsCpfsWrittenWithDotsAndADash) {
    TempFolder dir;
    dir.Write("IN",
              "40|1\r\n41||ANA|52998224725\r\n42|1000001|||||2\r\n41||JO\xC3O|11144477735\r\n"
              "42|1000002|||||2\r\n");
    // Without its dots and dash this is 52998224725, the CPF of ANA as the file writes it.
    dir.Write("KEYS", "529.982.247-25\r\n");
    ASSERT_EQ(RunCli("extract --ies 1 --by cpf --keys " + dir.File("KEYS") + " --found " + dir.File("FOUND") + " " +
                         dir.File("IN") + " " + dir.File("OUT"),
                     dir),
              0)
        << dir.Read("stderr.txt");
    EXPECT_NE(dir.Read("FOUND").find("ANA|52998224725"), std::string::npos) << dir.Read("FOUND");
    // Extraction divides the file: the student found goes to FOUND and is gone from OUT, where the
    // other one stays.
    EXPECT_EQ(dir.Read("OUT").find("ANA"), std::string::npos);
    // The byte C3 is Ã in Windows-1252. Had the name been converted to UTF-8, the letter would be
    // the two bytes C3 83 and this search would fail.
    EXPECT_NE(dir.Read("OUT").find("JO\xC3O"), std::string::npos);  // the file keeps its own bytes
}

}  // namespace
}  // namespace quiralto
