// The delimited reader over any bytes, checked against a plain reading of
// the rules on the whole text: the records, the line each begins on,
// whether a quote was read as a character, and any refusal (kind and line)
// are the rules' own, read a few bytes at a time (every record, CR LF pair,
// UTF-16 unit and surrogate pair cut by the refills) as in one block.
//
// Input: byte 0 the delimiter and the block size, byte 1 the field limit,
// byte 2 the byte limit, then the file's bytes.
#include <string>
#include <vector>

#include "common/delimited_reader.h"
#include "fuzz/fuzz_support.h"

using namespace quiralto;

namespace {

struct Outcome {
    std::vector<CsvRecord> records;
    std::vector<std::uint64_t> lines;
    bool quoteReadAsText = false;
    std::string refusal;  // "" or "campos N" / "bytes N": the limit and the line
    bool operator==(const Outcome&) const = default;
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::uint64_t LineEnds(std::string_view t) {
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n') ++n;
        else if (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n')) ++n;
    }
    return n;
}

// The closing quote of the quoted field opening at `quote`, or npos when no
// quote closes it up to the end of the text.
std::size_t ClosingQuote(std::string_view t, std::size_t quote, char d) {
    for (std::size_t k = quote + 1; k < t.size(); ++k) {
        if (t[k] != '"') continue;
        if (k + 1 < t.size() && t[k + 1] == '"') {
            ++k;
            continue;
        }
        std::size_t m = k + 1;
        while (m < t.size() && t[m] == ' ') ++m;
        if (m == t.size() || t[m] == d || IsLineEnd(t[m])) return k;
    }
    return std::string_view::npos;
}

Outcome ByTheRules(std::string_view t, char d, const ReaderOptions& limits) {
    Outcome out;
    std::size_t pos = 0;
    std::uint64_t line = 1;
    while (pos < t.size()) {
        const std::size_t start = pos;
        CsvRecord fields;
        std::size_t i = pos;
        while (true) {
            std::size_t j = i;
            while (j < t.size() && t[j] == ' ') ++j;
            const bool opens = j < t.size() && t[j] == '"';
            const std::size_t close = opens ? ClosingQuote(t, j, d) : std::string_view::npos;
            std::string value;
            if (close != std::string_view::npos) {
                for (std::size_t k = j + 1; k < close; ++k) {
                    value.push_back(t[k]);
                    if (t[k] == '"' && t[k + 1] == '"') ++k;
                }
                i = close + 1;
                while (i < t.size() && t[i] == ' ') ++i;
            } else {
                if (opens) out.quoteReadAsText = true;
                std::size_t k = i;
                while (k < t.size() && t[k] != d && !IsLineEnd(t[k])) ++k;
                value.assign(t.substr(i, k - i));
                i = k;
            }
            fields.push_back(std::move(value));
            if (i < t.size() && t[i] == d) {
                if (fields.size() >= limits.maxFields) {
                    out.refusal = (i - start >= limits.maxBytes ? "bytes " : "campos ") + std::to_string(line);
                    return out;
                }
                ++i;
                continue;
            }
            if (i - start > limits.maxBytes) {
                out.refusal = "bytes " + std::to_string(line);
                return out;
            }
            if (i < t.size()) i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
            break;
        }
        if (!(fields.size() == 1 && fields[0].empty())) {
            out.records.push_back(std::move(fields));
            out.lines.push_back(line);
        }
        line += LineEnds(t.substr(start, i - start));
        pos = i;
    }
    return out;
}

Outcome Read(const std::string& bytes, char d, const ReaderOptions& options, std::string* notice) {
    Outcome out;
    try {
        DelimitedReader reader(MemorySource(bytes), "f.txt", d, options);
        std::vector<std::string_view> fields;
        while (reader.Next(fields)) {
            out.records.emplace_back(fields.begin(), fields.end());
            out.lines.push_back(reader.Line());
        }
        *notice = reader.Notice();
        out.quoteReadAsText = !notice->empty();
    } catch (const FileError& e) {
        const std::string what = e.what();
        const std::size_t found = what.find("a linha ");
        FUZZ_CHECK(found != std::string::npos);
        const std::size_t at = found + 8;
        const std::string lineNumber = what.substr(at, what.find(' ', at) - at);
        FUZZ_CHECK(what.find("campos, muito além") != std::string::npos ||
                   what.find("muito além de qualquer registro") != std::string::npos);
        out.refusal = (what.find("campos, muito além") != std::string::npos ? "campos " : "bytes ") + lineNumber;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const char delimiter = (data[0] & 1) ? '|' : ',';
    ReaderOptions small;
    small.blockSize = 16 + (data[0] >> 1) % 40;
    small.maxFields = data[1] == 0 ? kMaxRecordFields : data[1] % 48 + 1;
    small.maxBytes = data[2] == 0 ? kMaxRecordBytes : std::size_t{data[2]} * 8;
    ReaderOptions whole = small;
    whole.blockSize = std::size_t{1} << 20;
    const std::string bytes(fuzz::AsText(data + 3, size - 3));

    std::string smallNotice, wholeNotice;
    const Outcome inBlocks = Read(bytes, delimiter, small, &smallNotice);
    const Outcome inOne = Read(bytes, delimiter, whole, &wholeNotice);
    FUZZ_CHECK(inBlocks == inOne);
    FUZZ_CHECK(smallNotice == wholeNotice);
    const Outcome rules = ByTheRules(DecodeFileBytes(bytes), delimiter, small);
    if (!rules.refusal.empty()) {
        FUZZ_CHECK(inOne.refusal == rules.refusal);
        FUZZ_CHECK(inOne.records == rules.records);
        FUZZ_CHECK(inOne.lines == rules.lines);
    } else {
        FUZZ_CHECK(inOne == rules);
    }
    return 0;
}
