// One migration-file record being built: a fixed number of fields, every
// one empty until set, written as one line with exactly that many fields.
#pragma once

#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "tools/sample/output_file.h"

namespace quiralto::sample {

// Builds one record in memory and writes it as a line with '|' between the fields and CR LF at the
// end. start() sets the type and field count and empties the rest; the setters then store views,
// and setNumber() and setWords() first compose their text in the scratch space through claim().
// Text given to set() is not copied, so it must stay alive until writeTo(), which leaves the
// record as it was and can be called again.
class Record {
public:
    static constexpr int maxFields = 80;

    Record() = default;
    // Fields point into this object's own scratch space.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    void start(std::string_view type, int fieldCount) {
        assert(fieldCount >= 1 && fieldCount <= maxFields);
        count_ = fieldCount;
        used_ = 0;
        // Without this, fields left unset would repeat the text of the record before.
        for (int field = 1; field <= count_; ++field) fields_[field] = {};
        fields_[1] = type;
    }

    // Field numbers count from 1, as in the census layouts.
    void set(int field, std::string_view text) {
        assert(field >= 1 && field <= count_);
        fields_[field] = text;
    }

    void setRange(int first, int last, std::string_view text) {
        for (int field = first; field <= last; ++field) set(field, text);
    }

    void setFlag(int field, bool on) { set(field, on ? "1" : "0"); }

    // Decimal text, left-padded with zeros up to `width` digits.
    void setNumber(int field, std::uint64_t value, int width = 0) {
        // The largest 64-bit value has 20 digits, so 24 bytes are enough.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const int length = static_cast<int>(end - digits);
        // 12023 at width 6 gets one zero, "012023"; a number longer than the width is kept whole.
        const int padding = width > length ? width - length : 0;
        char* at = claim(static_cast<std::size_t>(padding + length));
        std::memset(at, '0', static_cast<std::size_t>(padding));
        std::memcpy(at + padding, digits, static_cast<std::size_t>(length));
        set(field, {at, static_cast<std::size_t>(padding + length)});
    }

    // The pieces joined by single blanks, as in a person's name.
    void setWords(int field, std::initializer_list<std::string_view> words) {
        std::size_t size = 0;
        // Counts a blank for each word, one more than needed: "ANA", "" and "LIMA" claim 9 bytes
        // and use 8.
        for (auto word : words) size += word.empty() ? 0 : word.size() + 1;
        char* start = claim(size);
        char* at = start;
        for (auto word : words) {
            if (word.empty()) continue;
            if (at != start) *at++ = ' ';
            std::memcpy(at, word.data(), word.size());
            at += word.size();
        }
        set(field, {start, static_cast<std::size_t>(at - start)});
    }

    std::string_view get(int field) const { return fields_[field]; }
    int fieldCount() const { return count_; }

    void writeTo(OutputFile& out) const {
        std::size_t size = static_cast<std::size_t>(count_ - 1) + 2;
        for (int field = 1; field <= count_; ++field) size += fields_[field].size();
        char* at = out.reserve(size);
        for (int field = 1; field <= count_; ++field) {
            if (field > 1) *at++ = '|';
            const auto text = fields_[field];
            // An empty view may hold a null pointer, which memcpy must not be given.
            if (!text.empty()) std::memcpy(at, text.data(), text.size());
            at += text.size();
        }
        *at++ = '\r';
        *at = '\n';
        out.advance(size);
    }

private:
    // Hands out scratch bytes front to back; only start() takes them back, so setting a number
    // twice uses space twice.
    char* claim(std::size_t size) {
        assert(used_ + size <= scratch_.size());
        char* at = scratch_.data() + used_;
        used_ += size;
        return at;
    }

    // Slot 0 stays unused, as field numbers start at 1.
    std::array<std::string_view, maxFields + 1> fields_{};
    std::array<char, 4096> scratch_{};
    std::size_t used_ = 0;
    int count_ = 0;
};

}  // namespace quiralto::sample
