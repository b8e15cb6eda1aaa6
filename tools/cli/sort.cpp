// sort: a student file's blocks reordered as Pelmora's "Ordenar por" menu
// does, written as Pelmora saves.
#include <algorithm>
#include <iterator>

#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "student/block_sort.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kSortHelp =
    "  sort --by curso|ra|inep|ingresso|ch --ies CÓDIGO [--federal] [--layouts PASTA] ENTRADA SAÍDA\n"
    "      Abre o arquivo de alunos ENTRADA como o Pelmora abre, ordena os alunos como o menu\n"
    "      \"Ordenar por\" (curso: Código do Curso; ra: ID do Aluno na IES; inep: ID no INEP;\n"
    "      ingresso: Data de Ingresso no Curso, ano antes do semestre; ch: CH Cumprida), cada\n"
    "      aluno com os seus registros 42, e grava SAÍDA como o Pelmora salva. Alunos de mesma\n"
    "      chave ficam na ordem do arquivo; uma chave que não é número conta como 0.\n"
    "      --federal e --layouts: como em roundtrip.\n"
    "      Em caso de erro, SAÍDA não é criada e o código de saída é 1.\n";

// Everything that can be wrong on the command line is settled first, then the layout files are
// read, then the student file is opened, sorted in memory and written. The output is touched only
// by the last step.
int Sort(Arguments args) {
    const std::string by = args.TakeOption("--by");
    const std::string code = args.TakeOption("--ies");
    const bool federal = args.TakeFlag("--federal");
    const std::string layouts = args.TakeOption("--layouts", InstalledDataFolder());
    const auto files = args.Operands(2);
    // The accepted names come from the menu table itself, so the item found carries the same
    // definition the menu uses. The list of names in the error below is plain text and has to be
    // kept in step with that table.
    const auto item = std::find_if(std::begin(student::kSortMenu), std::end(student::kSortMenu),
                                   [&](const student::SortMenuItem& i) { return by == i.cliName; });
    // Has to come before the item is dereferenced for the sort: the end position is no menu item.
    if (item == std::end(student::kSortMenu))
        throw CliError{"critério inválido: '" + by + "' (use curso, ra, inep, ingresso ou ch)"};
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    CheckFiles({files[0]}, {files[1]});
    const int n41 = LayoutFields(layouts, kLayoutStudent41);
    const int n42 = LayoutFields(layouts, kLayoutStudent42);

    // Opened by the same function as roundtrip, so a file of the previous layout is adjusted
    // before the sort looks for its key.
    StringGrid table = OpenStudentTable(files[0], federal);

    student::SortByMenuItem(table, *item);
    // The --federal flag mattered only on opening; from here the sorted table is written by the
    // same student rules as in roundtrip.
    WriteMigrationFile(files[1], table, StudentWriteRules(n41, n42), code);
    return 0;
}

}  // namespace quiralto::cli
