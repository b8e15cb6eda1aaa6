#include "common/delimited_reader.h"

#include <cerrno>
#include <cstring>

#include "common/file_io.h"

namespace quiralto {

namespace {

constexpr std::size_t kBlockSize = std::size_t{4} << 20;

TextEncoding DetectEncoding(const char* data, std::size_t size, std::size_t* markLength) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    *markLength = 0;
    if (size >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        *markLength = 3;
        return TextEncoding::Utf8Bom;
    }
    if (size >= 2 && b(0) == 0xFF && b(1) == 0xFE) {
        *markLength = 2;
        return TextEncoding::Utf16LE;
    }
    if (size >= 2 && b(0) == 0xFE && b(1) == 0xFF) {
        *markLength = 2;
        return TextEncoding::Utf16BE;
    }
    if (size >= 1 && b(0) == 0) return TextEncoding::Utf16BE;
    if (size >= 2 && b(1) == 0) return TextEncoding::Utf16LE;
    return TextEncoding::Bytes;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto hi = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 1 : 0)]);
        return (static_cast<std::uint32_t>(hi) << 8) | lo;
    };
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const std::uint32_t v = unit(i + 1);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                ++i;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
        AppendUtf8(out, u);
    }
    return out;
}

}  // namespace

std::string DecodeFileBytes(std::string bytes, TextEncoding* detected) {
    std::size_t mark = 0;
    const TextEncoding enc = DetectEncoding(bytes.data(), bytes.size(), &mark);
    if (detected) *detected = enc;
    switch (enc) {
        case TextEncoding::Bytes: return bytes;
        case TextEncoding::Utf8Bom: return bytes.substr(mark);
        case TextEncoding::Utf16LE: return Utf16ToUtf8(std::string_view(bytes).substr(mark), false);
        case TextEncoding::Utf16BE: return Utf16ToUtf8(std::string_view(bytes).substr(mark), true);
    }
    return bytes;
}

std::string ReadTextFile(const std::string& path) { return DecodeFileBytes(ReadFileBytes(path)); }

// ---------------------------------------------------------------- DelimitedReader

DelimitedReader::DelimitedReader(const std::string& path, char delimiter) : path_(path), delim_(delimiter) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw FileError(OpenErrorMessage(path, errno));
    buf_.resize(kBlockSize);
    end_ = std::fread(buf_.data(), 1, buf_.size(), file_);
    if (std::ferror(file_)) FailRead(errno);
    if (end_ < buf_.size()) eof_ = true;
    std::size_t mark = 0;
    encoding_ = DetectEncoding(buf_.data(), end_, &mark);
    if (encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE) {
        // Converted whole: UTF-16 files are small exports, never the big migration files.
        std::string bytes(buf_.data(), end_);
        while (!eof_) {
            char block[65536];
            const std::size_t n = std::fread(block, 1, sizeof block, file_);
            if (std::ferror(file_)) FailRead(errno);
            bytes.append(block, n);
            if (n < sizeof block) eof_ = true;
        }
        const std::string text = Utf16ToUtf8(std::string_view(bytes).substr(mark), encoding_ == TextEncoding::Utf16BE);
        buf_.assign(text.begin(), text.end());
        begin_ = 0;
        end_ = buf_.size();
        eof_ = true;
    } else {
        begin_ = mark;
    }
    if (eof_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

DelimitedReader::DelimitedReader(std::string text, char delimiter, bool /*fromMemory*/) : delim_(delimiter) {
    buf_.assign(text.begin(), text.end());
    end_ = buf_.size();
    eof_ = true;
}

DelimitedReader::~DelimitedReader() {
    if (file_) std::fclose(file_);
}

// Closes the file first: a throw from the constructor never reaches the destructor.
void DelimitedReader::FailRead(int err) {
    std::fclose(file_);
    file_ = nullptr;
    throw FileError(ReadErrorMessage(path_, err));
}

bool DelimitedReader::Fill() {
    if (eof_) return false;
    if (begin_ > 0) {
        std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
    const std::size_t n = std::fread(buf_.data() + end_, 1, buf_.size() - end_, file_);
    if (std::ferror(file_)) FailRead(errno);
    end_ += n;
    if (end_ < buf_.size()) {
        eof_ = true;
        std::fclose(file_);
        file_ = nullptr;
    }
    return true;
}

bool DelimitedReader::Next(std::vector<std::string_view>& fields) {
    while (true) {
        switch (ParseRecord(fields)) {
            case Step::Record:
                if (fields.size() == 1 && fields[0].empty()) continue;  // empty line
                return true;
            case Step::NeedMore:
                Fill();
                continue;
            case Step::End: return false;
        }
    }
}

// Most lines hold no double quote: they split at the delimiter without the
// quoting rules. Returns End when the line needs the full rules.
DelimitedReader::Step DelimitedReader::ParseSimpleLine(std::vector<std::string_view>& fields) {
    // 0 ordinary byte, 1 delimiter, 2 line end, 3 double quote
    if (classes_[static_cast<unsigned char>(delim_)] != 1) {
        classes_.fill(0);
        classes_[static_cast<unsigned char>(delim_)] = 1;
        classes_['\r'] = 2;
        classes_['\n'] = 2;
        classes_['"'] = 3;
    }
    const char* b = buf_.data();
    const char* p = b + begin_;
    const char* const limit = b + end_;
    const char* field = p;
    fields.clear();
    while (true) {
        while (p < limit && classes_[static_cast<unsigned char>(*p)] == 0) ++p;
        if (p == limit) {
            if (!eof_) return Step::NeedMore;
            break;
        }
        const unsigned char kind = classes_[static_cast<unsigned char>(*p)];
        if (kind == 3) return Step::End;
        if (kind == 2) break;
        fields.emplace_back(field, static_cast<std::size_t>(p - field));
        field = ++p;
    }
    fields.emplace_back(field, static_cast<std::size_t>(p - field));
    if (p < limit) {
        if (*p == '\r') {
            if (p + 1 == limit && !eof_) return Step::NeedMore;
            p += (p + 1 < limit && p[1] == '\n') ? 2 : 1;
        } else {
            ++p;
        }
    }
    begin_ = static_cast<std::size_t>(p - b);
    return Step::Record;
}

DelimitedReader::Step DelimitedReader::ParseRecord(std::vector<std::string_view>& fields) {
    const char* b = buf_.data();
    if (begin_ >= end_) return eof_ ? Step::End : Step::NeedMore;
    const Step fast = ParseSimpleLine(fields);
    if (fast != Step::End) return fast;
    pieces_.clear();
    scratch_.clear();
    std::size_t i = begin_;
    const auto atLineEnd = [&](std::size_t k) { return b[k] == '\r' || b[k] == '\n'; };

    while (true) {
        std::size_t j = i;
        while (j < end_ && b[j] == ' ') ++j;
        if (j >= end_ && !eof_) return Step::NeedMore;

        if (j < end_ && b[j] == '"') {
            std::size_t k = j + 1;
            std::size_t segment = k;
            bool usesScratch = false;
            const std::size_t scratchStart = scratch_.size();
            bool closed = false;
            while (!closed) {
                if (k >= end_) {
                    if (!eof_) return Step::NeedMore;
                    // Never closed: the field takes the rest of the file.
                    if (usesScratch) {
                        scratch_.append(b + segment, end_ - segment);
                        pieces_.push_back({scratchStart, scratch_.size() - scratchStart, true});
                    } else {
                        pieces_.push_back({j + 1, end_ - (j + 1), false});
                    }
                    i = end_;
                    break;
                }
                if (b[k] != '"') {
                    ++k;
                    continue;
                }
                if (k + 1 >= end_ && !eof_) return Step::NeedMore;
                if (k + 1 < end_ && b[k + 1] == '"') {
                    scratch_.append(b + segment, k + 1 - segment);
                    usesScratch = true;
                    k += 2;
                    segment = k;
                    continue;
                }
                std::size_t m = k + 1;
                while (m < end_ && b[m] == ' ') ++m;
                if (m >= end_ && !eof_) return Step::NeedMore;
                if (m >= end_ || b[m] == delim_ || atLineEnd(m)) {
                    if (usesScratch) {
                        scratch_.append(b + segment, k - segment);
                        pieces_.push_back({scratchStart, scratch_.size() - scratchStart, true});
                    } else {
                        pieces_.push_back({j + 1, k - (j + 1), false});
                    }
                    i = m;
                    closed = true;
                } else {
                    ++k;  // a quote inside the text
                }
            }
        } else {
            std::size_t k = i;
            while (k < end_ && b[k] != delim_ && b[k] != '\r' && b[k] != '\n') ++k;
            if (k >= end_ && !eof_) return Step::NeedMore;
            pieces_.push_back({i, k - i, false});
            i = k;
        }

        if (i >= end_) {
            begin_ = end_;
            break;
        }
        if (b[i] == delim_) {
            ++i;
            continue;
        }
        if (b[i] == '\r') {
            if (i + 1 >= end_ && !eof_) return Step::NeedMore;
            i += (i + 1 < end_ && b[i + 1] == '\n') ? 2 : 1;
        } else {
            i += 1;
        }
        begin_ = i;
        break;
    }

    fields.resize(pieces_.size());
    for (std::size_t f = 0; f < pieces_.size(); ++f) {
        const Piece& p = pieces_[f];
        fields[f] = std::string_view((p.inScratch ? scratch_.data() : b) + p.offset, p.length);
    }
    return Step::Record;
}

// ---------------------------------------------------------------- whole-file helpers

namespace {

std::vector<CsvRecord> Collect(DelimitedReader& reader) {
    std::vector<CsvRecord> records;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) records.emplace_back(fields.begin(), fields.end());
    return records;
}

}  // namespace

std::vector<CsvRecord> ReadCsvRecords(const std::string& path, char delimiter) {
    DelimitedReader reader(path, delimiter);
    return Collect(reader);
}

std::vector<CsvRecord> ParseCsvText(std::string_view text, char delimiter) {
    DelimitedReader reader(std::string(text), delimiter, true);
    return Collect(reader);
}

}  // namespace quiralto
