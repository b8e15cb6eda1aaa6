/*
 * Turns the bytes of a file, a pipe or a string into records of fields, one record per call to
 * Next. Start reads the first bytes and settles the encoding; after that Next alternates between
 * ParseRecord, which cuts a record out of buf_, and Fill, which brings in more bytes when the
 * record is incomplete. An incomplete record is always parsed again from begin_, so the parsers
 * carry no half-done record from one block to the next. Fill moves the bytes within buf_, so
 * whatever must outlive it is held as a text position (base_ plus index), not as an index or a
 * pointer. The helpers at the end run a reader through a whole text and copy its views into
 * strings.
 */
#include "common/delimited_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/file_io.h"
#include "common/platform.h"
#include "common/text_utils.h"

namespace quiralto {

namespace {

// The marks are tried first, then a zero byte as a hint: "A" is 00 41 in big-endian UTF-16 and 41
// 00 in little-endian. Each test checks the size before it looks at a byte, so empty input falls
// through to Bytes. markLength stays 0 when the encoding was told from a zero byte, since there is
// then nothing to skip.
TextEncoding DetectEncoding(const char* data, std::size_t size, std::size_t* markLength) {
    // Plain char may be signed, and 0xEF would then compare as a negative number.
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

bool IsUtf16(TextEncoding e) { return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE; }

// Writes one code point in one to four bytes, six bits in each byte after the first. For example
// 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9. Surrogates are not filtered here:
// Utf16Decoder::Unit replaces unpaired ones before the call.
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

// Lines ended between two positions of a record: CR LF, LF and a lone CR
// each end one (a record never ends between the CR and the LF of a pair).
std::uint64_t CountLineEnds(const char* from, const char* to) {
    std::uint64_t n = 0;
    for (const char* p = from; p < to; ++p) {
        // The test against the end comes before p[1] is read, so a CR standing last counts as a
        // lone one and nothing past the range is touched.
        if (*p == '\n') ++n;
        else if (*p == '\r' && (p + 1 == to || p[1] != '\n')) ++n;
    }
    return n;
}

// Follows the quoting rules from just after an opening quote and tells
// whether a closing quote comes: a run of quotes of odd length followed,
// after optional blanks, by the delimiter, a line end or the end of the text.
class ClosingQuoteScan {
public:
    explicit ClosingQuoteScan(char delimiter) : delim_(delimiter) {}
    // The state is kept between calls, so a run of quotes or blanks may be cut by a block
    // boundary. A true result is final: the rest of the block is not looked at.
    bool Feed(const char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const char c = p[i];
            const bool ends = c == delim_ || c == '\r' || c == '\n';
            switch (state_) {
                case State::Text: state_ = c == '"' ? State::OddRun : State::Text; break;
                case State::OddRun:
                    if (ends) return true;
                    state_ = c == '"' ? State::EvenRun : c == ' ' ? State::Blanks : State::Text;
                    break;
                // An even run is made of "" pairs, which stand for text, so a delimiter after it
                // closes nothing. One more quote makes the run odd again.
                case State::EvenRun: state_ = c == '"' ? State::OddRun : State::Text; break;
                case State::Blanks:
                    if (ends) return true;
                    // A quote after blanks starts a new run: the one before the blanks turned out
                    // to be text, while this one may still close the field.
                    state_ = c == '"' ? State::OddRun : c == ' ' ? State::Blanks : State::Text;
                    break;
            }
        }
        return false;
    }
    // The end of the text closes a quote that stands last, blanks after it allowed.
    bool ClosedByTheEnd() const { return state_ == State::OddRun || state_ == State::Blanks; }

private:
    enum class State { Text, OddRun, EvenRun, Blanks };
    char delim_;
    State state_ = State::Text;
};

// Groups digits by three with a point, as Portuguese does. A point goes in where the digits left
// are a multiple of three: 1234567 has 6 left at index 1 and 3 left at index 4, giving 1.234.567.
std::string Thousands(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return out;
}

std::string SizeText(std::size_t bytes) {
    // Only a whole number of MB is shortened, so the limit in a message is exact: 1048576 gives "1
    // MB", 1048577 gives "1.048.577 bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) return Thousands(bytes >> 20) + " MB";
    return Thousands(bytes) + " bytes";
}

class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path) : file_(path) {}

    std::size_t Read(char* out, std::size_t n) override { return file_.Read(out, n); }
    // With no size given, Start takes a buffer of a whole block, and the text limit can only be
    // enforced while the bytes come in.
    std::optional<std::uint64_t> Size() override {
        if (!file_.Regular()) return std::nullopt;
        return file_.Size();
    }
    // Only a regular file is read twice: a pipe or a device may never end.
    bool Tell(std::uint64_t& position) override { return file_.Tell(position); }
    void Seek(std::uint64_t position) override { file_.Seek(position); }

private:
    platform::InputFile file_;
};

class BytesInMemory : public ByteSource {
public:
    explicit BytesInMemory(std::string bytes) : bytes_(std::move(bytes)) {}
    std::optional<std::uint64_t> Size() override { return bytes_.size(); }
    std::size_t Read(char* out, std::size_t n) override {
        // at_ never passes the size, because both Read and Seek clamp it; without that this
        // subtraction would wrap around.
        n = std::min(n, bytes_.size() - at_);
        if (n > 0) std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    bool Tell(std::uint64_t& position) override {
        position = at_;
        return true;
    }
    void Seek(std::uint64_t position) override { at_ = std::min<std::size_t>(position, bytes_.size()); }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

// ReadText turns a room of 16 into (16 - 7) / 3 * 2 = 6 raw bytes. A much smaller value could ask
// the source for 0 bytes, and a read of 0 is taken for the end of the text.
constexpr std::size_t kMinRoom = 16;  // the least a read is given, room for converted UTF-16
constexpr std::size_t kMaxNoticedLines = 10;

}  // namespace

std::unique_ptr<ByteSource> OpenFileSource(const std::string& path) { return std::make_unique<FileSource>(path); }
std::unique_ptr<ByteSource> MemorySource(std::string bytes) {
    return std::make_unique<BytesInMemory>(std::move(bytes));
}

// ---------------------------------------------------------------- UTF-16

void Utf16Decoder::Unit(std::uint32_t u, std::string& out) {
    // Zero can mean "none pending" because a high surrogate is at least 0xD800.
    if (pendingHigh) {
        if (u >= 0xDC00 && u <= 0xDFFF) {
            // Each half carries ten bits above 0x10000. D83D followed by DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
            pendingHigh = 0;
            return;
        }
        // The pending half has no partner and becomes U+FFFD. The current unit is not consumed by
        // this: it goes on below, where it may itself be a high surrogate that starts a new pair.
        AppendUtf8(out, 0xFFFD);
        pendingHigh = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF) {
        pendingHigh = u;
        return;
    }
    if (u >= 0xDC00 && u <= 0xDFFF) u = 0xFFFD;
    AppendUtf8(out, u);
}

// Blocks may be cut anywhere, even within a unit or between the halves of a pair: carry and
// pendingHigh take what is left over to the next call. The same decoder must therefore see the
// blocks in order, and `last` must be given once to flush it.
void Utf16Decoder::Decode(std::string_view bytes, bool last, std::string& out) {
    const auto unit = [&](unsigned char first, unsigned char second) {
        return bigEndian ? (std::uint32_t{first} << 8) | second : (std::uint32_t{second} << 8) | first;
    };
    std::size_t i = 0;
    // An empty block leaves the carried byte waiting for its other half.
    if (carry >= 0 && !bytes.empty()) {
        Unit(unit(static_cast<unsigned char>(carry), static_cast<unsigned char>(bytes[0])), out);
        carry = -1;
        i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2)
        Unit(unit(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])), out);
    if (i < bytes.size()) carry = static_cast<unsigned char>(bytes[i]);
    if (last) {
        // A high surrogate left at the end still shows as U+FFFD, while an odd byte is dropped.
        // Both are then cleared.
        if (pendingHigh) AppendUtf8(out, 0xFFFD);
        pendingHigh = 0;
        carry = -1;
    }
}

// The whole text is decoded in one call, so `last` is true at once. Single bytes come back
// unchanged, with no guess at Windows-1252; a caller that needs to know can read the encoding from
// `detected`, which may be null.
std::string DecodeFileBytes(std::string bytes, TextEncoding* detected) {
    std::size_t mark = 0;
    const TextEncoding enc = DetectEncoding(bytes.data(), bytes.size(), &mark);
    if (detected) *detected = enc;
    if (enc == TextEncoding::Bytes) return bytes;
    if (enc == TextEncoding::Utf8Bom) return bytes.substr(mark);
    std::string text;
    text.reserve(bytes.size());
    Utf16Decoder decoder;
    decoder.bigEndian = enc == TextEncoding::Utf16BE;
    decoder.Decode(std::string_view(bytes).substr(mark), true, text);
    return text;
}

ReaderOptions SideFileOptions(std::uint64_t maxTextBytes) {
    ReaderOptions options;
    options.decodeSingleByte = true;
    options.refuseBinary = true;
    options.maxTextBytes = maxTextBytes;
    return options;
}

// ---------------------------------------------------------------- DelimitedReader

DelimitedReader::DelimitedReader(const std::string& path, char delimiter, const ReaderOptions& options)
    : DelimitedReader(OpenFileSource(path), path, delimiter, options) {}

DelimitedReader::DelimitedReader(std::unique_ptr<ByteSource> source, std::string name, char delimiter,
                                 const ReaderOptions& options)
    : source_(std::move(source)), name_(std::move(name)), delim_(delimiter), options_(options) {
    // Keeps every read at kMinRoom bytes or more, which the UTF-16 arithmetic in ReadText depends
    // on.
    options_.blockSize = std::max(options_.blockSize, kMinRoom);
    if (delim_ == '\n') options_.quotes = false;  // whole lines
    Start();
}

// There is no source here and Start is not run. eof_ must be true from the outset, since it is
// what keeps Fill and QuoteNeverCloses from using the null source_. The default options apply, so
// the limits on a record hold here too.
DelimitedReader::DelimitedReader(std::string text, char delimiter, bool /*fromMemory*/) : delim_(delimiter) {
    buf_.assign(text.begin(), text.end());
    end_ = buf_.size();
    eof_ = true;
}

DelimitedReader::~DelimitedReader() = default;

// Reads the first bytes and settles the encoding from them.
void DelimitedReader::Start() {
    const std::optional<std::uint64_t> size = source_->Size();
    // A known size is checked before the buffer is allocated.
    if (size && options_.maxTextBytes > 0 && *size > options_.maxTextBytes) RefuseTooBig();
    // The extra kMinRoom leaves room for the read that returns 0, even when the file is empty.
    buf_.resize(size && *size < options_.blockSize ? static_cast<std::size_t>(*size) + kMinRoom : options_.blockSize);
    bool atEnd = false;
    // Three bytes are needed to recognise the longest mark, and a pipe may hand them over one at a
    // time. A short read is not the end: only a read of 0 is.
    while (end_ < 3 && !atEnd) {
        const std::size_t n = source_->Read(buf_.data() + end_, buf_.size() - end_);
        end_ += n;
        atEnd = n == 0;
    }
    std::size_t mark = 0;
    encoding_ = DetectEncoding(buf_.data(), end_, &mark);
    if (IsUtf16(encoding_)) {
        utf16_.bigEndian = encoding_ == TextEncoding::Utf16BE;
        std::string text;
        utf16_.Decode(std::string_view(buf_.data() + mark, end_ - mark), atEnd, text);
        // UTF-16 can grow by half when converted, two bytes becoming three, so the text may not
        // fit where its raw bytes were.
        if (text.size() > buf_.size()) buf_.resize(text.size());
        std::memcpy(buf_.data(), text.data(), text.size());
        end_ = text.size();
    } else {
        // A UTF-8 mark is skipped by starting after it; a UTF-16 mark was already left out of the
        // conversion above.
        begin_ = mark;
    }
    if (atEnd) {
        eof_ = true;
        source_.reset();
    }
    CheckTextSize();
}

// The decoder is a parameter so that a read-ahead can use a copy. Callers must go by atEnd and not
// by the count: a UTF-16 read of a single byte gives no text yet, although more follows.
std::size_t DelimitedReader::ReadText(char* out, std::size_t capacity, Utf16Decoder& decoder, bool& atEnd) {
    if (!IsUtf16(encoding_)) {
        const std::size_t n = source_->Read(out, capacity);
        atEnd = n == 0;
        return n;
    }
    // Each two bytes give at most three: the converted text always fits.
    raw_.resize((capacity - 7) / 3 * 2);
    const std::size_t n = source_->Read(raw_.data(), raw_.size());
    atEnd = n == 0;
    std::string text;
    decoder.Decode(std::string_view(raw_.data(), n), atEnd, text);
    std::memcpy(out, text.data(), text.size());
    return text.size();
}

// Moves the unparsed bytes to the front, then reads one more block after them. Views and indexes
// into buf_ are void afterwards; text positions stay good because base_ grows by as much as the
// bytes moved.
bool DelimitedReader::Fill() {
    if (eof_) return false;
    if (begin_ > 0) {
        std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        base_ += begin_;
        begin_ = 0;
    }
    // Doubling keeps the copying small in proportion when a long record needs many blocks.
    if (buf_.size() - end_ < kMinRoom) buf_.resize(std::max(buf_.size() * 2, end_ + kMinRoom));
    bool atEnd = false;
    const std::size_t room = std::min(buf_.size() - end_, options_.blockSize);
    end_ += ReadText(buf_.data() + end_, room, utf16_, atEnd);
    if (atEnd) {
        eof_ = true;
        source_.reset();
    }
    CheckTextSize();
    return true;
}

// Counts on from line_, the line of begin_, so it must be called before the parser moves either
// past the record.
std::uint64_t DelimitedReader::LineAt(std::size_t index) const {
    return line_ + CountLineEnds(buf_.data() + begin_, buf_.data() + index);
}

std::string DelimitedReader::Subject() const { return name_.empty() ? "O texto" : "O arquivo " + name_; }

// Refused at a delimiter past the field limit; the byte limit wins when that
// delimiter is past it too, so that a record gets the same message however
// the read blocks cut it.
void DelimitedReader::RefuseTooWide(std::size_t delimiterOffset) const {
    // Offsets start at 0: a delimiter at offset maxBytes is already byte maxBytes + 1 of the
    // record.
    if (delimiterOffset >= options_.maxBytes) RefuseTooLong();
    throw FileError(Subject() + " não foi lido: a linha " + std::to_string(line_) + " tem mais de " +
                    Thousands(options_.maxFields) + " campos, muito além de qualquer leiaute do Censo.");
}

void DelimitedReader::RefuseTooLong() const {
    throw FileError(Subject() + " não foi lido: a linha " + std::to_string(line_) + " passa de " +
                    SizeText(options_.maxBytes) + ", muito além de qualquer registro do Censo.");
}

// A source whose size is not known beforehand (a pipe) is stopped as soon as it has said too much.
void DelimitedReader::CheckTextSize() const {
    // base_ + end_ is the text taken in so far, counted after conversion when the source is
    // UTF-16.
    if (options_.maxTextBytes > 0 && base_ + end_ > options_.maxTextBytes) RefuseTooBig();
}

void DelimitedReader::RefuseTooBig() const {
    throw FileError(Subject() + " não foi lido: passa de " + SizeText(static_cast<std::size_t>(options_.maxTextBytes)) +
                    ", muito além do que um arquivo desse tipo tem.");
}

// Tab, line ends, page breaks and the old end-of-file mark are found in text; a NUL, an escape
// or the other control bytes only in what is not text (a program, a picture, a disk image).
void DelimitedReader::CheckText(const std::vector<std::string_view>& fields) const {
    static constexpr std::uint32_t kTextControls =
        (1u << '\t') | (1u << '\n') | (1u << '\v') | (1u << '\f') | (1u << '\r') | (1u << 0x1A);
    for (std::string_view field : fields) {
        for (char ch : field) {
            const auto c = static_cast<unsigned char>(ch);
            // The test for c < 0x20 comes first and keeps the shift below the 32 bits of the mask.
            if (c < 0x20 && !(kTextControls & (1u << c)))
                throw FileError(Subject() + " não foi lido: não é um arquivo de texto (a linha " +
                                std::to_string(recordLine_) + " tem bytes de controle).");
        }
    }
}

// A file is one encoding: from the first record that is not UTF-8 on, every record is read as
// Windows-1252 (the records before held UTF-8 or plain ASCII, the same either way or nearly).
void DelimitedReader::DecodeSingleByte(std::vector<std::string_view>& fields) {
    if (!singleByte_) {
        for (std::string_view field : fields)
            if (!IsValidUtf8(field)) singleByte_ = true;
        if (!singleByte_) return;
    }
    // All the fields are converted before any view is made, because decoded_ may move while it
    // grows. Converted lengths of 1 and 2 give the ends 1 and 3, and so the views [0, 1) and [1,
    // 3).
    decoded_.clear();
    std::vector<std::size_t> ends;
    ends.reserve(fields.size());
    for (std::string_view field : fields) {
        decoded_ += Latin1ToUtf8(field);
        ends.push_back(decoded_.size());
    }
    std::size_t from = 0;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        fields[f] = std::string_view(decoded_).substr(from, ends[f] - from);
        from = ends[f];
    }
}

void DelimitedReader::NoteUnclosedQuote(std::size_t quoteIndex) {
    const std::uint64_t at = base_ + quoteIndex;
    // Each pass over a record meets its quotes in the same order, so a position at or before the
    // last one noted has been counted already.
    if (lastNoticed_ != kNone && at <= lastNoticed_) return;  // the record is being parsed again
    lastNoticed_ = at;
    ++unclosedCount_;
    if (unclosedLines_.size() < kMaxNoticedLines) unclosedLines_.push_back(LineAt(quoteIndex));
}

std::string DelimitedReader::Notice() const {
    if (unclosedCount_ == 0) return {};
    std::string lines;
    for (std::size_t i = 0; i < unclosedLines_.size(); ++i) {
        // The " e " goes before the last line only when the list is complete: "2, 5 e 9". With 12
        // quotes and 10 lines kept, the commas run on and " e mais 2" closes the list.
        if (i > 0) lines += i + 1 == unclosedLines_.size() && unclosedCount_ == unclosedLines_.size() ? " e " : ", ";
        lines += std::to_string(unclosedLines_[i]);
    }
    if (unclosedCount_ > unclosedLines_.size()) lines += " e mais " + Thousands(unclosedCount_ - unclosedLines_.size());
    return Subject() + " tem aspas que nunca se fecham, lidas como caracteres comuns (linha" +
           (unclosedCount_ > 1 ? "s " : " ") + lines + ").";
}

// A record past the byte limit, still incomplete. When it stopped inside a
// quoted field, that field may be a stray quote that never closes: then the
// quote is text and the record is parsed again; otherwise it is refused.
void DelimitedReader::RecordTooLong() {
    // Once unclosedFrom_ is set it is never cleared, so the read-ahead is not repeated for later
    // records.
    if (openQuote_ != kNone && unclosedFrom_ == kNone && QuoteNeverCloses(openQuote_)) {
        unclosedFrom_ = openQuote_;
        NoteUnclosedQuote(static_cast<std::size_t>(openQuote_ - base_));
        return;
    }
    RefuseTooLong();
}

// Reads on to the end of the text (without keeping it) to see whether the
// quote ever closes, then comes back. A source that cannot come back (a
// pipe) counts as closing: the record is then too long.
bool DelimitedReader::QuoteNeverCloses(std::uint64_t quote) {
    ClosingQuoteScan scan(delim_);
    // Turns the text position back into an index. This holds because no Fill comes between the
    // parse that set openQuote_ and this call.
    const std::size_t from = static_cast<std::size_t>(quote - base_) + 1;
    if (scan.Feed(buf_.data() + from, end_ - from)) return false;
    if (!eof_) {
        std::uint64_t position = 0;
        if (!source_->Tell(position)) return false;
        // utf16_ may hold half a unit or half a pair belonging to the position to come back to.
        // Reading ahead with it would spoil the text after the Seek.
        Utf16Decoder decoder = utf16_;
        std::vector<char> block(std::max(options_.blockSize, kMinRoom));
        bool atEnd = false, closed = false;
        while (!closed && !atEnd) {
            const std::size_t n = ReadText(block.data(), block.size(), decoder, atEnd);
            closed = scan.Feed(block.data(), n);
        }
        // The source goes back whichever way the scan ended, so the next Fill continues right
        // after the bytes in buf_.
        source_->Seek(position);
        if (closed) return false;
    }
    return !scan.ClosedByTheEnd();
}

bool DelimitedReader::Next(std::vector<std::string_view>& fields) {
    while (true) {
        // Taken before parsing, since ParseRecord moves line_ past the record, and a quoted field
        // can hold several lines.
        const std::uint64_t line = line_;
        switch (ParseRecord(fields)) {
            case Step::Record:
                // A line holding only "" also gives one empty field and is left out as well.
                if (!options_.keepEmptyLines && fields.size() == 1 && fields[0].empty()) continue;  // empty line
                // Must be set before CheckText, which names this line in its message.
                recordLine_ = line;
                if (options_.refuseBinary) CheckText(fields);
                if (options_.decodeSingleByte && !IsUtf16(encoding_)) DecodeSingleByte(fields);
                return true;
            // The parsers ask for more only while eof_ is false, so this loop cannot go on once
            // the text has ended.
            case Step::NeedMore:
                // A record within the limit never has more than its bytes and a CR pending.
                if (end_ - begin_ > options_.maxBytes + 1) RecordTooLong();
                else Fill();
                continue;
            case Step::End: return false;
        }
    }
}

// Most lines hold no double quote: they split at the delimiter without the
// quoting rules. Returns End when the line needs the full rules.
DelimitedReader::Step DelimitedReader::ParseSimpleLine(std::vector<std::string_view>& fields) {
    // 0 ordinary byte, 1 delimiter, 2 line end, 3 double quote (a line with one takes the full rules)
    if (!classesSet_) {
        classes_.fill(0);
        classes_[static_cast<unsigned char>(delim_)] = 1;
        // Set after the delimiter on purpose: with '\n' as delimiter this overrides its class, so
        // LF ends the record and never splits it. Each line then comes out as a single field.
        classes_['\r'] = 2;
        classes_['\n'] = 2;
        // With quotes off no byte has class 3, so the line never reaches the full rules in
        // ParseRecord.
        if (options_.quotes) classes_['"'] = 3;
        classesSet_ = true;
    }
    const char* b = buf_.data();
    const char* const start = b + begin_;
    const char* p = start;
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
        // begin_ and line_ are still untouched here, so ParseRecord can start over from the
        // beginning of the record; the fields gathered so far are thrown away.
        if (kind == 3) return Step::End;
        if (kind == 2) break;
        fields.emplace_back(field, static_cast<std::size_t>(p - field));
        // The field just stored is followed by a delimiter, so another one is sure to come. With a
        // limit of 1000, a record of exactly 1000 fields passes and the delimiter after the 1000th
        // refuses it.
        if (fields.size() >= options_.maxFields) RefuseTooWide(static_cast<std::size_t>(p - start));
        // A delimiter that stands last leaves an empty field after it: "a|" gives "a" and "".
        field = ++p;
    }
    fields.emplace_back(field, static_cast<std::size_t>(p - field));
    if (static_cast<std::size_t>(p - start) > options_.maxBytes) RefuseTooLong();
    if (p < limit) {
        if (*p == '\r') {
            // The LF of a pair may be in the next block. Taking the CR alone would turn that LF
            // into an empty line of its own and put every later line number off by one.
            if (p + 1 == limit && !eof_) return Step::NeedMore;
            p += (p + 1 < limit && p[1] == '\n') ? 2 : 1;
        } else {
            ++p;
        }
        ++line_;
    }
    begin_ = static_cast<std::size_t>(p - b);
    return Step::Record;
}

// Handles a record that holds a double quote, after the fast path has declined it. Fields are
// gathered as offsets in pieces_, and members that describe the position in the text move only
// once the record is complete, so NeedMore can be returned at nearly any point.
DelimitedReader::Step DelimitedReader::ParseRecord(std::vector<std::string_view>& fields) {
    openQuote_ = kNone;
    if (begin_ >= end_) return eof_ ? Step::End : Step::NeedMore;
    const Step fast = ParseSimpleLine(fields);
    if (fast != Step::End) return fast;
    const char* b = buf_.data();
    pieces_.clear();
    scratch_.clear();
    std::size_t i = begin_;
    const auto atLineEnd = [&](std::size_t k) { return b[k] == '\r' || b[k] == '\n'; };

    while (true) {
        // Only j passes the blanks. i stays at the start of the field, so that a field that proves
        // unquoted keeps them.
        std::size_t j = i;
        while (j < end_ && b[j] == ' ') ++j;
        if (j >= end_ && !eof_) return Step::NeedMore;

        // A quote already known never to close is read as text straight away, with no second
        // search.
        bool quoted = j < end_ && b[j] == '"' && base_ + j != unclosedFrom_;
        if (quoted) {
            // Past a quote known never to close, a quote closes within its
            // first run of quotes or never.
            const bool pastUnclosed = unclosedFrom_ != kNone && base_ + j > unclosedFrom_;
            std::size_t k = j + 1;
            std::size_t segment = k;
            bool usesScratch = false;
            const std::size_t scratchStart = scratch_.size();
            while (true) {
                if (k >= end_) {
                    if (!eof_) {
                        openQuote_ = base_ + j;
                        return Step::NeedMore;
                    }
                    quoted = false;  // never closed
                    break;
                }
                if (b[k] != '"') {
                    // Giving up at the first ordinary byte also spares each later stray quote a
                    // search to the end of the text.
                    if (pastUnclosed) {
                        quoted = false;
                        break;
                    }
                    ++k;
                    continue;
                }
                // Without the next byte a closing quote cannot be told from the first half of a ""
                // pair.
                if (k + 1 >= end_ && !eof_) {
                    openQuote_ = base_ + j;
                    return Step::NeedMore;
                }
                if (k + 1 < end_ && b[k + 1] == '"') {
                    // Copies the text up to and including the first quote of the pair, then goes
                    // on after the second. For "a""b" this appends a" here and b at the closing
                    // quote, giving a"b.
                    scratch_.append(b + segment, k + 1 - segment);
                    usesScratch = true;
                    k += 2;
                    segment = k;
                    continue;
                }
                std::size_t m = k + 1;
                while (m < end_ && b[m] == ' ') ++m;
                if (m >= end_ && !eof_) {
                    openQuote_ = base_ + j;
                    return Step::NeedMore;
                }
                if (m >= end_ || b[m] == delim_ || atLineEnd(m)) {
                    if (usesScratch) {
                        scratch_.append(b + segment, k - segment);
                        pieces_.push_back({scratchStart, scratch_.size() - scratchStart, true});
                    } else {
                        // With no doubled quote inside, the field is a plain stretch of buf_ and
                        // needs no copy.
                        pieces_.push_back({j + 1, k - (j + 1), false});
                    }
                    // Moves on to the delimiter or line end, which drops the blanks after the
                    // closing quote.
                    i = m;
                    break;
                }
                // In "a"b" the second quote is followed by b, so it is text. The segment is left
                // open and takes it in with the rest.
                ++k;  // a quote inside the text
            }
            if (!quoted) {
                // Undoes what this field put in scratch_. i has not moved, so the field is read
                // again below as unquoted, its opening quote and blanks included.
                scratch_.resize(scratchStart);
                if (unclosedFrom_ == kNone) unclosedFrom_ = base_ + j;
                NoteUnclosedQuote(j);
            }
        }
        if (!quoted) {
            std::size_t k = i;
            while (k < end_ && b[k] != delim_ && b[k] != '\r' && b[k] != '\n') ++k;
            if (k >= end_ && !eof_) return Step::NeedMore;
            pieces_.push_back({i, k - i, false});
            i = k;
        }
        if (i < end_ && b[i] == delim_) {
            if (pieces_.size() >= options_.maxFields) RefuseTooWide(i - begin_);
            ++i;
            continue;
        }
        if (i - begin_ > options_.maxBytes) RefuseTooLong();
        if (i < end_) {
            if (b[i] == '\r') {
                if (i + 1 >= end_ && !eof_) return Step::NeedMore;
                i += (i + 1 < end_ && b[i + 1] == '\n') ? 2 : 1;
            } else {
                i += 1;
            }
        }
        // Quoted fields may hold line breaks, so the line ends are counted over the whole record:
        // a field broken once, plus the record's own line end, adds 2.
        line_ += CountLineEnds(b + begin_, b + i);
        begin_ = i;
        break;
    }

    // The views are made last, because scratch_ may move each time it grows.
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
    DelimitedReader reader(path, delimiter, SideFileOptions());
    return Collect(reader);
}

std::string ReadTextFile(const std::string& path) {
    // The limit on the whole text matters here, since every line is held in memory before they are
    // joined.
    ReaderOptions options = SideFileOptions(kMaxListBytes);
    options.keepEmptyLines = true;
    return JoinLines(ReadTextLines(path, options), "\n");
}

std::vector<std::string> ReadTextLines(const std::string& path, const ReaderOptions& options) {
    // Reading with '\n' gives exactly one field per record, which is why front() below is the
    // whole line.
    DelimitedReader reader(path, '\n', options);
    std::vector<std::string> lines;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) lines.emplace_back(fields.front());
    return lines;
}

std::vector<CsvRecord> ParseCsvText(std::string_view text, char delimiter) {
    // The reader takes its own copy of the text, so the caller's view need only last for this
    // call. The bytes are used as they stand, without looking for a mark or for Windows-1252.
    DelimitedReader reader(std::string(text), delimiter, true);
    return Collect(reader);
}

}  // namespace quiralto
