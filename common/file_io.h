// Whole-file reading and safe whole-file writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

namespace platform {
class ReplacingFile;
}

// An error reading or writing a file: the message is meant for the officer.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Paths are UTF-8 text in the suite; the standard library's paths take
// the system's form (UTF-16 on Windows) only through these two.
std::filesystem::path PathOf(std::string_view utf8);
std::string PathText(const std::filesystem::path& path);

std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// True when both paths name the same existing folder (links and "..", a
// trailing delimiter or not).
bool IsSameFolder(const std::string& a, const std::string& b);

// Messages for the officer, in Portuguese, naming the file and the reason
// (an errno code; Windows' errors are told by their nearest errno code).
std::string FileErrorReason(int err);
std::string OpenErrorMessage(const std::string& path, int err);
std::string ReadErrorMessage(const std::string& path, int err);
std::string WriteErrorMessage(const std::string& path, int err);
std::string ReadOnlyMessage(const std::string& path);

// Writes a file so that neither an error nor a crash ever leaves it
// half-written, and nothing is left behind. The bytes go to a temporary file
// in the folder of the file, private to the officer; only at Commit() is it
// flushed to disk and put in the file's place in one step. A read-only
// file, a folder or a device is refused. Errors throw FileError with a
// message for the officer; until Commit() the old file is untouched.
//
// On Linux:
// - the temporary is unnamed (O_TMPFILE) and vanishes with the process; it
//   is named only at Commit(), for the rename. Where the file system has no
//   unnamed files it is a hidden file whose name the next save of the same
//   file recognises and removes;
// - it is private from the start and then takes the file's owner and
//   permissions, never wider;
// - a symbolic link is followed: the file it names is replaced, next to
//   itself, and the link stays; a file with several names (hard links) is
//   replaced by a rename under each of its names in the same folder, which
//   stay one file; a name in another folder, which a save cannot reach,
//   keeps the old content. At no moment does any name hold a mix of the two.
// On Windows:
// - the temporary is a file named as on Linux that no other program may
//   open while it is written; a save that never finished leaves it for the
//   next save of the same file to remove;
// - ReplaceFileW puts it in place of an existing file, which keeps the
//   file's permissions (ACL), creation time and attributes; a new file is
//   moved in place with MoveFileExW, written through to disk. A file that
//   another program holds open is waited for a moment, then the save fails
//   and says so;
// - drive letters, either slash, UNC names and paths past 260 characters
//   all work.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    // Flushes what was written to disk, so that Commit() is then only the
    // step that puts it in place (several files put in place close together).
    void Sync();
    void Commit();

private:
    void Flush();

    std::unique_ptr<platform::ReplacingFile> file_;
    std::string buffer_;
};

void WriteFileAtomically(const std::string& path, std::string_view bytes);
// Lines each followed by CR LF.
void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines);
void WriteLines(AtomicFileWriter& writer, const std::vector<std::string>& lines);

// The names the writer gives its temporaries for a file name: a hidden name
// that holds the start of the file's name and stays within the system's
// limit whatever the name's length ("." + name + ".quiralto-" + hash + "-"
// + six random characters + ".tmp").
std::string TemporaryNameFor(std::string_view fileName);
bool IsTemporaryOf(std::string_view candidate, std::string_view fileName);

}  // namespace quiralto
