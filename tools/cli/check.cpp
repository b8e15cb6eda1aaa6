// check: the check of "Verificar" over a migration file, the report as CSV.
#include <iostream>

#include "common/census_check.h"
#include "common/day_dates.h"
#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/settings.h"
#include "common/text_utils.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

// Runs the modules' census check from the command line. Arguments that make no sense are refused
// first; then the layouts give the expected shape of the file, the rules are read, and the input
// is loaded and compared with that shape before the check itself runs. The report goes to a file
// or to standard output, and the return value tells whether problems were found. Failures on the
// way leave as CliError with a message for the user.
const char* const kCheckHelp =
    "  check --module aluno|docente|curso|laboratorio --ies CÓDIGO [--emec LISTA.csv] [--ano AAAA]\n"
    "        [--anterior ANTERIOR.txt] [--regras REGRAS.csv] [--layouts PASTA] ENTRADA [RELATORIO.csv]\n"
    "      Verifica ENTRADA como o botão \"Verificar\" dos módulos: a estrutura do arquivo\n"
    "      (cabeçalho com o CÓDIGO da IES, tipos de registro, número de campos do leiaute, ordem\n"
    "      dos blocos, linhas vazias) e as regras do arquivo de regras do módulo. Grava o relatório\n"
    "      em RELATORIO.csv (vírgulas, UTF-8 com BOM) ou o mostra na saída padrão.\n"
    "      --emec: a lista de cursos do e-MEC (sem ela, os códigos de curso não são conferidos).\n"
    "      --ano: o ano do censo (padrão: o ano passado), limite das datas e base das idades.\n"
    "      --anterior: o arquivo de alunos do censo anterior; cada vínculo aberto nele (situação 2\n"
    "      ou 3) que falte neste arquivo é relatado.\n"
    "      --regras, --layouts: o arquivo de regras e a pasta dos leiautes (padrão: os instalados).\n"
    "      Código de saída: 0 sem problemas, 2 com problemas, 1 quando a verificação não pôde ser\n"
    "      feita (arquivo ilegível, de outro módulo, regras com erro).\n";

namespace {

// No text means last year. The length is checked besides the number, so "02024" is refused
// although it reads as 2024.
int CensusYear(const std::string& text) {
    if (text.empty()) return CurrentCalendarYear() - 1;
    const auto year = ParseInt32(text);
    if (!year || text.size() != 4 || *year < 1990 || *year > 2999)
        throw CliError{"ano do censo inválido: " + text + " (use AAAA)"};
    return *year;
}

// The folder may be given with or without its trailing delimiter.
StringGrid Layout(const std::string& folder, std::string_view file, bool titleRow = true) {
    StringGrid grid;
    LoadLayoutTable(grid, WithTrailingDelimiter(folder) + std::string(file), titleRow);
    return grid;
}

// Students and teachers have a second record type for their links, so two layouts are read; the
// other modules pass nullptr. The link grid is a named local because ShapeOf takes its address.
CheckShape ModuleShape(CheckModule module, const std::string& layouts) {
    switch (module) {
        case CheckModule::Student: {
            const StringGrid link = Layout(layouts, kLayoutStudent42);
            return ShapeOf(module, Layout(layouts, kLayoutStudent41), &link);
        }
        case CheckModule::Teacher: {
            const StringGrid link = Layout(layouts, kLayoutTeacher32);
            return ShapeOf(module, Layout(layouts, kLayoutTeacher31), &link);
        }
        case CheckModule::Course: return ShapeOf(module, Layout(layouts, kLayoutCourse21), nullptr);
        case CheckModule::Laboratory:
            // The laboratory layout has no title row, and its first line has to be read as a
            // field.
            return ShapeOf(module, Layout(layouts, kLayoutLaboratory11, false), nullptr, false);
    }
    return {};
}

}  // namespace

int Check(Arguments args) {
    // The options are taken out first; what remains must be the input file and, if wanted, the
    // report.
    const std::string moduleName = args.TakeOption("--module");
    const std::string code = args.TakeOption("--ies");
    const std::string emec = args.TakeOption("--emec");
    const std::string yearText = args.TakeOption("--ano");
    const std::string previous = args.TakeOption("--anterior");
    const std::string layouts = args.TakeOption("--layouts", InstalledDataFolder());
    const std::string rulesPath = args.TakeOption("--regras");
    const auto files = args.Operands(1, 2);
    CheckModule module;
    try {
        module = CheckModuleNamed(moduleName);
    } catch (const std::invalid_argument& e) {
        // An empty name gets a message that names the option, which helps more than a complaint
        // about an unknown module.
        throw CliError{moduleName.empty() ? "informe o módulo com --module (aluno, docente, curso ou laboratorio)"
                                          : e.what()};
    }
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    if (!previous.empty() && module != CheckModule::Student) throw CliError{"--anterior vale só para o módulo aluno"};
    const int year = CensusYear(yearText);
    const std::string& input = files[0];
    const std::string report = files.size() > 1 ? files[1] : std::string();
    // Checked before any reading, so that a problem with one of the files shows up before the long
    // part begins.
    CheckFiles({input, emec, previous, rulesPath}, {report});

    return WithFileErrors([&] {
        const CheckShape shape = ModuleShape(module, layouts);
        const CheckRules rules = [&] {
            try {
                return ReadCheckRules(
                    rulesPath.empty() ? WithTrailingDelimiter(layouts) + std::string(RulesFileOf(module)) : rulesPath);
            } catch (const CheckRulesError& e) {
                throw CliError{e.what()};
            }
        }();
        CheckedFile file = ReadFileForCheck(input);
        if (file.rows.RowCount() == 0) throw CliError{"o arquivo " + input + " está vazio"};
        // A file of another module is no file to check; one whose header is
        // missing is, and the check says so.
        const std::string_view first = file.rows.Cell(1, 0);
        // For teachers, a first line of type 31 goes on and the check reports the missing header;
        // one of type 40 belongs to the students and ends here.
        const bool ours =
            first == shape.headerType || std::any_of(shape.records.begin(), shape.records.end(),
                                                     [&](const CheckRecordType& r) { return r.type == first; });
        if (!ours) throw NotOfModule(input, first, shape.headerType);
        // The notice goes to the error stream, because standard output may be carrying the CSV.
        if (!file.notice.empty()) std::cerr << "quiralto-cli: aviso: " << file.notice << "\n";

        // Declared outside the ifs, since `in` keeps pointers to both lists until the check has
        // run.
        std::vector<std::string> codes;
        if (!emec.empty()) codes = ReadEmecCodes(emec);
        std::vector<PreviousLink> links;
        if (!previous.empty()) links = ReadPreviousLinks(previous);

        CheckInput in;
        // Only a pointer to the rows is kept, so `file` must live until the check ends; its line
        // lists are moved out and must not be read afterwards.
        in.table = &file.rows;
        in.headerInRow0 = true;
        in.exactFieldCounts = true;
        in.lines = std::move(file.lines);
        in.emptyLines = std::move(file.emptyLines);
        in.institutionCode = code;
        in.censusYear = year;
        // A null pointer means that no list was given, which is not the same as a list that turned
        // out empty.
        in.emecCodes = emec.empty() ? nullptr : &codes;
        in.previousLinks = previous.empty() ? nullptr : &links;
        const CheckReport result = [&] {
            // Errors in the rules can also come up while they are applied, not just while they are
            // read.
            try {
                return RunCensusCheck(in, shape, rules);
            } catch (const CheckRulesError& e) {
                throw CliError{e.what()};
            }
        }();
        const std::string csv = CheckReportCsv(result);
        if (report.empty()) std::cout << csv << std::flush;
        else WriteFileAtomically(report, csv);
        // The report is written in either case; 2 only says that it has something in it.
        return result.total > 0 ? 2 : 0;
    });
}

}  // namespace quiralto::cli
