// extract and group-update: Pelmora's "Busca Est." extraction and its group
// update ("Atualiza") run by script, through the very form logic of the
// program, on a file opened as Pelmora opens it and written as it saves.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <utility>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "student/student_form.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kExtractHelp =
    "  extract --ies CÓDIGO [--federal] --by cpf|ra --keys CHAVES.txt [--found ENCONTRADOS.txt]\n"
    "          ENTRADA SAÍDA\n"
    "      Abre o arquivo de alunos ENTRADA como o Pelmora abre e faz a \"Busca Est.\" com a\n"
    "      operação \"Extrair\" sobre as linhas de CHAVES.txt, uma chave por linha, como coladas\n"
    "      na lista, por CPF (--by cpf: 11 algarismos, com ou sem pontos e traço) ou por RA\n"
    "      (--by ra: só algarismos). Linhas em branco e uma primeira linha de título, sem\n"
    "      algarismos, são puladas; uma lista sem chaves, ou uma linha que não é uma chave (uma\n"
    "      chave com espaços, como \"70 00002\", também não é), termina o comando com código 1 e\n"
    "      a mensagem diz qual é a linha. Grava SAÍDA como o Pelmora salva a tabela que resta e,\n"
    "      com --found, os alunos extraídos em ENCONTRADOS.txt como o \"Salvar\" da aba \"Busca\"\n"
    "      (só quando algum aluno foi extraído). Mostra a mensagem de conclusão e, depois dela,\n"
    "      as chaves não encontradas, uma por linha.\n"
    "      Em caso de erro, nenhum arquivo é gravado (SAÍDA e ENCONTRADOS.txt ficam como estavam)\n"
    "      e o código de saída é 1.\n";

const char* const kGroupUpdateHelp =
    "  group-update --ies CÓDIGO [--federal] --campo \"TEXTO\" --lista LISTA.csv ENTRADA SAÍDA\n"
    "      Abre o arquivo de alunos ENTRADA como o Pelmora abre e faz a atualização para um\n"
    "      grupo de alunos da aba \"Atualiza\" com a operação \"Localizar\", respondendo Sim a\n"
    "      todas as perguntas. TEXTO é um item de uma das listas de campos exatamente como\n"
    "      aparece (por exemplo \"07 - Situação\" ou \"08 - Nacionalidade\"), o que diz também\n"
    "      se o campo é de dados pessoais (registro 41) ou do curso (registro 42). LISTA.csv é\n"
    "      lida como o \"Ler Arquivo\" lê: separada por vírgulas, a chave (RA ou CPF: algarismos,\n"
    "      com ou sem pontos e traço) na primeira coluna e o valor na segunda; a primeira linha\n"
    "      é de títulos quando a sua primeira coluna não é uma chave. Uma lista sem alunos, ou\n"
    "      uma linha sem chave válida (uma lista separada por \";\", por exemplo), termina o\n"
    "      comando com código 1 e a mensagem diz qual é a linha. Grava SAÍDA como o\n"
    "      Pelmora salva e mostra a lista com a coluna \"Resultado\" separada por vírgulas,\n"
    "      títulos primeiro (\"Chave,Valor,Resultado\" quando a lista não os tem).\n"
    "      Em caso de erro, SAÍDA não é gravada e o código de saída é 1.\n";

namespace {

// Pelmora's questions answered Yes, its notices kept for the command to
// print, its open dialog answered with the file the command names.
class ScriptUi : public UiPort {
public:
    std::vector<std::string> notices;
    std::optional<std::string> fileToOpen;

    Answer CenteredMessage(std::string_view text, std::string_view, Buttons buttons) override {
        if (buttons != Buttons::Ok) return Answer::Yes;
        notices.emplace_back(text);
        return Answer::Ok;
    }
    void ShowMessage(std::string_view text) override { notices.emplace_back(text); }
    int AskWithButtons(std::string_view, std::string_view, const std::vector<std::string>&) override { return -1; }
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return fileToOpen; }
    std::vector<std::string> OpenFiles(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SelectFolder(std::string_view) override { return {}; }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(std::string_view) override {}
    void SetBusy(bool) override {}
    void ProcessEvents() override {}
    void OpenUrl(std::string_view) override {}
};

// Pelmora's form without a window: the installed layouts, the institution,
// and the file ENTRADA in its table. Nothing is read from or written to the
// officer's settings.
class Session {
    FixedFolders folders_{"", InstalledDataFolder(), "", ""};

public:
    ScriptUi ui;
    student::StudentForm form{ui, folders_};

    Session(const std::string& code, bool federal, const std::string& input) {
        const std::string data = WithTrailingDelimiter(InstalledDataFolder());
        LoadLayoutTable(form.sgParte1, data + std::string(kLayoutStudent41), true);
        LoadLayoutTable(form.SgParte2, data + std::string(kLayoutStudent42), true);
        form.Shared.InstitutionCode = code;
        form.Shared.FederalInstitution = federal;
        form.Table = OpenStudentTable(input, federal);
        form.CurrentFileName = FileNameOf(input);
        form.MarkOpened();
    }

    void Write(const std::string& output) const {
        WriteMigrationFile(output, form.Table, form.WriteRules(), form.Shared.InstitutionCode);
    }
    void Write(AtomicFileWriter& output) const {
        WriteMigrationText(form.Table, form.WriteRules(), form.Shared.InstitutionCode,
                           [&output](std::string_view line) { output.Write(line); });
    }
};

// A notice of the program as the one line of an error.
std::string OneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r", " "), "\n", " "); }

std::string RequiredOption(Arguments& args, const std::string& name, const std::string& what) {
    std::string value = args.TakeOption(name);
    if (value.empty()) throw CliError{"informe " + what + " com " + name};
    return value;
}

// A line of a list in a message: no longer than a key and its note need.
std::string Shown(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A CPF or RA as officers write them: digits, with the dots and the dash of
// a CPF copied from other systems.
std::string KeyDigits(std::string_view text) { return ReplaceAll(ReplaceAll(text, ".", ""), "-", ""); }

bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80;
    });
}

std::string LineOf(std::uint64_t line, const std::string& path) {
    return "linha " + std::to_string(line) + " de " + path;
}

// The lines of CHAVES.txt, checked before the search, which takes the first
// word of a line as its key and passes over what is no key: a key with a
// blank inside ("70 00002"), letters, or a CPF without its eleven digits
// would be a student silently left in the file. A note after the key
// ("1000005 Maria") stays, as in the window's list; blank lines and a title
// on the first line go.
std::vector<std::string> ReadKeyLines(const std::string& path, bool byCpf) {
    std::vector<std::string> lines = SplitLines(ReadTextFile(path));
    std::vector<std::string> keyLines;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view text = FullTrim(lines[i]);
        if (text.empty()) continue;
        const std::size_t blank = text.find_first_of(" \t");
        const std::string_view key = text.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? "" : Trim(text.substr(blank));
        const std::string digits = byCpf ? KeyDigits(key) : std::string(key);
        const bool isKey = AllDigits(digits) && (byCpf ? digits.size() == 11 : IsInt64(digits));
        if (std::exchange(first, false) && !isKey && HasLetter(key)) continue;
        const std::string where = LineOf(i + 1, path);
        if (!rest.empty() && AllDigits(KeyDigits(key)) && rest[0] >= '0' && rest[0] <= '9')
            throw CliError{where + ": a chave " + Shown(text) + " tem espaços; escreva cada chave sem espaços"};
        if (!isKey && byCpf)
            throw CliError{where + ": " + Shown(text) + " não é um CPF (11 algarismos, com ou sem pontos e traço)"};
        if (!isKey) throw CliError{where + ": " + Shown(text) + " não é um RA (só algarismos)"};
        keyLines.push_back(std::move(lines[i]));
    }
    if (keyLines.empty()) throw CliError{"a lista de chaves " + path + " não tem nenhuma chave"};
    return keyLines;
}

// LISTA.csv checked before "Ler Arquivo" reads it: every student line has a
// key, and whether the first line is the title or the first student.
// Returns the first line's fields when it is a student.
std::optional<std::vector<std::string>> CheckGroupList(const std::string& path) {
    DelimitedReader reader(path, ',');
    std::vector<std::string_view> fields;
    std::optional<std::vector<std::string>> firstStudent;
    bool first = true;
    int students = 0;
    while (reader.Next(fields)) {
        if (std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return FullTrim(f).empty(); })) continue;
        const std::string_view key = FullTrim(fields[0]);
        if (std::exchange(first, false)) {
            if (!AllDigits(KeyDigits(key)) && HasLetter(key)) continue;
            firstStudent.emplace(fields.begin(), fields.end());
        }
        const std::string where = LineOf(reader.Line(), path);
        if (key.empty()) throw CliError{where + ": falta o RA ou CPF na primeira coluna"};
        if (fields.size() == 1 && key.find(';') != std::string_view::npos)
            throw CliError{where + ": " + Shown(key) +
                           " não é um RA nem um CPF; separe as colunas por vírgulas, não por \";\""};
        if (!AllDigits(KeyDigits(key)))
            throw CliError{where + ": " + Shown(key) + " não é um RA nem um CPF (só algarismos, pontos e traço)"};
        ++students;
    }
    if (students == 0) throw CliError{"a lista " + path + " não tem nenhum aluno"};
    return firstStudent;
}

}  // namespace

int Extract(Arguments args) {
    const std::string code = RequiredOption(args, "--ies", "o código da IES");
    const bool federal = args.TakeFlag("--federal");
    const std::string by = RequiredOption(args, "--by", "a chave (cpf ou ra)");
    const std::string keys = RequiredOption(args, "--keys", "o arquivo de chaves");
    const std::string found = args.TakeOption("--found");
    const auto files = args.Operands(2);
    if (by != "cpf" && by != "ra") throw CliError{"chave inválida: '" + by + "' (use cpf ou ra)"};
    CheckFiles({files[0], keys}, {files[1], found});

    const std::vector<std::string> keyLines = ReadKeyLines(keys, by == "cpf");
    Session session(code, federal, files[0]);
    student::StudentForm& form = session.form;
    form.batch.MmBucaLote.SetLines(keyLines);
    form.batch.RGO.Set(OpExtract);
    if (by == "cpf") form.batch.BtPesquisarCPFClick();
    else form.batch.BtPesquisarRA2Click();

    // Both files or neither: the table without the found file would have
    // lost its students, the found file without the table would hold
    // students the table still has. The found file goes in place first, so
    // that nothing ever is only in a file not written.
    OutputFiles outputs;
    if (!found.empty() && form.FoundMemo.LineCount() > 1) WriteLines(outputs.Open(found), form.FoundMemo.Lines());
    session.Write(outputs.Open(files[1]));
    outputs.Commit();
    if (!session.ui.notices.empty()) std::cout << DialogText(session.ui.notices.back()) << "\n";
    for (const std::string& key : form.batch.NotFoundKeys) std::cout << key << "\n";
    return 0;
}

int GroupUpdate(Arguments args) {
    const std::string code = RequiredOption(args, "--ies", "o código da IES");
    const bool federal = args.TakeFlag("--federal");
    const std::string field = RequiredOption(args, "--campo", "o campo");
    const std::string list = RequiredOption(args, "--lista", "a lista de alunos");
    const auto files = args.Operands(2);
    const auto itemOf = [&field](const std::vector<std::string>& items) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!items[i].empty() && items[i] == field) return static_cast<int>(i);
        return -1;
    };
    const int personal = itemOf(student::kPersonalFieldChoices);
    const int course = itemOf(student::kCourseFieldChoices);
    if (personal < 0 && course < 0)
        throw CliError{"campo inválido: '" + field + "' (use um item das listas de campos, como \"07 - Situação\")"};

    CheckFiles({files[0], list}, {files[1]});

    const std::optional<std::vector<std::string>> firstStudent = CheckGroupList(list);
    Session session(code, federal, files[0]);
    student::StudentForm& form = session.form;
    student::UpdateTab& update = form.update;
    session.ui.fileToOpen = list;
    update.Button14Click();
    // "Ler Arquivo" tells what went wrong reading the list.
    if (!session.ui.notices.empty()) throw CliError{OneLine(session.ui.notices.back())};
    if (firstStudent) {
        // "Ler Arquivo" took the first student for the title.
        StringGrid& grid = update.SGCorrigir;
        grid.InsertRow(grid.FixedRows());
        grid.SetRowCells(grid.FixedRows(), *firstStudent);
        grid.SetRowCells(0, std::vector<std::string>{"Chave", "Valor", "Resultado"});
    }
    if (update.SGCorrigir.RowCount() <= update.SGCorrigir.FixedRows())
        throw CliError{"a lista " + list + " não tem nenhum aluno"};

    form.batch.RGO.Set(OpLocate);
    if (personal >= 0) {
        update.CBDadosPessoais.Set(personal);
        update.CBDadosPessoaisText.Set(field);
        update.BtAtualizarPessoaisClick();
    } else {
        update.CBCampoCurso.Set(course);
        update.CBCampoCursoText.Set(field);
        update.BtAtualizarCursoClick();
    }
    // The update stops before any change when a row lacks its key or value.
    const std::string_view kIncomplete = "Preencha os campos RA e Valor!";
    for (const std::string& notice : session.ui.notices)
        if (notice == kIncomplete) throw CliError{"a lista " + list + " tem linhas sem RA/CPF ou sem valor"};

    session.Write(files[1]);
    std::string line;
    for (int r = 0; r < update.SGCorrigir.RowCount(); ++r) {
        line.clear();
        AppendCsvLine(line, update.SGCorrigir, r);
        std::cout << line << "\n";
    }
    return 0;
}

}  // namespace quiralto::cli
