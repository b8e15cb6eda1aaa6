#include "common/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace quiralto {

namespace fs = std::filesystem;

namespace {

std::string Reason(int err) {
    switch (err) {
        case ENOENT: return "o arquivo ou a pasta não existe";
        case EACCES:
        case EPERM: return "sem permissão de acesso";
        case ENOSPC: return "o disco está cheio";
        case EROFS: return "o disco é somente leitura";
        case EISDIR: return "o caminho é uma pasta";
        case EDQUOT: return "a cota de disco foi excedida";
        default: return std::strerror(err);
    }
}

constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;

}  // namespace

std::string OpenErrorMessage(const std::string& path, int err) {
    return "Não foi possível abrir o arquivo " + path + " (" + Reason(err) + ").";
}

std::string ReadErrorMessage(const std::string& path, int err) {
    return "Erro ao ler o arquivo " + path + " (" + Reason(err) + ").";
}

std::string WriteErrorMessage(const std::string& path, int err) {
    return "Não foi possível gravar o arquivo " + path + " (" + Reason(err) + "). O arquivo anterior não foi alterado.";
}

std::string ReadFileBytes(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw FileError(OpenErrorMessage(path, errno));
    std::string bytes;
    char block[1 << 16];
    while (true) {
        const std::size_t n = std::fread(block, 1, sizeof block, f);
        bytes.append(block, n);
        if (n < sizeof block) break;
    }
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) throw FileError(ReadErrorMessage(path, err));
    return bytes;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool IsSameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec) && !ec;
}

// ---------------------------------------------------------------- AtomicFileWriter

namespace {

constexpr std::string_view kTemporaryTag = ".quiralto-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporaryRandom = 6;
// 1 + 200 + 10 + 8 + 1 + 6 + 4 bytes: within the 255 of every file system.
constexpr std::size_t kNameStartBytes = 200;

std::uint32_t Fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// "." + the start of the name (cut between characters) + ".quiralto-" + a
// hash of the whole name + "-": what every temporary of that name begins with.
std::string TemporaryStem(std::string_view name) {
    std::size_t keep = std::min(name.size(), kNameStartBytes);
    while (keep < name.size() && keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", Fnv1a(name));
    return "." + std::string(name.substr(0, keep)) + std::string(kTemporaryTag) + hash + "-";
}

}  // namespace

std::string TemporaryNameFor(std::string_view name) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string s = TemporaryStem(name);
    for (std::size_t i = 0; i < kTemporaryRandom; ++i) s.push_back(kAlphabet[random() % 36]);
    s += kTemporaryEnd;
    return s;
}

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

// Temporaries left by saves of the same file that never finished.
void RemoveStaleTemporaries(int dirFd, const std::string& name) {
    const int fd = ::dup(dirFd);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryOf(entry->d_name, name)) ::unlinkat(dirFd, entry->d_name, 0);
    ::closedir(dir);
}

}  // namespace

bool IsTemporaryOf(std::string_view candidate, std::string_view fileName) {
    const std::string stem = TemporaryStem(fileName);
    return candidate.size() == stem.size() + kTemporaryRandom + kTemporaryEnd.size() && candidate.starts_with(stem) &&
           candidate.ends_with(kTemporaryEnd);
}

std::string ReadOnlyMessage(const std::string& path) {
    return "O arquivo " + path +
           " é somente leitura e não foi alterado. Salve com outro nome ou retire a proteção contra gravação.";
}

void AtomicFileWriter::Fail(int err) const { throw FileError(WriteErrorMessage(path_, err)); }

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    // A constructor that throws never reaches the destructor.
    try {
        Open();
    } catch (...) {
        Release();
        throw;
    }
}

void AtomicFileWriter::Open() {
    const std::string target = FollowLinks(path_);
    const std::size_t slash = target.rfind('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    name_ = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name_.empty() || name_ == "." || name_ == "..") Fail(EISDIR);
    dirFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) Fail(errno);

    struct stat st {};
    if (::fstatat(dirFd_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        exists_ = true;
        if (S_ISDIR(st.st_mode)) Fail(EISDIR);
        if (S_ISLNK(st.st_mode)) Fail(ELOOP);
        if (!S_ISREG(st.st_mode))
            throw FileError("Não foi possível gravar em " + path_ + ": não é um arquivo comum.");
        // As a spreadsheet does: a file protected against writing is not replaced, not even by root.
        if ((st.st_mode & 0222) == 0) throw FileError(ReadOnlyMessage(path_));
        if (::faccessat(dirFd_, name_.c_str(), W_OK, AT_EACCESS) != 0) {
            if (errno != EACCES) Fail(errno);
            throw FileError(ReadOnlyMessage(path_));
        }
        inPlace_ = st.st_nlink > 1;
    } else if (errno != ENOENT) {
        Fail(errno);
    }
    RemoveStaleTemporaries(dirFd_, name_);

    // Private from the start: an existing file's permissions are given below,
    // a new file gets the usual ones (the umask applies).
    const mode_t createMode = exists_ ? 0600 : 0666;
#ifdef O_TMPFILE
    // Linked into the folder through /proc at Commit().
    if (::access("/proc/self/fd", X_OK) == 0)
        fd_ = ::openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, createMode);
#endif
    if (fd_ < 0) {
        for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
            tempName_ = TemporaryNameFor(name_);
            fd_ = ::openat(dirFd_, tempName_.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, createMode);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const int err = errno;
            tempName_.clear();
            Fail(err);
        }
    }
    if (exists_) {
        // Owner and group first: changing them clears the set-id bits. A
        // group that cannot be kept gets no rights.
        mode_t mode = st.st_mode & 07777;
        if (::fchown(fd_, st.st_uid, st.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0)
            mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
        ::fchmod(fd_, mode);
    }
}

AtomicFileWriter::~AtomicFileWriter() { Release(); }

void AtomicFileWriter::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!committed_ && !keepTemporary_ && !tempName_.empty()) ::unlinkat(dirFd_, tempName_.c_str(), 0);
    tempName_.clear();
    if (dirFd_ >= 0) ::close(dirFd_);
    dirFd_ = -1;
}

void AtomicFileWriter::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
}

void AtomicFileWriter::Flush() {
    WriteAll(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kWriteBuffer) Flush();
    if (bytes.size() >= kWriteBuffer) {
        WriteAll(bytes.data(), bytes.size());
        return;
    }
    buffer_.append(bytes);
}

// Gives the unnamed temporary a name in the folder, for the rename.
void AtomicFileWriter::NameTemporary() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    int err = EEXIST;
    for (int attempt = 0; attempt < 16 && err == EEXIST; ++attempt) {
        tempName_ = TemporaryNameFor(name_);
        if (::linkat(AT_FDCWD, self.c_str(), dirFd_, tempName_.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
        err = errno;
    }
    tempName_.clear();
    Fail(err);
}

// Rewrites a file of several names in place from the complete temporary.
// Its room on disk is taken first, so a full disk fails before any byte of
// the file changes.
void AtomicFileWriter::CopyIntoTarget() {
    const int target = ::openat(dirFd_, name_.c_str(), O_WRONLY | O_CLOEXEC);
    if (target < 0) Fail(errno);
    bool changed = false;
    const auto fail = [&](int err) {
        ::close(target);
        if (!changed) Fail(err);
        // The officer must know, and the complete copy stays.
        keepTemporary_ = true;
        throw FileError("Não foi possível gravar o arquivo " + path_ + " (" + Reason(err) +
                        "). O arquivo pode ter ficado incompleto; o conteúdo completo está em " + folder_ + "/" +
                        tempName_ + ".");
    };
    if (::fallocate(target, 0, 0, static_cast<off_t>(written_)) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        fail(errno);
    buffer_.resize(kWriteBuffer);
    for (std::uint64_t at = 0; at < written_;) {
        const ssize_t n = ::pread(fd_, buffer_.data(), buffer_.size(), static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::pwrite(target, buffer_.data() + done, static_cast<std::size_t>(n - done),
                                       static_cast<off_t>(at) + done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) fail(errno);
            changed = true;
            done += w;
        }
        at += static_cast<std::uint64_t>(n);
    }
    if (::ftruncate(target, static_cast<off_t>(written_)) != 0 || ::fsync(target) != 0) fail(errno);
    if (::close(target) != 0) Fail(errno);
}

void AtomicFileWriter::Commit() {
    Flush();
    if (::fsync(fd_) != 0) Fail(errno);
    if (tempName_.empty()) NameTemporary();
    if (inPlace_) {
        // The named temporary is a complete copy until the file is whole.
        CopyIntoTarget();
        ::unlinkat(dirFd_, tempName_.c_str(), 0);
    } else {
        if (::close(fd_) != 0) {
            fd_ = -1;
            Fail(errno);
        }
        fd_ = -1;
        if (::renameat(dirFd_, tempName_.c_str(), dirFd_, name_.c_str()) != 0) Fail(errno);
    }
    tempName_.clear();
    committed_ = true;
    ::fsync(dirFd_);  // the new name reaches the disk too
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines) {
    AtomicFileWriter writer(path);
    for (const auto& line : lines) {
        writer.Write(line);
        writer.Write("\r\n");
    }
    writer.Commit();
}

}  // namespace quiralto
