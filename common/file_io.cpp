#include "common/file_io.h"

#include <unistd.h>

#include <cerrno>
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

// ---------------------------------------------------------------- AtomicFileWriter

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    if (DirectoryExists(path_)) throw FileError(WriteErrorMessage(path_, EISDIR));
    std::random_device rd;
    for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
        tempPath_ = path_ + ".tmp" + std::to_string(rd() % 1000000);
        file_ = std::fopen(tempPath_.c_str(), "wbx");
        if (!file_ && errno != EEXIST) break;
    }
    if (!file_) throw FileError(WriteErrorMessage(path_, errno));
    buffer_.reserve(kWriteBuffer);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (file_) std::fclose(file_);
    if (!committed_ && !tempPath_.empty()) {
        std::error_code ec;
        fs::remove(tempPath_, ec);
    }
}

void AtomicFileWriter::Flush() {
    if (buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        throw FileError(WriteErrorMessage(path_, errno));
    buffer_.clear();
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kWriteBuffer) Flush();
    if (bytes.size() >= kWriteBuffer) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            throw FileError(WriteErrorMessage(path_, errno));
        return;
    }
    buffer_.append(bytes);
}

void AtomicFileWriter::Commit() {
    Flush();
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) throw FileError(WriteErrorMessage(path_, errno));
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) throw FileError(WriteErrorMessage(path_, errno));
    std::error_code ec;
    // A file replaced by a save keeps the permissions it had.
    if (fs::exists(path_, ec)) {
        const auto perms = fs::status(path_, ec).permissions();
        if (!ec) fs::permissions(tempPath_, perms, ec);
    }
    fs::rename(tempPath_, path_, ec);
    if (ec) throw FileError(WriteErrorMessage(path_, ec.value()));
    committed_ = true;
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
