// The core's system calls on Windows, through the wide-char (UTF-16) APIs:
// the suite's UTF-8 paths are converted at this border and nowhere else.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/file_io.h"
#include "common/platform.h"
#include "common/settings.h"

namespace quiralto {

namespace {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), n);
    return out;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

// The errno code whose reason tells the officer what a Windows error means.
int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
        case ERROR_UNABLE_TO_REMOVE_REPLACED: return EBUSY;
        case ERROR_DIRECTORY: return EISDIR;
        case ERROR_INVALID_NAME:
        case ERROR_FILENAME_EXCED_RANGE: return EINVAL;
        default: return EIO;
    }
}

// The absolute form of a path, in which neither "/" nor the 260-character
// limit of the older APIs gets in the way ("\\?\C:\..." or "\\?\UNC\...").
std::wstring FullPath(const std::string& path) {
    const std::wstring wide = Wide(path);
    DWORD n = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (n == 0) return wide;
    std::wstring full(n, L'\0');
    n = ::GetFullPathNameW(wide.c_str(), n, full.data(), nullptr);
    full.resize(n);
    if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\")) return full;
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace

std::string ExecutableFolder() {
    std::wstring exe(MAX_PATH, L'\0');
    while (true) {
        const DWORD n = ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        if (n == 0) return ".";
        if (n < exe.size()) {
            exe.resize(n);
            break;
        }
        exe.resize(exe.size() * 2);
    }
    return Utf8(exe.substr(0, exe.find_last_of(L"\\/")));
}

namespace platform {

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// A DWORD's worth at most per call.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

}  // namespace

// ---------------------------------------------------------------- InputFile

InputFile::InputFile(const std::string& path) : path_(path) {
    const std::wstring full = FullPath(path);
    // Other programs keep every right over the file while it is read.
    const HANDLE h = ::CreateFileW(full.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(full.c_str());
        const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        throw FileError(OpenErrorMessage(path_, folder ? EISDIR : ErrnoOf(error)));
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    LARGE_INTEGER size{};
    regular_ = ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileSizeEx(h, &size);
    if (regular_) size_ = static_cast<std::uint64_t>(size.QuadPart);
}

InputFile::~InputFile() { ::CloseHandle(Handle(handle_)); }

std::size_t InputFile::Read(char* out, std::size_t n) {
    DWORD got = 0;
    if (!::ReadFile(Handle(handle_), out, static_cast<DWORD>(std::min(n, kMaxTransfer)), &got, nullptr)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
        throw FileError(ReadErrorMessage(path_, ErrnoOf(error)));
    }
    return got;
}

bool InputFile::Tell(std::uint64_t& position) const {
    LARGE_INTEGER at{};
    if (!regular_ || !::SetFilePointerEx(Handle(handle_), LARGE_INTEGER{}, &at, FILE_CURRENT)) return false;
    position = static_cast<std::uint64_t>(at.QuadPart);
    return true;
}

void InputFile::Seek(std::uint64_t position) {
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(position);
    if (!::SetFilePointerEx(Handle(handle_), to, nullptr, FILE_BEGIN))
        throw FileError(ReadErrorMessage(path_, ErrnoOf(::GetLastError())));
}

// ---------------------------------------------------------------- ReplacingFile

struct ReplacingFile::State {
    explicit State(std::string path) : path(std::move(path)) {}
    ~State();

    void Open();
    void RemoveStaleTemporaries() const;
    void WriteAll(const char* data, std::size_t size);
    void Commit();
    void Replace();
    [[noreturn]] void Fail(DWORD error) const { throw FileError(WriteErrorMessage(path, ErrnoOf(error))); }

    std::string path;                    // as the officer gave it, for messages
    std::wstring target;                 // its full path
    std::wstring folder;                 // the target's folder
    std::string name;                    // the target's name in it, UTF-8
    HANDLE file = INVALID_HANDLE_VALUE;  // the temporary
    std::wstring temporary;              // its full path
    bool exists = false;
    bool committed = false;
};

ReplacingFile::ReplacingFile(std::string path) : state_(std::make_unique<State>(std::move(path))) {
    state_->Open();  // a failure destroys the state, which removes what it made
}

ReplacingFile::~ReplacingFile() = default;

void ReplacingFile::Write(const char* data, std::size_t size) { state_->WriteAll(data, size); }

void ReplacingFile::Sync() {
    if (!::FlushFileBuffers(state_->file)) state_->Fail(::GetLastError());
}

void ReplacingFile::Commit() { state_->Commit(); }

void ReplacingFile::State::Open() {
    target = FullPath(path);
    const std::size_t slash = target.rfind(L'\\');
    folder = target.substr(0, slash);
    name = Utf8(target.substr(slash + 1));
    if (name.empty() || name == "." || name == "..") throw FileError(WriteErrorMessage(path, EISDIR));

    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        exists = true;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw FileError(WriteErrorMessage(path, EISDIR));
        // As a spreadsheet does: a file protected against writing is not replaced.
        if (attributes & FILE_ATTRIBUTE_READONLY) throw FileError(ReadOnlyMessage(path));
    } else if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND) {
        Fail(error);
    }
    RemoveStaleTemporaries();

    // No other program opens the temporary while it is written.
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + L"\\" + Wide(TemporaryNameFor(name));
        file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            error = ::GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        temporary.clear();
        Fail(error);
    }
}

// Temporaries left by saves of the same file that never finished.
void ReplacingFile::State::RemoveStaleTemporaries() const {
    WIN32_FIND_DATAW found;
    const HANDLE search =
        ::FindFirstFileExW((folder + L"\\.*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (IsTemporaryOf(Utf8(found.cFileName), name)) ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

ReplacingFile::State::~State() {
    if (file != INVALID_HANDLE_VALUE) ::CloseHandle(file);
    if (!committed && !temporary.empty()) ::DeleteFileW(temporary.c_str());
}

void ReplacingFile::State::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        DWORD done = 0;
        if (!::WriteFile(file, data, static_cast<DWORD>(std::min(size, kMaxTransfer)), &done, nullptr))
            Fail(::GetLastError());
        data += done;
        size -= done;
    }
}

void ReplacingFile::State::Commit() {
    if (!::FlushFileBuffers(file)) Fail(::GetLastError());
    // Windows renames no file that is open, not even by this program.
    const HANDLE closing = file;
    file = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(closing)) Fail(::GetLastError());
    Replace();
    committed = true;
}

namespace {

// Whether a program holds the file open without letting it be replaced.
// Asked before ReplaceFileW, which may leave files of its own behind when it
// finds the file held.
bool HeldByAnotherProgram(const std::wstring& path) {
    const HANDLE h = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        ::CloseHandle(h);
        return false;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

}  // namespace

// Puts the complete temporary in the file's place. ReplaceFileW keeps the
// replaced file's permissions, attributes and creation time; MoveFileExW
// serves a new file, and a file system where ReplaceFileW cannot. A file
// another program holds (a virus scanner, the indexer, a viewer) is waited
// for a second before the save gives up.
void ReplacingFile::State::Replace() {
    const auto busy = [](DWORD error) {
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
               error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_USER_MAPPED_FILE;
    };
    const auto move = [&] {
        return ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    };
    for (int attempt = 0;; ++attempt) {
        DWORD error = ERROR_SUCCESS;
        if (exists && HeldByAnotherProgram(target)) {
            error = ERROR_SHARING_VIOLATION;
        } else if (exists) {
            if (::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                               REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
                return;
            error = ::GetLastError();
            if (error == ERROR_FILE_NOT_FOUND && ::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
                exists = false;  // the file went meanwhile: the temporary becomes it
                continue;
            }
            if (!busy(error)) {
                if (move()) return;
                error = ::GetLastError();
            }
        } else {
            if (move()) return;
            error = ::GetLastError();
        }
        if (!busy(error) || attempt == 20) Fail(error);
        ::Sleep(50);
    }
}

// ---------------------------------------------------------------- the program

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
    ::LocalFree(wide);
    return args;
}

void SetUpConsole() {
    ::SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace platform
}  // namespace quiralto
