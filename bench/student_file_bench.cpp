// Opening and saving a student migration file as Pelmora does: the layout
// check and the load into the RecordTable, then the writer.
//   student_file_bench load FILE
//   student_file_bench save FILE OUT
#include <cstdio>
#include <string>

#include "bench/bench_common.h"
#include "common/file_io.h"
#include "common/layout_table.h"
#include "common/migration_table.h"

using namespace quiralto;

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "load" && argc == 3) || (mode == "save" && argc == 4))) {
        std::fprintf(stderr, "uso: student_file_bench load ARQUIVO | save ARQUIVO SAIDA\n");
        return 1;
    }
    const std::string data = QUIRALTO_DATA_SOURCE_DIR;
    const int n41 = ReadLayoutFieldCount(data + "/LeiauteParte1_Al2024.csv");
    const int n42 = ReadLayoutFieldCount(data + "/LeiauteParte2_Al2024.csv");

    StringGrid grid;
    bench::Stopwatch load;
    try {
        MigrationRead read = ReadMigrationFile(argv[2]);
        const bool previous = IsPreviousStudentLayout(read.widestRecord);
        LoadMigrationTable(grid, std::move(read));
        if (previous) AdjustPreviousLayout(grid, false);
        SetStudentColumnWidths(grid);
    } catch (const FileError& e) {
        // A hostile file (bench/hostile_inputs.sh): refused, in how long and with how much memory.
        bench::Report("refused", load.Seconds());
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    const double loadSeconds = load.Seconds();
    if (mode == "load") {
        bench::Report("load", loadSeconds);
        return grid.RowCount() > 1 ? 0 : 1;
    }
    bench::Stopwatch save;
    WriteMigrationFile(argv[3], grid, StudentWriteRules(n41, n42), "1234");
    bench::Report("save", save.Seconds());
    return 0;
}
