// Small helpers shared by the benchmark programs: wall time and peak memory.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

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

}  // namespace quiralto::bench
