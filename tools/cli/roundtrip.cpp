// roundtrip: opens a migration file as a module's open handler does and
// writes it as that module's save handler does.
#include <iostream>

#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/migration_table.h"
#include "common/settings.h"
#include "tools/cli/cli.h"

namespace quiralto::cli {

const char* const kRoundTripHelp =
    "  roundtrip --module aluno|docente|curso|laboratorio --ies CÓDIGO [--federal] [--layouts PASTA]\n"
    "            ENTRADA SAÍDA\n"
    "      Abre ENTRADA como o módulo abre (ajuste do leiaute anterior de alunos, inclusão do\n"
    "      campo 15 em docentes antigos, código 0 em laboratórios) e grava SAÍDA como o módulo\n"
    "      salva: cabeçalho com o CÓDIGO da IES; registros de alunos, docentes e cursos com o\n"
    "      número de campos do seu leiaute e linhas de outros tipos só com o tipo; em\n"
    "      laboratórios, registros 11 com todas as colunas lidas e os demais (12) com dois campos.\n"
    "      A primeira linha de ENTRADA deve ser o cabeçalho do módulo (40, 30, 20 ou 10).\n"
    "      --federal: a IES é federal (ajuste de arquivos de alunos do leiaute anterior).\n"
    "      --layouts: pasta dos arquivos de leiaute (padrão: os dados instalados).\n"
    "      Em caso de erro, SAÍDA não é criada e o código de saída é 1.\n";

// Each branch follows the same order: layout field counts where the module has them, then the
// input opened and brought to the current form, then the write. Nothing is written until the last
// call, so a failure in an earlier step leaves the output path untouched.
int RoundTrip(Arguments args) {
    const std::string module = args.TakeOption("--module");
    const std::string code = args.TakeOption("--ies");
    const bool federal = args.TakeFlag("--federal");
    // The installed folder is only the fallback; a --layouts value replaces it for every layout
    // file read below.
    const std::string layouts = args.TakeOption("--layouts", InstalledDataFolder());
    const auto files = args.Operands(2);
    if (code.empty()) throw CliError{"informe o código da IES com --ies"};
    const std::string& input = files[0];
    const std::string& output = files[1];
    CheckFiles({input}, {output});

    if (module == "aluno") {
        // Read before the input, so a wrong layout folder is reported without opening a large
        // student file first. The counts set how many fields the 41 and 42 records get when
        // written.
        const int n41 = LayoutFields(layouts, kLayoutStudent41);
        const int n42 = LayoutFields(layouts, kLayoutStudent42);
        // Already adjusted from the previous layout where needed, which is the one place --federal
        // has an effect; the grid goes to the writer as it is.
        const StringGrid grid = OpenStudentTable(input, federal);
        WriteMigrationFile(output, grid, StudentWriteRules(n41, n42), code);
    } else if (module == "docente") {
        const int f31 = LayoutFields(layouts, kLayoutTeacher31);
        const int f32 = LayoutFields(layouts, kLayoutTeacher32);
        StringGrid grid = OpenTable(input, "30");
        // A table with no more than the legacy number of columns comes from the older layout and
        // gets its extra field here. This has to precede the write, whose 31 and 32 field counts
        // are those of the layout files; a wider table is left alone.
        if (grid.ColCount() <= kLegacyTeacherMaxColumns) UpgradeLegacyTeacherTable(grid, false);
        WriteMigrationFile(output, grid, TeacherWriteRules(f31, f32), code);
    } else if (module == "curso") {
        const int f21 = LayoutFields(layouts, kLayoutCourse21);
        StringGrid grid = OpenTable(input, "20");
        // Course files need no adjustment between opening and writing. As in the other branches,
        // the header gets the code from --ies.
        WriteMigrationFile(output, grid, CourseWriteRules(f21), code);
    } else if (module == "laboratorio") {
        StringGrid grid = OpenTable(input, "10");
        // Fills the codes in the grid before it is written. This branch reads no layout file, so
        // --layouts makes no difference to it.
        FillLaboratoryCodes(grid);
        WriteMigrationFile(output, grid, LaboratoryWriteRules(), code);
    } else {
        // An unknown module ends here with neither the input opened nor the output created.
        throw CliError{"módulo inválido: '" + module + "' (use aluno, docente, curso ou laboratorio)"};
    }
    return 0;
}

}  // namespace quiralto::cli
