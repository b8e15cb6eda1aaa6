// The files of a command: the inputs checked before any is read, the outputs
// kept apart from them and written all together or not at all, and the text
// printed kept from steering the terminal.
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <streambuf>

#include "tools/cli/cli.h"

namespace quiralto::cli {

namespace fs = std::filesystem;

namespace {

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    if (fs::equivalent(PathOf(a), PathOf(b), error)) return true;
    // Files not there yet are the same when their names lead to the same place.
    const fs::path ca = fs::weakly_canonical(PathOf(a), error);
    if (error) return false;
    const fs::path cb = fs::weakly_canonical(PathOf(b), error);
    return !error && ca == cb;
}

}  // namespace

void CheckFiles(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs) {
    for (const std::string& input : inputs) {
        if (input.empty()) continue;
        std::error_code error;
        const fs::file_status status = fs::status(PathOf(input), error);
        if (!fs::exists(status) || fs::is_regular_file(status)) continue;
        if (fs::is_directory(status)) throw CliError{OpenErrorMessage(input, EISDIR)};
        throw CliError{"o arquivo " + input +
                       " não é um arquivo comum (é um pipe ou um dispositivo); grave os dados em um arquivo e "
                       "informe o nome dele"};
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const std::string& output = outputs[i];
        if (output.empty()) continue;
        for (const std::string& input : inputs) {
            if (!input.empty() && SameFile(output, input))
                throw CliError{"a saída " + output + " é um dos arquivos de entrada (" + input +
                               "); escolha outro nome"};
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (!outputs[j].empty() && SameFile(output, outputs[j]))
                throw CliError{"as saídas " + outputs[j] + " e " + output + " são o mesmo arquivo; escolha outro nome"};
        }
    }
}

// ---------------------------------------------------------------- OutputFiles

struct OutputFiles::Pending {
    explicit Pending(const std::string& path) : path(path), writer(path) {}
    std::string path;
    AtomicFileWriter writer;
    bool existed = false;
    std::string oldBytes;  // to put back when a later file cannot be written
};

OutputFiles::OutputFiles() = default;
OutputFiles::~OutputFiles() = default;

AtomicFileWriter& OutputFiles::Open(const std::string& path) {
    files_.push_back(std::make_unique<Pending>(path));
    return files_.back()->writer;
}

void OutputFiles::Commit() {
    // Everything on disk first: between two files put in place there is
    // then no more than a rename.
    for (const auto& file : files_) file->writer.Sync();
    for (std::size_t i = 0; i + 1 < files_.size(); ++i) {
        Pending& file = *files_[i];
        file.existed = FileExists(file.path);
        if (file.existed) file.oldBytes = ReadFileBytes(file.path);
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
        try {
            files_[i]->writer.Commit();
        } catch (const FileError&) {
            for (std::size_t back = 0; back < i; ++back) {
                const Pending& done = *files_[back];
                try {
                    if (done.existed) WriteFileAtomically(done.path, done.oldBytes);
                    else fs::remove(PathOf(done.path));
                } catch (...) {
                    // The error of the file that failed is the one to tell.
                }
            }
            throw;
        }
    }
}

// ---------------------------------------------------------------- the terminal

namespace {

// Passes bytes on, a control character replaced by "?": C0 but tab, line
// feed and the carriage return of a CR LF line end, DEL, and the C1 controls
// written in UTF-8 (C2 80 to C2 9F).
class PrintableFilter {
public:
    template <typename Emit> void Put(unsigned char c, Emit&& emit) {
        if (pendingCr_) {
            pendingCr_ = false;
            emit(c == '\n' ? '\r' : '?');
        }
        if (pendingC2_) {
            pendingC2_ = false;
            if (c >= 0x80 && c <= 0x9F) {
                emit('?');
                return;
            }
            emit(static_cast<char>(0xC2));
        }
        if (c == 0xC2 || c == '\r') {
            (c == '\r' ? pendingCr_ : pendingC2_) = true;
            return;
        }
        const bool control = (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F;
        emit(control ? '?' : static_cast<char>(c));
    }
    // A flush: a carriage return waits for what follows it, a lead byte does not.
    template <typename Emit> void Flush(Emit&& emit) {
        if (pendingC2_) emit(static_cast<char>(0xC2));
        pendingC2_ = false;
    }

private:
    bool pendingC2_ = false;
    bool pendingCr_ = false;
};

class PrintableBuffer : public std::streambuf {
public:
    explicit PrintableBuffer(std::streambuf* out) : out_(out) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        filter_.Put(static_cast<unsigned char>(traits_type::to_char_type(c)), [this](char b) { out_->sputc(b); });
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        chunk_.clear();
        for (std::streamsize i = 0; i < n; ++i)
            filter_.Put(static_cast<unsigned char>(s[i]), [this](char b) { chunk_.push_back(b); });
        out_->sputn(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
        return n;
    }
    int sync() override {
        filter_.Flush([this](char b) { out_->sputc(b); });
        return out_->pubsync();
    }

private:
    std::streambuf* out_;
    PrintableFilter filter_;
    std::string chunk_;
};

}  // namespace

void PrintOnlyPrintable() {
    // Never destroyed: the streams are flushed at exit after static objects go.
    std::cout.rdbuf(new PrintableBuffer(std::cout.rdbuf()));
    std::cerr.rdbuf(new PrintableBuffer(std::cerr.rdbuf()));
}

}  // namespace quiralto::cli
