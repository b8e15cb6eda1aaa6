// vagas: the vacancy window's tallies from report files, and "Ap. Vagas " on
// a course file, as Vandrel does them.
#include <iostream>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "course/vacancy_form.h"
#include "course/vacancy_update.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kVacanciesHelp =
    "  vagas --ies CÓDIGO [--ofertas OFERTAS.csv] [--substituicoes SUBST.csv] [--regras REGRAS]\n"
    "        [--sisu ARQ] [--vestibular ARQ] [--remanescentes ARQ] [--duracao ARQ] [--total TOTAL.csv]\n"
    "        ENTRADA SAÍDA\n"
    "      Faz as contagens da janela \"Vagas & Inscritos\" do Vandrel e grava os totais nos\n"
    "      registros de curso: contagem do SISU, do vestibular (com a sua depuração), das vagas\n"
    "      remanescentes (com a depuração e os códigos e-MEC), da duração e \"Limpar\"; depois abre\n"
    "      ENTRADA como o Vandrel abre um arquivo de cursos, aplica \"Ap. Vagas \" e grava SAÍDA\n"
    "      como o Vandrel salva. Cada relatório ARQ é texto separado por tabulações, como copiado\n"
    "      de uma planilha, com os títulos na primeira linha. --ofertas, --substituicoes e\n"
    "      --regras trocam as tabelas instaladas; --total grava a tabela TOTAL (CSV, títulos\n"
    "      primeiro). As mensagens da contagem saem na saída padrão. Um turno desconhecido na\n"
    "      tabela TOTAL (\"Curso não encontrado: \") ou uma quantidade que não é número (\"1.210\"\n"
    "      e \"400 \" são números) termina com código 1 sem gravar nada.\n"
    "      Em caso de erro, nem SAÍDA nem TOTAL são gravados e o código de saída é 1.\n";

namespace {

// The window's messages on standard output; nothing is asked.
class ConsoleUi : public UiPort {
public:
    // The title and the buttons are ignored: a question is printed like a notice and answered Ok,
    // so the form's code runs on without waiting for input.
    Answer CenteredMessage(std::string_view text, std::string_view, Buttons) override {
        ShowMessage(text);
        return Answer::Ok;
    }
    void ShowMessage(std::string_view text) override {
        std::string shown = DialogText(text);
        // Ends the text with a line break only where it lacks one, so messages neither run
        // together nor get a blank line between them. An empty text prints as one blank line.
        if (shown.empty() || shown.back() != '\n') shown += '\n';
        std::cout << shown;
    }
    int AskWithButtons(std::string_view, std::string_view, const std::vector<std::string>&) override { return -1; }
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::optional<std::string> OpenFile(const FileDialogRequest&) override { return {}; }
    std::vector<std::string> OpenFiles(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SelectFolder(std::string_view) override { return {}; }
    // The clipboard is a plain string of this object: text the form copies can be pasted back
    // within the same run, and the system clipboard is not touched.
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(std::string_view text) override { clipboard_ = text; }
    void SetBusy(bool) override {}
    void ProcessEvents() override {}
    void OpenUrl(std::string_view) override {}

private:
    std::string clipboard_;
};

// A table file named on the command line must be there.
std::string ExistingFile(const std::string& path) {
    if (!FileExists(path)) throw CliError{"arquivo não encontrado: " + path};
    return path;
}

// The report's lines after its title line take the place of the table's
// rows, as a paste into its first cell would.
void LoadReport(StringGrid& grid, const std::string& path, UiPort& ui) {
    // A report that was not given leaves the grid as the form set it up.
    if (path.empty()) return;
    ReaderOptions options = SideFileOptions(kMaxListBytes);
    options.keepEmptyLines = true;  // as pasted
    // Blank lines inside the report keep their rows, so the rows below them do not move up. Only
    // those at the end are dropped, since they would become empty data rows.
    std::vector<std::string> lines = ReadTextLines(ExistingFile(path), options);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Counts the title line: a file with titles alone leaves 1 line and is refused, while titles,
    // two data lines and a trailing blank leave 3 and give two rows.
    if (lines.size() < 2) throw CliError{"o relatório " + path + " não tem nenhuma linha de dados depois dos títulos"};
    lines.erase(lines.begin());
    // Cuts the grid back to its own title row, so that no earlier row survives below a shorter
    // report. The paste then starts in column 0 of row 1, just under the titles.
    grid.SetRowCount(1);
    PasteTabTextAt(grid, JoinLines(lines, "\n"), 0, 1, ui);
}

}  // namespace

int Vacancies(Arguments args) {
    const std::string code = args.TakeOption("--ies");
    const std::string data = InstalledDataFolder();
    // A path given by the user must exist, or the command stops here. The installed default is
    // only put together from the folder and the file name, with no such test. Each call takes its
    // option out of args, so the three calls below must come before Operands.
    const auto option = [&](const char* name, std::string_view installedFile) {
        const std::string path = args.TakeOption(name);
        if (!path.empty()) return ExistingFile(path);
        return WithTrailingDelimiter(data) + std::string(installedFile);
    };
    const std::string offers = option("--ofertas", course::kOfferTableFileName);
    const std::string substitutions = option("--substituicoes", course::kSisuSubstitutionsFileName);
    const std::string rules = option("--regras", course::kNameRulesFileName);
    const std::string sisu = args.TakeOption("--sisu");
    const std::string vestibular = args.TakeOption("--vestibular");
    const std::string remaining = args.TakeOption("--remanescentes");
    const std::string duration = args.TakeOption("--duracao");
    const std::string totalPath = args.TakeOption("--total");
    const auto files = args.Operands(2);
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    const std::string& input = files[0];
    const std::string& output = files[1];
    // Reports and tables are listed as inputs, SAÍDA and TOTAL as outputs. Options that were not
    // given are passed on as empty strings.
    CheckFiles({input, offers, substitutions, rules, sisu, vestibular, remaining, duration}, {output, totalPath});

    // The course file is read first: a wrong one stops the command before any tally.
    StringGrid table = OpenTable(ExistingFile(input), "20");
    // The field count of record 21 comes from the installed layout and is used only when the
    // course file is written, through CourseWriteRules.
    const int fields21 = LayoutFields(data, kLayoutCourse21);

    // Declared before the form, which is given a reference to it, so it is destroyed after the
    // form.
    ConsoleUi ui;
    course::VacancyForm form(ui);
    form.SetInstallationData(
        {course::ReadOfferTable(offers), course::ReadCodeSubstitutions(substitutions), course::ReadNameRules(rules)});
    LoadReport(form.SGSisu, sisu, ui);
    LoadReport(form.SGVestiba, vestibular, ui);
    LoadReport(form.SGRemanecente, remaining, ui);
    LoadReport(form.SGDuracao, duration, ui);
    // The five steps run in the order the help text lists them, whether or not their reports were
    // given. They must follow the LoadReport calls, which fill the grids, and precede
    // ApplyVacancyTotals, which reads SGTotal.
    form.BtSISUClick();
    form.Button5Click();
    form.BtTRemanClick();
    form.Button3Click();
    form.Button1Click();

    // Changes the course table in memory only. When it stops, the command returns 1 before any
    // output is opened, so a partly updated table is never written.
    const course::VacancyUpdate update = course::ApplyVacancyTotals(table, form.SGTotal);
    if (update.stopped) {
        ui.ShowMessage(course::StoppedMessage(update));
        return 1;
    }
    OutputFiles outputs;
    // TOTAL is written from the same grid that was applied to the courses, so the two files agree.
    if (!totalPath.empty()) WriteGridAsCsv(outputs.Open(totalPath), form.SGTotal);
    AtomicFileWriter& courses = outputs.Open(output);
    WriteMigrationText(table, CourseWriteRules(fields21), code, [&](std::string_view line) { courses.Write(line); });
    // Comes after both files are written in full: an exception in either write skips it, so
    // neither file is put in place without the other.
    outputs.Commit();
    return 0;
}

}  // namespace quiralto::cli
