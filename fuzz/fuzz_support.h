// What the fuzz targets share: a check that stops the run with a message,
// the input as a file, and the input cut into parts.
#pragma once

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// A broken property is a crash: libFuzzer keeps the input, the replay fails.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: propriedade violada: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

namespace quiralto::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes as a file held in memory (never on disk); `slot` tells apart the
// files one input needs at once. The path is valid until the next call with
// the same slot.
inline std::string AsFile(std::string_view bytes, int slot = 0) {
#ifdef _WIN32
    // Windows has no files in memory: the replay of the corpus writes a temporary file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quiralto-fuzz-" + std::to_string(slot) + ".txt");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
#else
    static int fds[4] = {-1, -1, -1, -1};
    int& fd = fds[slot];
    if (fd < 0) fd = ::memfd_create("quiralto-fuzz", 0);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
        if (n <= 0) std::abort();
        at += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
#endif
}

// The input cut at each separator, at most `count` parts (the last takes the rest).
inline std::vector<std::string_view> Parts(std::string_view input, std::string_view separator, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t at = input.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + separator.size());
    }
    parts.push_back(input);
    return parts;
}

}  // namespace quiralto::fuzz
