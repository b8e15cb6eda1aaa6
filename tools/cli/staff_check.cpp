// staff-check: the "INEP" window of Tirvesk: INEP's teacher list checked
// against the institution's staff data.
#include <iostream>

#include "common/day_dates.h"
#include "common/grid_text.h"
#include "common/text_utils.h"
#include "teacher/staff_data.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kStaffCheckHelp =
    "  staff-check --ies CÓDIGO --staff TARVINA.csv --inicio DD/MM/AAAA --fim DD/MM/AAAA\n"
    "              [--depurar 1|2] LISTA SAÍDA.csv\n"
    "      A janela \"INEP\" do Tirvesk: abre LISTA como \"Abrir arquivo INEP\" (lista do INEP separada\n"
    "      por ponto e vírgula, ou o arquivo de docentes exportado pela IES, reconhecido pelo\n"
    "      cabeçalho 30|CÓDIGO), os dados da Tarvina como \"Abrir Arquivo Tarvina\" e faz o\n"
    "      \"Processar\" com o ano letivo de --inicio a --fim: matrícula, admissão, rescisão,\n"
    "      afastamento, usuário e departamento de cada docente, e \"X\" para quem atuou menos de\n"
    "      60 dias. --depurar 1 deixa só os marcados com \"X\"; --depurar 2 tira os sem\n"
    "      afastamento e os de licença. Grava a lista em SAÍDA.csv (ponto e vírgula) como \"Salvar\"\n"
    "      e mostra as contagens e os CPFs não encontrados na saída padrão.\n"
    "      Em caso de erro, SAÍDA.csv não é criado e o código de saída é 1.\n";

// All options are taken before Operands(2) asks for the two file names, LISTA and SAÍDA. The
// checks on the options and CheckFiles come next, ahead of WithFileErrors, so a wrong command line
// stops here before any table is loaded.
int StaffCheck(Arguments args) {
    const std::string code = args.TakeOption("--ies");
    const std::string staffPath = args.TakeOption("--staff");
    const std::string start = args.TakeOption("--inicio");
    const std::string end = args.TakeOption("--fim");
    const std::string debug = args.TakeOption("--depurar");
    const auto files = args.Operands(2);
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    if (staffPath.empty()) throw CliError{"informe os dados da Tarvina com --staff"};
    if (start.empty() || end.empty()) throw CliError{"informe o ano letivo com --inicio e --fim"};
    // An empty value means that no filter was asked for: both filter lines near the end are then
    // passed over and the whole list is saved.
    if (!debug.empty() && debug != "1" && debug != "2") throw CliError{"--depurar deve ser 1 ou 2"};
    CheckFiles({files[0], staffPath}, {files[1]});

    return WithFileErrors([&] {
        // Read once, so that loading the staff data and processing the list use the same year even
        // if the command runs across New Year.
        const int year = CurrentCalendarYear();
        // Not const, unlike the staff grid: this one grid is processed, then filtered, then saved,
        // so the order of these steps decides what is written.
        StringGrid list = teacher::LoadInepList(files[0], code);
        const StringGrid staff = teacher::LoadStaffFile(staffPath, year);
        const teacher::ProcessOutcome outcome = teacher::ProcessInepList(list, staff, start, end, year);
        // Returning ahead of SaveGridAsCsv keeps SAÍDA.csv from being written when processing
        // reports an error.
        if (!outcome.error.empty()) {
            std::cerr << DialogText(outcome.error) << "\n";
            return 1;
        }
        for (const std::string& message : teacher::ProcessMessages(outcome)) std::cout << DialogText(message) << "\n";
        // The filtering happens inside this print statement, which shows the count it returns, so
        // the call has to stay even if the message is dropped.
        if (debug == "1") std::cout << "Excuídos " << teacher::KeepShortWork(list) << " docentes!\n";
        if (debug == "2") teacher::DropUnusedLeaves(list);
        SaveGridAsCsv(list, files[1], ';');
        return 0;
    });
}

}  // namespace quiralto::cli
