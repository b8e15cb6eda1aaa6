// What every quiralto-cli command promises about its files: an output never
// takes the place of an input, an input that is a pipe, a device or a folder
// is refused at once, a command that fails leaves every file as it was, the
// reasons are in Portuguese and nothing from a file steers the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/cli/run_cli.h"
#include "tests/support/record_lines.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

namespace fs = std::filesystem;
using testing::MigrationText;
using testing::Record;
using testing::RunCli;
using testing::TempFolder;

// One small valid input of each kind, in a folder of its own.
class CliFiles : public ::testing::Test {
protected:
    TempFolder dir;
    // The files that Contents() reads and compares. A file written by the constructor but left out
    // of this list would change unnoticed.
    std::vector<std::string> inputs{"alunos.txt",  "docentes.txt", "cursos.txt", "labs.txt",  "emec.csv",
                                    "tarvina.csv", "inep.csv",     "chaves.txt", "lista.csv", "sisu.txt"};

    // GoogleTest builds the fixture anew for each test, so every test starts with a fresh folder.
    // The files refer to each other: the CPF 52998224725 joins students, teachers and staff, the
    // course 1001 joins courses, labs and emec.csv, and 1000001 is the student's key in chaves.txt
    // and lista.csv.
    CliFiles() {
        dir.Write("alunos.txt", MigrationText("40", {Record("41", {{3, "ANA"}, {4, "52998224725"}}),
                                                     Record("42", {{2, "1000001"}, {4, "1001"}, {7, "2"}})}));
        dir.Write("docentes.txt",
                  MigrationText("30", {Record("31", {{3, "ANA"}, {4, "52998224725"}}), Record("32", {{2, "1001"}})}));
        dir.Write("cursos.txt", MigrationText("20", {Record("21", {{2, "1001"}})}));
        dir.Write("labs.txt", MigrationText("10", {Record("11", {{2, "QUÍMICA"}}), "12|1001"}));
        dir.Write("emec.csv", "Código,Grau,Modalidade,Nome,Local\r\n1001,Bacharelado,Presencial,QUÍMICA,Centro\r\n");
        // The shared CPF stands in the CPF2 column; the CPF column holds just "x".
        dir.Write("tarvina.csv",
                  "MATRICULA,NOME COMPLETO,CPF,CPF2,a,b,c,d,e,f,SIGLA,ADMISSAO,RESCISAO\r\n"
                  "M1,ANA,x,52998224725,,,,,,,DEP-A,01/01/2010,\r\n");
        dir.Write("inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;52998224725\r\n");
        dir.Write("chaves.txt", "1000001\r\n");
        dir.Write("lista.csv", "RA,Situação\r\n1000001,6\r\n");
        // Titles only, separated by tabs: a list with no courses.
        dir.Write("sisu.txt", "CódigoCurso\tCurso\tTurno\tGrau\tTotal de vagas\tTotal deInscritos\r\n");
    }

    // The contents come in the order of `inputs`, so two snapshots can be compared directly with
    // ==.
    std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const std::string& name : inputs) contents.push_back(dir.Read(name));
        return contents;
    }

    // Exit 1, one line on the error output, nothing on the standard one.
    void ExpectRefused(const std::string& args, const std::string& message) {
        EXPECT_EQ(RunCli(args, dir), 1) << args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(message), std::string::npos) << args << ": " << err;
        // The first line break must be the last byte, which means exactly one line. For an empty
        // output both sides would be npos, so it is the search for the message above that catches
        // a silent failure.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << args << ": one line: " << err;
        EXPECT_EQ(dir.Read("stdout.txt"), "") << args;
    }
};

// The blanks at both ends let it stand directly between two arguments. Being a std::string, it
// also lets the literals around it be joined with +.
const std::string kStaffYear = " --inicio 14/05/2024 --fim 10/02/2025 ";

TEST_F(CliFiles, AnOutputThatIsAnInputIsRefusedAndEveryFileStaysAsItWas) {
    // A hard link is a second name for the same file. Comparing paths can't reveal it; only the
    // identity of the file can.
    fs::create_hard_link(dir.File("alunos.txt"), dir.File("outro-nome.txt"));
#ifndef _WIN32
    // The target is relative to the link's own folder, so it holds wherever the temporary folder
    // lies.
    fs::create_symlink("cursos.txt", dir.File("atalho.txt"));
#endif
    // The cases keep pointers into this string, so it has to outlive them.
    const std::string input = "é um dos arquivos de entrada";
    // The cases cover the input under its own name, with "./" in front and through links, and the
    // second outputs --total and --found. Those may be neither an input nor the main output; the
    // latter gives the "são o mesmo arquivo" cases.
    const struct {
        std::string args;
        const char* message;
    } cases[] = {
        {"roundtrip --module aluno --ies 1234 alunos.txt alunos.txt", input.c_str()},
        {"roundtrip --module aluno --ies 1234 alunos.txt outro-nome.txt", input.c_str()},
        {"roundtrip --module aluno --ies 1234 ./alunos.txt alunos.txt", input.c_str()},
        {"sort --by ra --ies 1234 alunos.txt alunos.txt", input.c_str()},
        {"cpc --ies 1234 --emec emec.csv docentes.txt emec.csv", input.c_str()},
        {"cpc --ies 1234 --emec emec.csv --staff tarvina.csv docentes.txt tarvina.csv", input.c_str()},
        {"staff-check --ies 1234 --staff tarvina.csv" + kStaffYear + "inep.csv tarvina.csv", input.c_str()},
        {"staff-check --ies 1234 --staff tarvina.csv" + kStaffYear + "inep.csv inep.csv", input.c_str()},
        {"lab-count --ies 1234 --emec emec.csv labs.txt emec.csv", input.c_str()},
        {"vagas --ies 1234 cursos.txt cursos.txt", input.c_str()},
        {"vagas --ies 1234 --total cursos.txt cursos.txt saida.txt", input.c_str()},
        {"vagas --ies 1234 --sisu sisu.txt --total sisu.txt cursos.txt saida.txt", input.c_str()},
        {"vagas --ies 1234 --total saida.txt cursos.txt saida.txt", "são o mesmo arquivo"},
        {"extract --ies 1234 --by ra --keys chaves.txt alunos.txt chaves.txt", input.c_str()},
        {"extract --ies 1234 --by ra --keys chaves.txt --found alunos.txt alunos.txt saida.txt", input.c_str()},
        {"extract --ies 1234 --by ra --keys chaves.txt --found outro-nome.txt alunos.txt saida.txt", input.c_str()},
        {"extract --ies 1234 --by ra --keys chaves.txt --found saida.txt alunos.txt saida.txt", "são o mesmo arquivo"},
        {"group-update --ies 1234 --campo \"07 - Situação\" --lista lista.csv alunos.txt lista.csv", input.c_str()},
        {"check --module aluno --ies 1234 alunos.txt outro-nome.txt", input.c_str()},
#ifndef _WIN32
        {"roundtrip --module curso --ies 1234 cursos.txt atalho.txt", input.c_str()},
#endif
    };
    // Taken once for the whole loop, so the first case that fails the comparison is the one that
    // did the damage.
    const std::vector<std::string> before = Contents();
    for (const auto& c : cases) {
        ExpectRefused(c.args, c.message);
        EXPECT_EQ(Contents(), before) << c.args;
        // Several cases name saida.txt as a second, acceptable output. It must not appear either,
        // since the refusal comes before anything is written.
        EXPECT_FALSE(fs::exists(dir.File("saida.txt"))) << c.args;
    }
    // An output not there yet, or another file, is no input.
    EXPECT_EQ(RunCli("roundtrip --module aluno --ies 1234 alunos.txt saida.txt", dir), 0) << dir.Read("stderr.txt");
}

TEST_F(CliFiles, AFailedWriteLeavesEveryOutputAsItWas) {
    // A folder under the output's name can't be written as a file, which makes that output fail.
    fs::create_directories(dir.File("pasta"));
    // An output from an earlier run, which could be written itself: it has to survive when the
    // other output fails.
    dir.Write("anterior.txt", "40|1234\r\n41|antes\r\n");
    dir.Write("somente-leitura.txt", "40|1234\r\n");
    // Taking the owner's write permission away makes this the output that can't be written.
    fs::permissions(dir.File("somente-leitura.txt"), fs::perms::owner_read | fs::perms::group_read);
    // Each command here has two outputs, one of which can't be written. The other must be left
    // alone, whichever of the two is handled first: an existing file keeps its bytes (`untouched`)
    // and a new one isn't created (`absent`). A null means that the check doesn't apply to the
    // case.
    const struct {
        const char* what;
        std::string args;
        const char* untouched;  // an output that existed and must keep its bytes
        const char* absent;     // an output that must not be created
    } cases[] = {
        {"vagas: the total table cannot be written", "vagas --ies 1234 --total pasta cursos.txt saida.txt", nullptr,
         "saida.txt"},
        {"vagas: the course file cannot be written",
         "vagas --ies 1234 --total total.csv cursos.txt somente-leitura.txt", "somente-leitura.txt", "total.csv"},
        {"extract: the table cannot be written, the found file existed",
         "extract --ies 1234 --by ra --keys chaves.txt --found anterior.txt alunos.txt somente-leitura.txt",
         "anterior.txt", nullptr},
        {"extract: the table cannot be written, the found file is new",
         "extract --ies 1234 --by ra --keys chaves.txt --found novo.txt alunos.txt pasta", nullptr, "novo.txt"},
        {"extract: the found file cannot be written",
         "extract --ies 1234 --by ra --keys chaves.txt --found pasta alunos.txt saida.txt", nullptr, "saida.txt"},
    };
    const std::vector<std::string> before = Contents();
    for (const auto& c : cases) {
        // Read again before each run, as Contents() covers the inputs but not these outputs.
        const std::string untouched = c.untouched ? dir.Read(c.untouched) : "";
        EXPECT_EQ(RunCli(c.args, dir), 1) << c.what;
        const std::string err = dir.Read("stderr.txt");
        // The message has to tell the officer that the file was not altered, not just that writing
        // failed.
        EXPECT_NE(err.find("não foi alterado"), std::string::npos) << c.what << ": " << err;
        if (c.untouched) {
            EXPECT_EQ(dir.Read(c.untouched), untouched) << c.what;
        }
        if (c.absent) {
            EXPECT_FALSE(fs::exists(dir.File(c.absent))) << c.what;
        }
        EXPECT_EQ(Contents(), before) << c.what;
        EXPECT_TRUE(fs::is_directory(dir.File("pasta"))) << c.what;
        // A temporary file left inside the folder, or the folder replaced by a file, would show in
        // these two checks.
        EXPECT_TRUE(fs::is_empty(dir.File("pasta"))) << c.what;
    }
}

#ifndef _WIN32
// A pipe can be read only once and a named one may never end: both are
// refused before anything is read, as are a device and a folder, by every
// command that reads that input.
TEST_F(CliFiles, APipeADeviceOrAFolderIsRefusedAtOnce) {
    // No process ever writes to this pipe, so an ordinary open for reading would wait without end.
    // ASSERT_EQ, because the cases make no sense without the pipe.
    ASSERT_EQ(::mkfifo(dir.File("fila").c_str(), 0600), 0);
    fs::create_directories(dir.File("pasta"));
    const std::string notAFile = "não é um arquivo comum";
    // With words such as "cat alunos.txt | " in front, /dev/stdin is a pipe. "fila" is the named
    // pipe, /dev/zero a device that never ends and "pasta" a folder, which has a message of its
    // own.
    const struct {
        std::string before;  // shell words before the command: a pipe into it
        std::string args;
        const char* message;
    } cases[] = {
        {"cat docentes.txt | ", "cpc --ies 1234 --emec emec.csv /dev/stdin saida.csv", notAFile.c_str()},
        {"", "cpc --ies 1234 --emec emec.csv fila saida.csv", notAFile.c_str()},
        {"", "cpc --ies 1234 --emec fila docentes.txt saida.csv", notAFile.c_str()},
        {"", "cpc --ies 1234 --emec emec.csv --staff fila docentes.txt saida.csv", notAFile.c_str()},
        {"", "cpc --ies 1234 --emec emec.csv /dev/zero saida.csv", notAFile.c_str()},
        {"", "cpc --ies 1234 --emec emec.csv pasta saida.csv", "(o caminho é uma pasta)"},
        {"cat alunos.txt | ", "summary --year 2024 /dev/stdin", notAFile.c_str()},
        {"", "course-counts --emec fila --year 2024 alunos.txt", notAFile.c_str()},
        {"", "roundtrip --module aluno --ies 1234 fila saida.txt", notAFile.c_str()},
        {"", "sort --by ra --ies 1234 fila saida.txt", notAFile.c_str()},
        {"", "staff-check --ies 1234 --staff fila" + kStaffYear + "inep.csv saida.csv", notAFile.c_str()},
        {"", "lab-count --ies 1234 --emec emec.csv fila saida.csv", notAFile.c_str()},
        {"", "vagas --ies 1234 --sisu fila cursos.txt saida.txt", notAFile.c_str()},
        {"", "extract --ies 1234 --by ra --keys fila alunos.txt saida.txt", notAFile.c_str()},
        {"", "group-update --ies 1234 --campo \"07 - Situação\" --lista fila alunos.txt saida.txt", notAFile.c_str()},
        {"cat alunos.txt | ", "check --module aluno --ies 1234 /dev/stdin saida.csv", notAFile.c_str()},
    };
    for (const auto& c : cases) {
        // A command that waited on the named pipe would be stopped here and fail.
        const int status = testing::RunCommand("cd '" + dir.Path() + "' && " + c.before + "timeout 20 " + QUIRALTO_CLI +
                                               " " + c.args + " >stdout.txt 2>stderr.txt");
        // `timeout` exits with 124 when it has to stop a command, so a wait can't pass for a
        // refusal. In a pipeline the status is that of the last command, not of `cat`.
        EXPECT_EQ(status, 1) << c.args;
        const std::string err = dir.Read("stderr.txt");
        EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
        // "basic_string" appears in the standard library's own exception texts; here it would mean
        // that such a text reached the officer.
        EXPECT_EQ(err.find("basic_string"), std::string::npos) << c.args << ": " << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << c.args << ": one line: " << err;
        // The cases write to one name or the other, so both are looked for after each run.
        EXPECT_FALSE(fs::exists(dir.File("saida.csv"))) << c.args;
        EXPECT_FALSE(fs::exists(dir.File("saida.txt"))) << c.args;
    }
}

TEST_F(CliFiles, TheReasonAFileCannotBeOpenedIsInPortuguese) {
    // The two links point at each other, so following either never reaches a file. A symbolic link
    // may be made before its target exists, which is why the first call works.
    fs::create_symlink("laco2.txt", dir.File("laco1.txt"));
    fs::create_symlink("laco1.txt", dir.File("laco2.txt"));
    // Three ways for the system to refuse a path: a loop of links, a name of 304 bytes where file
    // systems commonly stop at 255, and a plain file used as a folder. The first text leaves out
    // its closing bracket, since it is only searched for.
    const struct {
        std::string input;
        const char* reason;
    } cases[] = {
        {"laco1.txt", "(há atalhos (links simbólicos) demais no caminho"},
        {std::string(300, 'n') + ".txt", "(o nome do arquivo ou do caminho é longo demais)"},
        {"alunos.txt/dentro.txt", "(uma parte do caminho não é uma pasta)"},
    };
    for (const auto& c : cases) {
        ExpectRefused("summary --year 2024 " + c.input, c.reason);
        // Still the output of the run that ExpectRefused has just made.
        const std::string err = dir.Read("stderr.txt");
        // Pieces of the system's English texts for these three errors; none may show beside the
        // Portuguese reason.
        for (const char* english : {"Too many", "too long", "Not a directory"})
            EXPECT_EQ(err.find(english), std::string::npos) << err;
    }
}
#endif

// A file's text reaches the terminal only as printable characters: an
// escape sequence in a header or a name neither retitles nor clears it.
TEST_F(CliFiles, ControlCharactersFromAFileNeverReachTheTerminal) {
    // Sets a window title, clears the screen, moves the cursor home and steps back; C2 9B is
    // U+009B, a one-character form of ESC [. The literal is split before "31m" because a \x escape
    // takes in every hex digit after it, so "\x9B31" would be read as one number.
    const std::string escapes =
        "\x1b]0;tomado\x07\x1b[2J\x1b[H\b\xC2\x9B"
        "31m";
    // The sequences go both into the lab's name and into the header, where they take the place of
    // the IES code that the message quotes.
    dir.Write("labs-esc.txt", MigrationText("10", {Record("11", {{2, "QUÍMICA" + escapes}}), "12|1001"}, escapes));
    // The first key is good and the control bytes stand on the second line, hence "linha 2" in the
    // message.
    dir.Write("chaves-esc.txt", "1000001\r\n" + escapes + "\r\n");
    const struct {
        std::string args;
        int status;
        const char* shown;  // in the error output, what stands for the sequences
    } cases[] = {
        // A list holding control bytes is no text: refused before any of it is shown.
        {"extract --ies 1234 --by ra --keys chaves-esc.txt alunos.txt saida.txt", 1,
         "chaves-esc.txt não foi lido: não é um arquivo de texto (a linha 2 tem bytes de controle)"},
        {"lab-count --ies 1234 --emec emec.csv labs-esc.txt saida.csv", 0, "IES ?]0;tomado??[2J?[H??31m, não de 1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunCli(c.args, dir), c.status) << c.args << ": " << dir.Read("stderr.txt");
        for (const char* output : {"stdout.txt", "stderr.txt"}) {
            const std::string text = dir.Read(output);
            for (const char byte : text) {
                // Where char is signed, the bytes of accented letters are negative and would fail
                // the comparison with 0x20.
                const auto b = static_cast<unsigned char>(byte);
                EXPECT_TRUE((b >= 0x20 && b != 0x7F) || b == '\n' || b == '\t')
                    << c.args << ": " << output << " holds byte " << int(b);
            }
            // The loop lets bytes from 0x80 up pass, as accented letters need them, so U+009B has
            // to be searched for as a pair of bytes.
            EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos) << c.args << ": " << output;
        }
        // Makes sure that the text was really shown in its replaced form: an empty output would
        // pass the checks above.
        EXPECT_NE(dir.Read("stderr.txt").find(c.shown), std::string::npos) << dir.Read("stderr.txt");
    }
}

}  // namespace
}  // namespace quiralto
