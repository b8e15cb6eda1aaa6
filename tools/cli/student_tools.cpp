// extract and group-update: Pelmora's "Busca Est." extraction and its group
// update ("Atualiza") run by script, through the very form logic of the
// program, on a file opened as Pelmora opens it and written as it saves.
#include <filesystem>
#include <iostream>
#include <optional>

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
    "      operação \"Extrair\" sobre as linhas de CHAVES.txt (uma chave por linha, como coladas\n"
    "      na lista; a chave é a primeira palavra da linha), por CPF (--by cpf) ou por RA\n"
    "      (--by ra). Grava SAÍDA como o Pelmora salva a tabela que resta e, com --found, os\n"
    "      alunos extraídos em ENCONTRADOS.txt como o \"Salvar\" da aba \"Busca\" (só quando\n"
    "      algum aluno foi extraído). Mostra a mensagem de conclusão e, depois dela, as chaves\n"
    "      não encontradas, uma por linha.\n"
    "      Em caso de erro, nenhum arquivo é gravado e o código de saída é 1.\n";

const char* const kGroupUpdateHelp =
    "  group-update --ies CÓDIGO [--federal] --campo \"TEXTO\" --lista LISTA.csv ENTRADA SAÍDA\n"
    "      Abre o arquivo de alunos ENTRADA como o Pelmora abre e faz a atualização para um\n"
    "      grupo de alunos da aba \"Atualiza\" com a operação \"Localizar\", respondendo Sim a\n"
    "      todas as perguntas. TEXTO é um item de uma das listas de campos exatamente como\n"
    "      aparece (por exemplo \"07 - Situação\" ou \"08 - Nacionalidade\"), o que diz também\n"
    "      se o campo é de dados pessoais (registro 41) ou do curso (registro 42). LISTA.csv é\n"
    "      lida como o \"Ler Arquivo\" lê: separada por vírgulas, títulos na primeira linha, a\n"
    "      chave (RA ou CPF) na primeira coluna e o valor na segunda. Grava SAÍDA como o\n"
    "      Pelmora salva e mostra a lista com a coluna \"Resultado\" separada por vírgulas,\n"
    "      títulos primeiro.\n"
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
        form.MigrationSaved = true;
        form.FoundMemoSaved = true;
    }

    void Write(const std::string& output) const {
        WriteMigrationFile(output, form.Table, form.WriteRules(), form.Shared.InstitutionCode);
    }
};

// A notice of the program as the one line of an error.
std::string OneLine(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\r", " "), "\n", " "); }

std::string RequiredOption(Arguments& args, const std::string& name, const std::string& what) {
    std::string value = args.TakeOption(name);
    if (value.empty()) throw CliError{"informe " + what + " com " + name};
    return value;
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

    Session session(code, federal, files[0]);
    student::StudentForm& form = session.form;
    std::vector<std::string> keyLines = ReadTextLines(keys);
    if (keyLines.empty()) throw CliError{"o arquivo de chaves " + keys + " não tem nenhuma chave"};
    form.batch.MmBucaLote.SetLines(std::move(keyLines));
    form.batch.RGO.Set(OpExtract);
    if (by == "cpf") form.batch.BtPesquisarCPFClick();
    else form.batch.BtPesquisarRA2Click();

    // Both files or neither: a found-records file without its table would
    // hold students the table still has.
    const bool writeFound = !found.empty() && form.FoundMemo.LineCount() > 1;
    if (writeFound) WriteLinesAtomically(found, form.FoundMemo.Lines());
    try {
        session.Write(files[1]);
    } catch (...) {
        if (writeFound) std::filesystem::remove(found);
        throw;
    }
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

    Session session(code, federal, files[0]);
    student::StudentForm& form = session.form;
    student::UpdateTab& update = form.update;
    session.ui.fileToOpen = list;
    update.Button14Click();
    // "Ler Arquivo" tells what went wrong reading the list.
    if (!session.ui.notices.empty()) throw CliError{OneLine(session.ui.notices.back())};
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
