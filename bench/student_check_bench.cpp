// "Verificar" on a student file opened as Pelmora opens it, with the e-MEC
// list of its courses and last year's file of the same size: the time of
// reading last year's open links, the time of the check, and the memory both
// take on top of the open table (the peak over the table, whatever the check
// held for a moment).
//   student_check_bench FILE LAST_YEARS_FILE
// Prints "check_anterior SECONDS", "check SECONDS", "check_cpu SECONDS"
// and "check_memoria EXTRA_MB TABLE_MB", one run each.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "bench/bench_common.h"
#include "common/census_check.h"
#include "common/layout_table.h"
#include "common/migration_table.h"

using namespace quiralto;

namespace {

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in MB.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

// From here on the peak (VmHWM) counts from the memory held now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: student_check_bench ARQUIVO ARQUIVO_DO_ANO_ANTERIOR\n");
        return 1;
    }
    const std::string data = QUIRALTO_DATA_SOURCE_DIR "/";
    StringGrid layout41, layout42;
    LoadLayoutTable(layout41, data + std::string(kLayoutStudent41));
    LoadLayoutTable(layout42, data + std::string(kLayoutStudent42));
    const CheckShape shape = ShapeOf(CheckModule::Student, layout41, &layout42);
    const CheckRules rules = ReadCheckRules(data + std::string(kRulesStudent));

    StringGrid table;
    LoadMigrationTable(table, ReadMigrationFile(argv[1]));
    StringGrid courses;
    bench::ListTheFilesCourses(courses, table);
    const std::vector<std::string> codes = EmecCodesOf(courses);

    const double before = StatusMegabytes("VmRSS:");
    ResetPeak();
    std::vector<PreviousLink> links;
    bench::Time("check_anterior", [&] { links = ReadPreviousLinks(argv[2]); });
    CheckReport report;
    // The processor time too: on a shared machine the wall time counts the
    // other programs' turns as well.
    const std::clock_t cpu = std::clock();
    bench::Time("check", [&] {
        CheckInput input;
        input.table = &table;
        input.institutionCode = "1234";
        input.censusYear = 2024;
        input.emecCodes = &codes;
        input.previousLinks = &links;
        report = RunCensusCheck(input, shape, rules);
    });
    std::printf("check_cpu %.3f\n", static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC);
    const double extra = StatusMegabytes("VmHWM:") - before;
    std::printf("check_memoria %.0f %.0f\n", extra, static_cast<double>(table.MemoryBytes()) / 1048576.0);
    std::fprintf(stderr, "problemas: %lld; vínculos abertos no ano anterior: %zu\n",
                 static_cast<long long>(report.total), links.size());
    return 0;
}
