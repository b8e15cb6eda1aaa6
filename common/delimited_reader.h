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
//   quotes are dropped. An unclosed quoted field takes the rest of the file.
// - A double quote inside an unquoted field is an ordinary character, and an
//   unquoted field keeps its blanks.
// - A record of one empty field (an empty line) is left out.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"

namespace quiralto {

enum class TextEncoding { Bytes, Utf8Bom, Utf16LE, Utf16BE };

// Streams the records of a file; the views returned by Next() are valid until
// the next call.
class DelimitedReader {
public:
    DelimitedReader(const std::string& path, char delimiter);
    // Parses records out of text already in memory (encoding already settled).
    DelimitedReader(std::string text, char delimiter, bool fromMemory);
    ~DelimitedReader();
    DelimitedReader(const DelimitedReader&) = delete;
    DelimitedReader& operator=(const DelimitedReader&) = delete;

    bool Next(std::vector<std::string_view>& fields);
    TextEncoding Encoding() const { return encoding_; }

private:
    enum class Step { Record, NeedMore, End };
    Step ParseRecord(std::vector<std::string_view>& fields);
    Step ParseSimpleLine(std::vector<std::string_view>& fields);
    bool Fill();
    [[noreturn]] void FailRead(int err);

    std::FILE* file_ = nullptr;
    std::string path_;
    char delim_;
    TextEncoding encoding_ = TextEncoding::Bytes;
    std::vector<char> buf_;
    std::size_t begin_ = 0;  // first unparsed byte
    std::size_t end_ = 0;    // one past the last valid byte
    bool eof_ = false;
    std::string scratch_;
    struct Piece {
        std::size_t offset;
        std::size_t length;
        bool inScratch;
    };
    std::vector<Piece> pieces_;
    std::array<unsigned char, 256> classes_{};
};

using CsvRecord = std::vector<std::string>;

// Every record of the file, in file order (empty lines left out).
// Throws FileError when the file cannot be read.
std::vector<CsvRecord> ReadCsvRecords(const std::string& path, char delimiter);
// The same rules over text in memory (already UTF-8).
std::vector<CsvRecord> ParseCsvText(std::string_view text, char delimiter);

// Reads a whole file as UTF-8 text by the encoding rules above.
std::string ReadTextFile(const std::string& path);
// Decodes raw file bytes by the encoding rules above.
std::string DecodeFileBytes(std::string bytes, TextEncoding* detected = nullptr);

}  // namespace quiralto
