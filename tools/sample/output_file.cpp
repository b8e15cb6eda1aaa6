/*
 * Gathers generated text in one memory block and writes it to disk in large pieces. Bytes enter
 * through reserve() followed by advance(), or through writeLine(), which uses both; flush()
 * converts what is pending when Latin-1 was chosen, writes it and empties the block. commit() has
 * to be the last step, because destroying an object that was not committed deletes its temporary
 * file. Failed file operations become a SampleError naming the target and the system's reason.
 */
#include "tools/sample/output_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quiralto::sample {

namespace {

constexpr std::size_t bufferSize = 4 << 20;

// Staying in the target's own folder keeps the later rename within one directory. For example,
// "out/a.txt" gives "out/.a.txt.quiralto-sample.tmp".
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    auto name = target.filename().string();
    return target.parent_path() / ("." + name + ".quiralto-sample.tmp");
}

}  // namespace

std::string describeSystemError(int error) {
    switch (error) {
        case ENOENT: return "pasta ou arquivo inexistente";
        case EACCES:
        case EPERM: return "permissão negada";
        case ENOSPC: return "disco cheio";
        case EROFS: return "sistema de arquivos somente para leitura";
        case EISDIR: return "é uma pasta";
        case ENOTDIR: return "o caminho passa por algo que não é uma pasta";
        case ENAMETOOLONG: return "nome longo demais";
        case EDQUOT: return "cota de disco esgotada";
        case EIO: return "erro de entrada e saída";
        default: return "erro do sistema " + std::to_string(error);
    }
}

std::string toLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte));
            continue;
        }
        // Lead bytes C2 and C3 cover U+0080 to U+00FF, the part of Latin-1 beyond ASCII.
        const bool twoByteLatin = (byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size();
        if (!twoByteLatin) throw std::logic_error("texto sem forma em ISO-8859-1");
        const auto next = static_cast<unsigned char>(utf8[++i]);
        // The lead byte gives the top two bits and the next byte the low six: "é" is C3 A9, so C0
        // | 29 = E9.
        out.push_back(static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F)));
    }
    return out;
}

// temporary_ is built from target_ because the parameter has been moved from by then; this relies
// on target_ being declared first.
OutputFile::OutputFile(std::filesystem::path target, Encoding encoding)
    : target_(std::move(target)), temporary_(temporaryBeside(target_)), encoding_(encoding), buffer_(bufferSize) {
    file_ = std::fopen(temporary_.string().c_str(), "wb");
    if (file_ == nullptr)
        throw SampleError("não foi possível gravar " + target_.string() + ": " + describeSystemError(errno));
    // We hand over large blocks ourselves; a second buffer would only copy.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

OutputFile::~OutputFile() {
    if (committed_) return;
    if (file_ != nullptr) std::fclose(file_);
    // The error_code overload reports failure without a filesystem exception, which must not leave
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

char* OutputFile::reserve(std::size_t size) {
    if (buffer_.size() - used_ < size) {
        flush();
        // Growing happens only after the flush, for a request larger than the whole block. A
        // pointer from an earlier reserve() may be invalid from here on.
        if (buffer_.size() < size) buffer_.resize(size);
    }
    return buffer_.data() + used_;
}

void OutputFile::writeLine(std::string_view text) {
    char* at = reserve(text.size() + 2);
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\r';
    at[text.size() + 1] = '\n';
    advance(text.size() + 2);
}

void OutputFile::flush() {
    if (used_ == 0) return;
    std::string_view pending(buffer_.data(), used_);
    std::string converted;
    if (encoding_ == Encoding::Latin1) {
        converted = toLatin1(pending);
        pending = converted;
    }
    // Cleared so that a failure which sets no errno does not report a stale reason.
    errno = 0;
    if (std::fwrite(pending.data(), 1, pending.size(), file_) != pending.size()) failWrite(errno);
    used_ = 0;
}

void OutputFile::commit() {
    flush();
    errno = 0;
    const int closed = std::fclose(file_);
    // fclose() ends the stream even when it fails, so the pointer is dropped before the check;
    // otherwise the destructor would close it again.
    file_ = nullptr;
    if (closed != 0) failWrite(errno);
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error)
        throw SampleError("não foi possível gravar " + target_.string() + ": " + describeSystemError(error.value()));
    committed_ = true;
}

void OutputFile::failWrite(int error) {
    throw SampleError("não foi possível gravar " + target_.string() + ": " + describeSystemError(error));
}

}  // namespace quiralto::sample
