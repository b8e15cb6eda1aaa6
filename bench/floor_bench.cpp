// The floor a loader is measured against: read the file and split it into
// lines and fields, keeping only their offsets. Nothing a program could
// show or edit is built.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/bench_common.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: floor_bench ARQUIVO\n");
        return 1;
    }
    quiralto::bench::Stopwatch watch;
    std::FILE* f = std::fopen(argv[1], "rb");
    if (!f) return 1;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    std::vector<char> text(static_cast<std::size_t>(size));
    if (std::fread(text.data(), 1, text.size(), f) != text.size()) return 1;
    std::fclose(f);

    std::vector<std::uint64_t> lineStarts;
    std::vector<std::uint32_t> fieldStarts;  // offsets within the line
    lineStarts.reserve(text.size() / 64);
    fieldStarts.reserve(text.size() / 3);
    std::uint64_t lineStart = 0;
    lineStarts.push_back(0);
    for (std::uint64_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '|') {
            fieldStarts.push_back(static_cast<std::uint32_t>(i + 1 - lineStart));
        } else if (c == '\n') {
            lineStart = i + 1;
            lineStarts.push_back(lineStart);
        }
    }
    quiralto::bench::Report("floor", watch.Seconds());
    return lineStarts.size() > 0 ? 0 : 1;
}
