// Whole-file reading and safe whole-file writing.
#pragma once

#include <cstdint>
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
// True when both paths name the same existing folder (links and "..", a
// trailing delimiter or not).
bool IsSameFolder(const std::string& a, const std::string& b);

// Messages for the officer, in Portuguese, naming the file and the reason.
std::string OpenErrorMessage(const std::string& path, int err);
std::string ReadErrorMessage(const std::string& path, int err);
std::string WriteErrorMessage(const std::string& path, int err);
std::string ReadOnlyMessage(const std::string& path);

// Writes a file so that neither an error nor a crash ever leaves it
// half-written, and nothing is left behind:
// - the bytes go to an unnamed temporary file in the folder of the file
//   (O_TMPFILE), which vanishes with the process; only at Commit() is it
//   named, flushed to disk and renamed over the file. Where the file system
//   has no unnamed files, the temporary is a hidden file whose name the next
//   save of the same file recognises and removes;
// - the temporary is private from the start and then takes the file's
//   owner and permissions, never wider;
// - a symbolic link is followed: the file it names is replaced, next to
//   itself, and the link stays; a file with several names (hard links) is
//   rewritten in place, from a complete copy flushed to disk first, so that
//   every name sees the new content;
// - a read-only file, a folder or a device is refused.
// Errors throw FileError with a message for the officer; until Commit()
// the old file is untouched.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    void Open();
    void Release();
    void Flush();
    void WriteAll(const char* data, std::size_t size);
    void NameTemporary();
    void CopyIntoTarget();
    [[noreturn]] void Fail(int err) const;

    std::string path_;       // as the officer gave it, for messages
    std::string folder_;     // the folder of the file the path names
    int dirFd_ = -1;
    std::string name_;       // that file's name in its folder
    int fd_ = -1;            // the temporary
    std::string tempName_;   // its name, once it has one
    bool exists_ = false;
    bool inPlace_ = false;   // several hard links: rewritten in place
    std::uint64_t written_ = 0;
    std::string buffer_;
    bool committed_ = false;
    bool keepTemporary_ = false;
};

void WriteFileAtomically(const std::string& path, std::string_view bytes);
// Lines each followed by CR LF.
void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines);

// The names the writer gives its temporaries for a file name: a hidden name
// that holds the start of the file's name and stays within the system's
// limit whatever the name's length ("." + name + ".quiralto-" + hash + "-"
// + six random characters + ".tmp").
std::string TemporaryNameFor(std::string_view fileName);
bool IsTemporaryOf(std::string_view candidate, std::string_view fileName);

}  // namespace quiralto
