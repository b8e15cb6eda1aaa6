// What the core asks of the operating system, one implementation per system:
// platform_posix.cpp (Linux) and platform_windows.cpp (Windows, wide-char
// APIs). Paths are UTF-8 text everywhere else in the suite; each
// implementation speaks to its system in the system's own form. Errors throw
// FileError with the officer's messages of file_io.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto::platform {

// A file opened for reading. Other programs may still read, write, rename
// or delete it while it is open.
class InputFile {
public:
    explicit InputFile(const std::string& path);  // FileError(OpenErrorMessage) when it cannot be opened
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Up to n bytes; 0 at the end.
    std::size_t Read(char* out, std::size_t n);
    // A regular file, whose size is known and which can be read again from a position.
    bool Regular() const { return regular_; }
    std::uint64_t Size() const { return size_; }
    bool Tell(std::uint64_t& position) const;
    void Seek(std::uint64_t position);

private:
    std::string path_;  // for messages
    std::intptr_t handle_ = -1;
    bool regular_ = false;
    std::uint64_t size_ = 0;
};

// The system's side of AtomicFileWriter: checks the file, creates the
// temporary beside it, writes it, and at Commit() flushes it to disk and
// puts it in the file's place in one step. Until Commit() the file is
// untouched; a ReplacingFile destroyed without Commit() removes its
// temporary. The rules each system keeps are told in file_io.h.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void Write(const char* data, std::size_t size);
    void Sync();  // the bytes written so far flushed to disk
    void Commit();

private:
    struct State;  // the system's handles and names
    std::unique_ptr<State> state_;
};

// The running program's arguments after its name, as UTF-8 whatever the
// system's code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The console shows UTF-8 text, and what a command line program prints goes
// out byte for byte, lines ending in LF, on every system.
void SetUpConsole();

}  // namespace quiralto::platform
