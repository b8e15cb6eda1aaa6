// Small helpers shared by the benchmark programs: wall time and peak memory.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::bench {

class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Peak resident memory of this process so far, in MB.
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One result line: "name seconds peakMB" read by bench/run.sh.
inline void Report(const std::string& name, double seconds) {
    std::printf("%s %.3f %.0f\n", name.c_str(), seconds, PeakMegabytes());
    std::fflush(stdout);
}

// Times one operation and reports it under `name`.
template <typename F> void Time(const char* name, F&& operation) {
    Stopwatch watch;
    operation();
    Report(name, watch.Seconds());
}

// The e-MEC course list of every course code a student table uses, so that
// no course is reported missing; every `licentiateEvery`-th course is a
// licentiate (0: none is).
inline void ListTheFilesCourses(StringGrid& courses, const StringGrid& table, int licentiateEvery = 0) {
    std::set<std::string> codes;
    for (int r = 1; r < table.RowCount(); ++r)
        if (table.CellIs(1, r, "42")) codes.emplace(table.Cell(4, r));
    courses = StringGrid(5, 1, 0, 1);
    courses.SetRowCells(0, std::vector<std::string>{"Código", "Grau", "Modalidade", "Curso", "Município"});
    int i = 0;
    for (const std::string& code : codes) {
        const bool licentiate = licentiateEvery > 0 && ++i % licentiateEvery == 0;
        courses.AppendRow({code, licentiate ? "Licenciatura" : "Bacharelado", "Presencial", "CURSO", "Campus"});
    }
}

}  // namespace quiralto::bench
