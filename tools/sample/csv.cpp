/*
 * Writes fields as comma-separated text and reads delimited text back into rows of strings.
 * Reading is a single pass in which readAll, readRecord and readField share one position: a field
 * reader stops on the delimiter or line end, and readRecord consumes it. The returned strings are
 * copies, so the input may go away afterwards.
 */
#include "tools/sample/csv.h"

namespace quiralto::sample {

namespace {

bool needsQuotes(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, the bytes of accented UTF-8 letters are negative; without the cast
        // they would pass for control characters and force quotes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ' || byte < 0x20 || byte == 0x7F || c == ',' || c == '"') return true;
    }
    return false;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

class DelimitedReader {
public:
    DelimitedReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {
        if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    }

    std::vector<std::vector<std::string>> readAll() {
        std::vector<std::vector<std::string>> records;
        while (at_ < text_.size()) {
            auto record = readRecord();
            // An empty line reads as one empty field, and so does a line holding just a pair of
            // quotes; both are left out. A line with only a delimiter has two fields and stays.
            const bool emptyLine = record.size() == 1 && record.front().empty();
            if (!emptyLine) records.push_back(std::move(record));
        }
        return records;
    }

private:
    std::vector<std::string> readRecord() {
        std::vector<std::string> fields;
        for (;;) {
            fields.push_back(readField());
            if (at_ >= text_.size()) return fields;
            const char c = text_[at_++];
            // A delimiter promises another field, so "a," at the end of the text gives "a" and an
            // empty field.
            if (c == delimiter_) continue;
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
            return fields;
        }
    }

    std::string readField() {
        // Looks past blanks without moving at_, because they are dropped before a quote but belong
        // to an unquoted field.
        std::size_t look = at_;
        while (look < text_.size() && text_[look] == ' ') ++look;
        if (look < text_.size() && text_[look] == '"') {
            at_ = look + 1;
            return readQuoted();
        }
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != delimiter_ && !isLineEnd(text_[at_])) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    // at_ is just past the opening quote; leaves at_ on the delimiter or
    // line end after the closing quote.
    std::string readQuoted() {
        std::string value;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c != '"') {
                value.push_back(c);
                continue;
            }
            // Tested before the closing quote, so a doubled quote followed by a delimiter still
            // counts as text.
            if (at_ < text_.size() && text_[at_] == '"') {
                value.push_back('"');
                ++at_;
                continue;
            }
            std::size_t after = at_;
            while (after < text_.size() && text_[after] == ' ') ++after;
            if (after >= text_.size() || text_[after] == delimiter_ || isLineEnd(text_[after])) {
                at_ = after;
                return value;
            }
            // A stray quote inside the field is kept: "a"b" reads as a"b.
            value.push_back(c);
        }
        return value;  // never closed: the rest of the text
    }

    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
};

}  // namespace

std::string csvField(std::string_view text) {
    if (!needsQuotes(text)) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// Returns the line without a line end.
std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += csvField(fields[i]);
    }
    return line;
}

std::vector<std::vector<std::string>> parseDelimited(std::string_view text, char delimiter) {
    return DelimitedReader(text, delimiter).readAll();
}

}  // namespace quiralto::sample
