// The core's system calls on Linux.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/file_io.h"
#include "common/platform.h"
#include "common/settings.h"

namespace quiralto {

namespace fs = std::filesystem;

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

namespace platform {

namespace {

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

// ---------------------------------------------------------------- InputFile

InputFile::InputFile(const std::string& path) : path_(path) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(OpenErrorMessage(path_, errno));
    handle_ = fd;
    struct stat st {};
    regular_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular_) size_ = static_cast<std::uint64_t>(st.st_size);
}

InputFile::~InputFile() { ::close(Fd(handle_)); }

std::size_t InputFile::Read(char* out, std::size_t n) {
    while (true) {
        const ssize_t got = ::read(Fd(handle_), out, n);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileError(ReadErrorMessage(path_, errno));
    }
}

bool InputFile::Tell(std::uint64_t& position) const {
    if (!regular_) return false;
    const off_t at = ::lseek(Fd(handle_), 0, SEEK_CUR);
    if (at < 0) return false;
    position = static_cast<std::uint64_t>(at);
    return true;
}

void InputFile::Seek(std::uint64_t position) {
    if (::lseek(Fd(handle_), static_cast<off_t>(position), SEEK_SET) < 0)
        throw FileError(ReadErrorMessage(path_, errno));
}

// ---------------------------------------------------------------- ReplacingFile

struct ReplacingFile::State {
    explicit State(std::string path) : path(std::move(path)) {}
    ~State();

    void Open();
    void WriteAll(const char* data, std::size_t size);
    void FindOtherNames(const struct stat& st);
    void NameTemporary();
    void ReplaceOtherNames();
    void Commit();
    [[noreturn]] void Fail(int err) const { throw FileError(WriteErrorMessage(path, err)); }

    std::string path;    // as the officer gave it, for messages
    std::string folder;  // the folder of the file the path names
    int dirFd = -1;
    std::string name;      // that file's name in its folder
    int fd = -1;           // the temporary
    std::string tempName;  // its name, once it has one
    bool exists = false;
    std::vector<std::string> otherNames;  // the file's other hard links in the same folder
    bool committed = false;
};

namespace {

// The file a path names, symbolic links followed; a link to a file that
// does not exist yet gives the path it points to.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        std::string target = fs::read_symlink(path, ec).string();
        if (ec || target.empty()) return path;
        if (target.front() != '/') {
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) target = path.substr(0, slash + 1) + target;
        }
        path = std::move(target);
    }
    return path;  // a loop of links: opening it reports the error
}

// Calls `visit` with the name of every entry of the open folder `dirFd`,
// from its start; the folder's own descriptor stays open and unmoved.
template <typename Visit> void ForEachEntry(int dirFd, Visit visit) {
    const int fd = ::dup(dirFd);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) visit(entry->d_name);
    ::closedir(dir);
}

// Temporaries left by saves of the same file that never finished.
void RemoveStaleTemporaries(int dirFd, const std::string& name) {
    ForEachEntry(dirFd, [&](const char* entry) {
        if (IsTemporaryOf(entry, name)) ::unlinkat(dirFd, entry, 0);
    });
}

}  // namespace

ReplacingFile::ReplacingFile(std::string path) : state_(std::make_unique<State>(std::move(path))) {
    state_->Open();  // a failure destroys the state, which removes what it made
}

ReplacingFile::~ReplacingFile() = default;

void ReplacingFile::Write(const char* data, std::size_t size) { state_->WriteAll(data, size); }

void ReplacingFile::Sync() {
    if (::fsync(state_->fd) != 0) state_->Fail(errno);
}

void ReplacingFile::Commit() { state_->Commit(); }

void ReplacingFile::State::Open() {
    const std::string target = FollowLinks(path);
    const std::size_t slash = target.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") Fail(EISDIR);
    dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) Fail(errno);

    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        exists = true;
        if (S_ISDIR(st.st_mode)) Fail(EISDIR);
        if (S_ISLNK(st.st_mode)) Fail(ELOOP);
        if (!S_ISREG(st.st_mode)) throw FileError("Não foi possível gravar em " + path + ": não é um arquivo comum.");
        // As a spreadsheet does: a file protected against writing is not replaced, not even by root.
        if ((st.st_mode & 0222) == 0) throw FileError(ReadOnlyMessage(path));
        if (::faccessat(dirFd, name.c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno != EACCES) Fail(errno);
            throw FileError(ReadOnlyMessage(path));
        }
        if (st.st_nlink > 1) FindOtherNames(st);
    } else if (errno != ENOENT) {
        Fail(errno);
    }
    RemoveStaleTemporaries(dirFd, name);

    // Private from the start: an existing file's permissions are given below,
    // a new file gets the usual ones (the umask applies).
    const mode_t createMode = exists ? 0600 : 0666;
#ifdef O_TMPFILE
    // Linked into the folder through /proc at Commit().
    if (::access("/proc/self/fd", X_OK) == 0) fd = ::openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, createMode);
#endif
    if (fd < 0) {
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            tempName = TemporaryNameFor(name);
            fd = ::openat(dirFd, tempName.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, createMode);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) {
            const int err = errno;
            tempName.clear();
            Fail(err);
        }
    }
    if (exists) {
        // Owner and group first: changing them clears the set-id bits. A
        // group that cannot be kept gets no rights.
        mode_t mode = st.st_mode & 07777;
        if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0)
            mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
        ::fchmod(fd, mode);
    }
}

ReplacingFile::State::~State() {
    if (fd >= 0) ::close(fd);
    if (!committed && !tempName.empty()) ::unlinkat(dirFd, tempName.c_str(), 0);
    if (dirFd >= 0) ::close(dirFd);
}

void ReplacingFile::State::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Gives the unnamed temporary a name in the folder, for the rename.
void ReplacingFile::State::NameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    int err = EEXIST;
    for (int attempt = 0; attempt < 16 && err == EEXIST; ++attempt) {
        tempName = TemporaryNameFor(name);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd, tempName.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
        err = errno;
    }
    tempName.clear();
    Fail(err);
}

// The other names in the file's folder under which the same file is found.
void ReplacingFile::State::FindOtherNames(const struct stat& st) {
    ForEachEntry(dirFd, [&](const char* entry) {
        struct stat other {};
        // A leftover temporary of an earlier save may be a name of it too; it goes below.
        if (entry == name || IsTemporaryOf(entry, name) || ::fstatat(dirFd, entry, &other, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (other.st_ino == st.st_ino && other.st_dev == st.st_dev) otherNames.emplace_back(entry);
    });
}

// Each other name of the file in its folder gets the new file too, by a
// rename of its own: at any moment every name holds the old bytes or the
// new ones, whole, and once all are renamed they are one file again. A name
// that cannot be given the new file keeps the old one.
void ReplacingFile::State::ReplaceOtherNames() {
    for (const std::string& other : otherNames) {
        std::string link;
        for (int attempt = 0; attempt < 16; ++attempt) {
            link = TemporaryNameFor(name);
            if (::linkat(dirFd, name.c_str(), dirFd, link.c_str(), 0) == 0 || errno != EEXIST) break;
            link.clear();
        }
        if (link.empty()) continue;
        if (::renameat(dirFd, link.c_str(), dirFd, other.c_str()) != 0) ::unlinkat(dirFd, link.c_str(), 0);
    }
}

void ReplacingFile::State::Commit() {
    if (::fsync(fd) != 0) Fail(errno);
    if (tempName.empty()) NameTemporary();
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0) Fail(errno);
    if (::renameat(dirFd, tempName.c_str(), dirFd, name.c_str()) != 0) Fail(errno);
    tempName.clear();
    committed = true;
    ReplaceOtherNames();
    ::fsync(dirFd);  // the new names reach the disk too
}

// ---------------------------------------------------------------- the program

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void SetUpConsole() {}

}  // namespace platform
}  // namespace quiralto
