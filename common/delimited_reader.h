// Reading rules for every delimited file the suite reads: migration files
// ("|"), layout files, course lists and database exports (",").
//
// - Encoding: a UTF-8 byte-order mark is skipped; UTF-16 (either byte order,
//   with a mark, or without one when a zero byte stands in one of the first
//   two bytes) is converted to UTF-8; anything else is taken byte for byte.
// - CR LF, LF and a lone CR each end a line; the last line needs no line end.
// - A field whose first non-blank character is a double quote is quoted: it
//   runs to a double quote that, after optional blanks, is followed by the
//   delimiter, a line end or the end of the file; "" inside stands for ";
//   delimiters and line breaks inside belong to it; the blanks around the
//   quotes are dropped. A quote that no later quote ever closes, up to the
//   end of the file, is an ordinary character, and the reader says so
//   (Notice): one stray quote never swallows the rest of a file.
// - A double quote inside an unquoted field is an ordinary character, and an
//   unquoted field keeps its blanks.
// - A record of one empty field (an empty line) is left out.
// - A record wider than the limits (ReaderOptions) is refused with a message
//   naming the file and the line: no census layout comes near them, and
//   refusing such records keeps the memory a file needs close to its size.
//
// Every other file (lists, exports, reports, the installation's tables) is
// read by the same rules with SideFileOptions(): text that is not UTF-8 is
// taken for Windows-1252 (what a spreadsheet saves) and given as UTF-8, so
// that it compares with and shows as the rest of the suite's text; bytes no
// text holds (a NUL, an escape) refuse the file; a list or a report may be
// given a size past which it is refused before it is read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"

namespace quiralto {

enum class TextEncoding { Bytes, Utf8Bom, Utf16LE, Utf16BE };

// The widest census record has 80 fields (the previous student layout) and
// a few kilobytes; database exports have a few dozen columns.
inline constexpr std::size_t kMaxRecordFields = 1000;
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

struct ReaderOptions {
    std::size_t maxFields = kMaxRecordFields;
    std::size_t maxBytes = kMaxRecordBytes;        // a record's bytes, its line end left out
    std::size_t blockSize = std::size_t{4} << 20;  // bytes read at a time
    // From here on, what files other than migration files need.
    bool decodeSingleByte = false;   // text that is not UTF-8 is Windows-1252, given as UTF-8
    bool refuseBinary = false;       // a control byte other than tab, line ends and page breaks refuses the file
    std::uint64_t maxTextBytes = 0;  // 0: any size; a longer text is refused
    bool quotes = true;              // false: a double quote is an ordinary character, as in pasted text
    bool keepEmptyLines = false;     // an empty line gives a record of one empty field
};

// A list of keys or names, or a report pasted from a spreadsheet: a list of
// every student of a million-student file takes a few tens of megabytes.
inline constexpr std::uint64_t kMaxListBytes = std::uint64_t{64} << 20;

// How every file other than a migration file is read (see above).
ReaderOptions SideFileOptions(std::uint64_t maxTextBytes = 0);

// Converts UTF-16 to UTF-8 block by block: an unpaired surrogate becomes
// U+FFFD, an odd last byte is dropped.
struct Utf16Decoder {
    bool bigEndian = false;
    int carry = -1;                 // odd byte left over from the last block
    std::uint32_t pendingHigh = 0;  // high surrogate waiting for its pair
    // `last`: no bytes follow.
    void Decode(std::string_view bytes, bool last, std::string& out);

private:
    void Unit(std::uint32_t u, std::string& out);
};

// Where a reader gets its bytes: a file, or bytes in memory (tests, fuzzing).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `n` bytes; 0 at the end. Throws FileError.
    virtual std::size_t Read(char* out, std::size_t n) = 0;
    // The bytes it holds when known: a small or empty file gets a small buffer.
    virtual std::optional<std::uint64_t> Size() { return std::nullopt; }
    // The position of the next Read, when the source can come back to it.
    virtual bool Tell(std::uint64_t& position) = 0;
    virtual void Seek(std::uint64_t position) = 0;
};

std::unique_ptr<ByteSource> OpenFileSource(const std::string& path);
std::unique_ptr<ByteSource> MemorySource(std::string bytes);

// Streams the records of a file; the views returned by Next() are valid until
// the next call.
class DelimitedReader {
public:
    // The delimiter '\n' reads whole lines (quotes are then ordinary characters).
    DelimitedReader(const std::string& path, char delimiter, const ReaderOptions& options = {});
    // Bytes from any source, read as a file's (encoding detected); `name` names it in messages.
    DelimitedReader(std::unique_ptr<ByteSource> source, std::string name, char delimiter,
                    const ReaderOptions& options = {});
    // Parses records out of text already in memory (encoding already settled).
    DelimitedReader(std::string text, char delimiter, bool fromMemory);
    ~DelimitedReader();
    DelimitedReader(const DelimitedReader&) = delete;
    DelimitedReader& operator=(const DelimitedReader&) = delete;

    // Throws FileError when the source fails or a record is too wide.
    bool Next(std::vector<std::string_view>& fields);
    TextEncoding Encoding() const { return encoding_; }
    // The line (from 1) on which the record returned last begins.
    std::uint64_t Line() const { return recordLine_; }
    // For the officer: where quotes that never close were read as ordinary
    // characters; empty when the file read by the rules' letter.
    std::string Notice() const;

private:
    enum class Step { Record, NeedMore, End };
    void Start();
    Step ParseRecord(std::vector<std::string_view>& fields);
    Step ParseSimpleLine(std::vector<std::string_view>& fields);
    bool Fill();
    std::size_t ReadText(char* out, std::size_t capacity, Utf16Decoder& decoder, bool& atEnd);
    void RecordTooLong();
    bool QuoteNeverCloses(std::uint64_t quote);
    void NoteUnclosedQuote(std::size_t quoteIndex);
    std::uint64_t LineAt(std::size_t index) const;
    std::string Subject() const;
    [[noreturn]] void RefuseTooWide(std::size_t delimiterOffset) const;
    [[noreturn]] void RefuseTooLong() const;
    [[noreturn]] void RefuseTooBig() const;
    void CheckTextSize() const;
    void CheckText(const std::vector<std::string_view>& fields) const;
    void DecodeSingleByte(std::vector<std::string_view>& fields);

    std::unique_ptr<ByteSource> source_;
    std::string name_;
    char delim_;
    ReaderOptions options_;
    TextEncoding encoding_ = TextEncoding::Bytes;
    Utf16Decoder utf16_;
    std::vector<char> buf_;
    std::vector<char> raw_;  // UTF-16 bytes before conversion
    std::size_t begin_ = 0;  // first unparsed byte
    std::size_t end_ = 0;    // one past the last valid byte
    bool eof_ = false;
    std::uint64_t base_ = 0;  // position in the text of buf_[0]
    std::uint64_t line_ = 1;  // line on which the next record begins
    std::uint64_t recordLine_ = 0;
    // Text positions: the first quote found never closed (every later quote
    // then closes within its first run of quotes or never), and the opening
    // quote of the field a NeedMore stopped in.
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    std::uint64_t unclosedFrom_ = kNone;
    std::uint64_t openQuote_ = kNone;
    std::uint64_t lastNoticed_ = kNone;
    std::vector<std::uint64_t> unclosedLines_;
    std::uint64_t unclosedCount_ = 0;
    std::string scratch_;
    struct Piece {
        std::size_t offset;
        std::size_t length;
        bool inScratch;
    };
    std::vector<Piece> pieces_;
    std::array<unsigned char, 256> classes_{};
    bool classesSet_ = false;
    bool singleByte_ = false;  // a record was not UTF-8: the file is Windows-1252
    std::string decoded_;
};

using CsvRecord = std::vector<std::string>;

// Every record of a file other than a migration file, in file order (empty
// lines left out), read with SideFileOptions(). Throws FileError when the
// file cannot be read.
std::vector<CsvRecord> ReadCsvRecords(const std::string& path, char delimiter);
// The lines of a list or a report, each whole (quotes are ordinary characters),
// empty lines left out unless the options keep them. Throws FileError.
std::vector<std::string> ReadTextLines(const std::string& path,
                                       const ReaderOptions& options = SideFileOptions(kMaxListBytes));
// A whole text file (a rules file) read as a list is, its lines joined by LF. Throws FileError.
std::string ReadTextFile(const std::string& path);
// The same rules over text in memory (already UTF-8).
std::vector<CsvRecord> ParseCsvText(std::string_view text, char delimiter);

// Decodes raw file bytes by the encoding rules above.
std::string DecodeFileBytes(std::string bytes, TextEncoding* detected = nullptr);

}  // namespace quiralto
