// Buffered writing of a generated file.
//
// The text goes to a temporary file beside the target and is renamed over
// it only once everything was written, so a run that fails half-way never
// leaves a truncated sample where a test or benchmark would pick it up.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto::sample {

enum class Encoding { Utf8, Latin1 };

// Carries a message meant for the user, already in Portuguese.
class SampleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Portuguese text for an errno value, for the one-line error messages.
std::string describeSystemError(int error);

// Rewrites UTF-8 text as ISO-8859-1 bytes. Every letter the generator
// writes has a Latin-1 form; anything beyond U+00FF is a fault of ours.
std::string toLatin1(std::string_view utf8);

class OutputFile {
public:
    OutputFile(std::filesystem::path target, Encoding encoding);
    ~OutputFile();  // removes the temporary file unless commit() succeeded

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Room for at least `size` more bytes; the caller writes them at the
    // returned position and then calls advance(). Only whole lines may sit
    // in the buffer when it is flushed, so that a Latin-1 conversion never
    // sees half a character.
    char* reserve(std::size_t size);
    void advance(std::size_t size) { used_ += size; }

    void writeLine(std::string_view text);

    // Flushes, closes and renames the temporary file over the target.
    void commit();

    const std::filesystem::path& target() const { return target_; }

private:
    void flush();
    [[noreturn]] void failWrite(int error);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    Encoding encoding_;
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool committed_ = false;
};

}  // namespace quiralto::sample
