/*
 * Reads whole files, words errno codes as messages for the officer, and writes files through a
 * buffer in front of platform::ReplacingFile. Written pieces gather in the buffer and move down
 * when the next one would overflow it, or at Sync and Commit. Commit must be the last call of a
 * save. Temporary names share a stem that depends on the file name alone, so a later run can tell
 * which file a leftover belongs to.
 */
#include "common/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

#include "common/platform.h"

namespace quiralto {

namespace fs = std::filesystem;

namespace {

// 1 MiB: smaller pieces are gathered up to this size before they reach the file.
constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;

}  // namespace

// The char8_t view tells std::filesystem that the bytes are UTF-8. From plain char it would assume
// the system's narrow encoding, which on Windows can garble accented names.
fs::path PathOf(std::string_view utf8) {
    return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string PathText(const fs::path& path) {
    // u8string() gives char8_t text, which does not convert to std::string, hence the copy byte by
    // byte.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string FileErrorReason(int err) {
    switch (err) {
        case ENOENT: return "o arquivo ou a pasta não existe";
        case EACCES:
        case EPERM: return "sem permissão de acesso";
        case ENOSPC: return "o disco está cheio";
        case EROFS: return "o disco é somente leitura";
        case EISDIR: return "o caminho é uma pasta";
        case EBUSY:
        case ETXTBSY: return "o arquivo está aberto em outro programa";
        case EINVAL: return "o nome do arquivo não é válido";
        case EIO: return "erro do disco";
#ifdef EDQUOT
        case EDQUOT: return "a cota de disco foi excedida";
#endif
        case ELOOP: return "há atalhos (links simbólicos) demais no caminho, ou um atalho aponta para si mesmo";
        case ENAMETOOLONG: return "o nome do arquivo ou do caminho é longo demais";
        case ENOTDIR: return "uma parte do caminho não é uma pasta";
        case EEXIST: return "já existe um arquivo com esse nome";
        case ENOTEMPTY: return "a pasta não está vazia";
        case EXDEV: return "o arquivo está em outro disco";
        case EMLINK: return "o arquivo tem nomes (links) demais";
        case EMFILE:
        case ENFILE: return "há arquivos abertos demais";
        case ENOMEM: return "memória insuficiente";
        case EFBIG:
        case EOVERFLOW: return "o arquivo é grande demais";
        case ENXIO:
        case ENODEV: return "o dispositivo não existe ou não está conectado";
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        // Where both names have one value, as on Linux, a second case label would not compile.
        case EWOULDBLOCK:
#endif
        case EINTR: return "a operação foi interrompida; tente de novo";
        case ESPIPE: return "o arquivo não permite leitura por posição (é um pipe)";
        case EPIPE: return "o outro lado do pipe foi fechado";
        case EBADF: return "o arquivo não está aberto para esta operação";
        case ENOLCK: return "não foi possível bloquear o arquivo";
        case ENOSYS:
        case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
        case ENOTSUP:
#endif
            return "operação não suportada por este disco";
        case ETIMEDOUT: return "o disco de rede não respondeu a tempo";
        case ECONNRESET:
        case ECONNABORTED:
        case ECONNREFUSED:
        case ENETDOWN:
        case ENETUNREACH:
        case EHOSTUNREACH: return "a conexão com o disco de rede foi perdida";
#ifdef ESTALE
        case ESTALE: return "o arquivo do disco de rede não está mais disponível";
#endif
        case ECANCELED: return "a operação foi cancelada";
        default: return "erro do sistema número " + std::to_string(err);
    }
}

std::string OpenErrorMessage(const std::string& path, int err) {
    return "Não foi possível abrir o arquivo " + path + " (" + FileErrorReason(err) + ").";
}

std::string ReadErrorMessage(const std::string& path, int err) {
    return "Erro ao ler o arquivo " + path + " (" + FileErrorReason(err) + ").";
}

std::string WriteErrorMessage(const std::string& path, int err) {
    return "Não foi possível gravar o arquivo " + path + " (" + FileErrorReason(err) +
           "). O arquivo anterior não foi alterado.";
}

std::string ReadOnlyMessage(const std::string& path) {
    return "O arquivo " + path +
           " é somente leitura e não foi alterado. Salve com outro nome ou retire a proteção contra gravação.";
}

std::string ReadFileBytes(const std::string& path) {
    platform::InputFile file(path);
    std::string bytes;
    // The size only reserves memory. The loop below reads until Read returns 0, so a pipe, or a
    // file that grows meanwhile, is not cut at this size.
    if (file.Regular()) bytes.reserve(static_cast<std::size_t>(file.Size()));
    char block[1 << 16];
    while (const std::size_t n = file.Read(block, sizeof block)) bytes.append(block, n);
    return bytes;
}

bool FileExists(const std::string& path) {
    // With an error_code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(PathOf(path), ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(PathOf(path), ec);
}

bool IsSameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares what the paths lead to, not their spelling. If the comparison fails, as when
    // neither path exists, the answer is false.
    return !a.empty() && !b.empty() && fs::equivalent(PathOf(a), PathOf(b), ec) && !ec;
}

// ---------------------------------------------------------------- temporary names

namespace {

constexpr std::string_view kTemporaryTag = ".quiralto-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporaryRandom = 6;
// 1 + 200 + 10 + 8 + 1 + 6 + 4 bytes: within the 255 of every file system.
constexpr std::size_t kNameStartBytes = 200;

// 32-bit FNV-1a; the unsigned product wraps by design. The result must stay the same from one run
// of the program to the next, or temporaries left by an earlier run would no longer be recognised.
std::uint32_t Fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// "." + the start of the name (cut between characters) + ".quiralto-" + a
// hash of the whole name + "-": what every temporary of that name begins with.
std::string TemporaryStem(std::string_view name) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
    // character starts. If bytes 199 and 200 of a long name are one "é", keep goes from 200 to
    // 199. A name of up to 200 bytes is kept whole.
    std::size_t keep = std::min(name.size(), kNameStartBytes);
    while (keep < name.size() && keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    // Eight hex digits and the closing NUL. The hash covers the whole name, so long names that
    // differ only after the cut still get different stems, barring a collision.
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", Fnv1a(name));
    return "." + std::string(name.substr(0, keep)) + std::string(kTemporaryTag) + hash + "-";
}

}  // namespace

std::string TemporaryNameFor(std::string_view name) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string s = TemporaryStem(name);
    // 36 counts the letters and digits without the array's closing NUL. For "a.csv" the finished
    // name has 1 + 5 + 10 + 8 + 1 + 6 + 4 = 35 bytes.
    for (std::size_t i = 0; i < kTemporaryRandom; ++i) s.push_back(kAlphabet[random() % 36]);
    s += kTemporaryEnd;
    return s;
}

bool IsTemporaryOf(std::string_view candidate, std::string_view fileName) {
    const std::string stem = TemporaryStem(fileName);
    // The exact length leaves room for just the six random characters between stem and ending;
    // which characters they are is not checked.
    return candidate.size() == stem.size() + kTemporaryRandom + kTemporaryEnd.size() && candidate.starts_with(stem) &&
           candidate.ends_with(kTemporaryEnd);
}

// ---------------------------------------------------------------- AtomicFileWriter

AtomicFileWriter::AtomicFileWriter(std::string path)
    : file_(std::make_unique<platform::ReplacingFile>(std::move(path))) {}

// Defaulted here, where ReplacingFile is a complete type, as unique_ptr needs to delete it; the
// header only declares it. Bytes still in the buffer are dropped, not written.
AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Flush() {
    file_->Write(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void AtomicFileWriter::Write(std::string_view bytes) {
    // With 1,000,000 bytes held, a piece of 100,000 would pass 1,048,576, so the held bytes go out
    // first and the piece starts a new buffer.
    if (buffer_.size() + bytes.size() > kWriteBuffer) Flush();
    // A piece this large skips the buffer. The buffer is empty by now, flushed above or empty
    // before, so the bytes keep their order.
    if (bytes.size() >= kWriteBuffer) {
        file_->Write(bytes.data(), bytes.size());
        return;
    }
    buffer_.append(bytes);
}

void AtomicFileWriter::Sync() {
    Flush();
    file_->Sync();
}

void AtomicFileWriter::Commit() {
    // Without this the tail still in the buffer would be missing from the file put in place.
    Flush();
    file_->Commit();
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    writer.Write(bytes);
    // If Write throws, this is never reached and the writer is destroyed uncommitted.
    writer.Commit();
}

void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines) {
    AtomicFileWriter writer(path);
    WriteLines(writer, lines);
    writer.Commit();
}

void WriteLines(AtomicFileWriter& writer, const std::vector<std::string>& lines) {
    // The last line gets its CR LF too. Committing is left to the caller, who can write more
    // through the same writer before or after the lines.
    for (const auto& line : lines) {
        writer.Write(line);
        writer.Write("\r\n");
    }
}

}  // namespace quiralto
