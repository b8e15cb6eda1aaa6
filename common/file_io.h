// Whole-file reading and safe whole-file writing.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

// An error reading or writing a file: the message is meant for the officer.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// Messages for the officer, in Portuguese, naming the file and the reason.
std::string OpenErrorMessage(const std::string& path, int err);
std::string ReadErrorMessage(const std::string& path, int err);
std::string WriteErrorMessage(const std::string& path, int err);

// Writes a file through a temporary file in the same folder, flushed to disk
// and renamed over the target at Commit(). Until then the old file is
// untouched; destroying an uncommitted writer removes the temporary file.
// Errors throw FileError with a message for the officer.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    void Flush();
    std::string path_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool committed_ = false;
};

void WriteFileAtomically(const std::string& path, std::string_view bytes);
// Lines each followed by CR LF.
void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines);

}  // namespace quiralto
