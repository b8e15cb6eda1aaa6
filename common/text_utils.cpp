/*
 * Trims, parses, searches, splits and converts text held as bytes, and keeps no state between
 * calls apart from constant tables. Case handling comes in two strengths: the Ascii and IgnoreCase
 * functions change only A to Z, while UpperCase and RemoveAccents also know the two-byte UTF-8
 * letters that start with 0xC3. Bytes of unknown encoding go through ShownAsUtf8, which tests them
 * with IsValidUtf8 and otherwise reads them as Windows-1252; FoldAccentsAndCase builds on that to
 * make one plain form of a text. Functions that return a string_view point into the caller's text,
 * which must outlive the result.
 */
#include "common/text_utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>

namespace quiralto {

// Cuts bytes up to 0x20, so tabs, line ends and control characters go as well as spaces. The
// unsigned cast matters: with a signed char, the bytes of accented letters would be negative and
// be cut too. A text of blanks only gives an empty view.
std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

std::string TrimCopy(std::string_view s) { return std::string(Trim(s)); }

std::string_view TrimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(0, e);
}

namespace {

// Length of the invisible character that starts at s[i], or 0.
std::size_t InvisibleAt(std::string_view s, std::size_t i) {
    // `i` must lie inside the text, as its byte is read without a test; the longer forms check the
    // length themselves.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if (b(i) <= ' ') return 1;
    // The two-byte forms are the no-break space U+00A0 and the control characters U+0080 to
    // U+009F.
    if (b(i) == 0xC2 && i + 1 < s.size() && (b(i + 1) == 0xA0 || (b(i + 1) >= 0x80 && b(i + 1) <= 0x9F))) return 2;
    if (i + 2 < s.size()) {
        if (b(i) == 0xE2 && b(i + 1) == 0x80 &&
            (b(i + 2) == 0x87 || b(i + 2) == 0xA6 || b(i + 2) == 0x8E || b(i + 2) == 0x8F))
            return 3;
        if (b(i) == 0xEF && b(i + 1) == 0xBB && b(i + 2) == 0xBF) return 3;
    }
    return 0;
}

// Length of the invisible character that ends at s[e-1], or 0.
std::size_t InvisibleBefore(std::string_view s, std::size_t e) {
    if (e >= 1 && static_cast<unsigned char>(s[e - 1]) <= ' ') return 1;
    // The length must match exactly. Looking two bytes back at a space followed by a letter,
    // InvisibleAt answers 1, which means the blank does not reach up to `e`.
    for (std::size_t len : {2u, 3u}) {
        if (e >= len && InvisibleAt(s, e - len) == len) return len;
    }
    return 0;
}

// Accepts leading spaces and tabs, one sign and then digits only. A blank after the number, a lone
// sign, an empty text or a value out of range gives nullopt rather than a partial number.
template <typename Int> std::optional<Int> ParseIntT(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    s.remove_prefix(i);
    if (s.empty()) return std::nullopt;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // The limit counts leading zeros too.
    if (s.empty() || s.size() > 30) return std::nullopt;
    using U = std::make_unsigned_t<Int>;
    U value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const U digit = static_cast<U>(c - '0');
        // Tests before multiplying, so the unsigned value cannot wrap. In 32 bits, 429496729 may
        // still take the digit 5, giving 4294967295, but with 6 the bound drops to 429496728 and
        // the text is refused.
        if (value > (std::numeric_limits<U>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    // The negative side reaches one further: 2147483648 is allowed after a minus sign and refused
    // without it.
    const U limit = negative ? static_cast<U>(std::numeric_limits<Int>::max()) + 1 : std::numeric_limits<Int>::max();
    if (value > limit) return std::nullopt;
    // Negated while still unsigned, because the smallest value has no positive counterpart in Int
    // and negating it there would overflow.
    if (negative) return static_cast<Int>(U{0} - value);
    return static_cast<Int>(value);
}

}  // namespace

// Like Trim, but also removes the longer sequences known to InvisibleAt, at both ends and in any
// mixture. Those inside the text stay.
std::string_view FullTrim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e) {
        const std::size_t n = InvisibleAt(s, b);
        if (n == 0 || b + n > e) break;
        b += n;
    }
    while (e > b) {
        const std::size_t n = InvisibleBefore(s, e);
        // Stops a sequence that would begin before `b` from being cut, which keeps the length
        // below from wrapping.
        if (n == 0 || e - n < b) break;
        e -= n;
    }
    return s.substr(b, e - b);
}

std::optional<std::int32_t> ParseInt32(std::string_view s) { return ParseIntT<std::int32_t>(s); }
std::optional<std::int64_t> ParseInt64(std::string_view s) { return ParseIntT<std::int64_t>(s); }

std::string ToString(std::int64_t v) { return std::to_string(v); }

// Keeps the length in bytes. Letters outside ASCII and the 0xC3 pairs stay as they are.
std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE except U+00F7 (division sign) map 32 code points down.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            // The letter é, C3 A9, becomes C3 89. The byte BF, ÿ, is left alone because its
            // capital does not start with 0xC3.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}

// Changes single bytes only and never the length, so an offset found in the result is valid in the
// original too. ReplaceAllIgnoreCase depends on this.
std::string AsciiUpperCase(std::string_view s) {
    std::string out(s);
    for (auto& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    return out;
}

std::string AsciiLowerCase(std::string_view s) {
    std::string out(s);
    for (auto& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    return out;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Accented letters must match in case; an empty `part` is found in any text.
bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return AsciiUpperCase(text).find(AsciiUpperCase(part)) != std::string::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0 && a.size() == b.size(); }

// Orders by bytes with A to Z lowered, so accented letters come after the whole of ASCII. When one
// text begins with the other, the shorter comes first: "Ana" before "ANA2".
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at each position without moving on, and the loop would never
    // end.
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search goes on behind the match, so inserted text is not searched again: "aaa" with
        // "aa" replaced by "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    const std::string upperText = AsciiUpperCase(text);
    const std::string upperFrom = AsciiUpperCase(from);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        // Matches are found in the upper-case copy but cut from the original, which keeps the case
        // of the text around them.
        const std::size_t hit = upperText.find(upperFrom, pos);
        if (hit == std::string::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string RemoveAll(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != c) out.push_back(ch);
    return out;
}

// Empty parts are kept: "a;;b" gives three, a separator at the end adds an empty last one, and an
// empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(separator, pos);
        if (hit == std::string_view::npos) break;
        parts.push_back(text.substr(pos, hit - pos));
        pos = hit + separator.size();
    }
    parts.push_back(text.substr(pos));
    return parts;
}

std::string TextBetween(std::string_view text, char open, char close) {
    const std::size_t a = text.find(open);
    if (a == std::string_view::npos) return {};
    // Searching from a + 1 lets `open` and `close` be the same character, such as a quote. The
    // first `close` ends the text, so nesting is not followed: "(a(b)c)" gives "a(b".
    const std::size_t b = text.find(close, a + 1);
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(a + 1, b - a - 1));
}

std::string RemoveAccents(std::string_view text) {
    // The 51 letters, each "\xC3" and one more byte in UTF-8, and the plain letter of each;
    // none is part of another, so one pass replaces them all.
    static const std::array<char, 64> kPlain = [] {
        static constexpr std::pair<std::string_view, char> kMap[] = {
            {"á", 'a'}, {"à", 'a'}, {"ã", 'a'}, {"â", 'a'}, {"ä", 'a'},
            {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ë", 'e'},
            {"í", 'i'}, {"ì", 'i'}, {"ï", 'i'}, {"î", 'i'},
            {"ó", 'o'}, {"ò", 'o'}, {"õ", 'o'}, {"ô", 'o'}, {"ö", 'o'},
            {"ú", 'u'}, {"ù", 'u'}, {"ü", 'u'}, {"û", 'u'},
            {"ç", 'c'}, {"ñ", 'n'}, {"ý", 'y'}, {"ÿ", 'y'},
            {"Á", 'A'}, {"À", 'A'}, {"Ã", 'A'}, {"Â", 'A'}, {"Ä", 'A'},
            {"É", 'E'}, {"È", 'E'}, {"Ê", 'E'}, {"Ë", 'E'},
            {"Í", 'I'}, {"Ì", 'I'}, {"Ï", 'I'}, {"Î", 'I'},
            {"Ó", 'O'}, {"Ò", 'O'}, {"Õ", 'O'}, {"Ô", 'O'}, {"Ö", 'O'},
            {"Ú", 'U'}, {"Ù", 'U'}, {"Ü", 'U'}, {"Û", 'U'},
            {"Ç", 'C'}, {"Ñ", 'N'}, {"Ý", 'Y'},
        };
        std::array<char, 64> plain{};
        // The low six bits of the second byte tell the letters apart: á is C3 A1 and goes to slot
        // 33. Slots left at zero mean that no plain letter is known.
        for (const auto& [letter, to] : kMap) plain[static_cast<unsigned char>(letter[1]) & 0x3F] = to;
        return plain;
    }();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // The test for a continuation byte keeps broken UTF-8, or 0xC3 in a single-byte text,
            // from being looked up as a letter.
            const char plain = (next & 0xC0) == 0x80 ? kPlain[next & 0x3F] : '\0';
            if (plain != '\0') {
                out.push_back(plain);
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::string DigitsOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out.push_back(c);
    return out;
}

// Punctuation is ignored, since only the digits are compared: nine of the number and two check
// digits.
bool IsValidCpf(std::string_view text) {
    const std::string d = DigitsOnly(text);
    if (d.size() != 11) return false;
    // Repeated digits have to be refused apart, for they pass the sums: eleven ones give 54, rest
    // 10 and check digit 1.
    if (std::all_of(d.begin(), d.end(), [&](char c) { return c == d[0]; })) return false;
    const auto checkDigit = [&](int count) {
        int sum = 0;
        // Weights fall from count + 1 to 2. For 123456789 the sum is 210, the rest 1 and the digit
        // 0; with that 0 added the second sum is 255, the rest 2 and the digit 9, so 12345678909
        // is accepted.
        for (int i = 0; i < count; ++i) sum += (d[static_cast<std::size_t>(i)] - '0') * (count + 1 - i);
        const int rest = sum % 11;
        return rest < 2 ? 0 : 11 - rest;
    };
    return checkDigit(9) == d[9] - '0' && checkDigit(10) == d[10] - '0';
}

std::string NormalizeLineEnds(std::string_view text) {
    // Existing pairs are first reduced to "\n", otherwise the second replacement would turn them
    // into "\r\r\n". A lone "\r" stays.
    return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\r\n");
}

// Takes "\r", "\n" and "\r\n" as line ends. One at the very end adds no empty line, but empty
// lines inside are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the second half of a pair, which would otherwise count as another, empty
        // line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// Puts `eol` between lines only, so a text that ended with a line end does not get it back after
// SplitLines.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view eol) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.append(eol);
        out.append(lines[i]);
    }
    return out;
}

std::string FormatPercent(double percent, char decimalSeparator) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%2.2f%%", percent);
    std::string out(buf);
    if (decimalSeparator != '.') std::replace(out.begin(), out.end(), '.', decimalSeparator);
    return out;
}

std::string ProgressText(std::int64_t done, std::int64_t total, char decimalSeparator) {
    // With nothing to do the progress counts as complete, which also avoids dividing by zero. One
    // of eight gives 12.50%.
    const double share = total > 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 100.0;
    return "Proc.: " + FormatPercent(share, decimalSeparator);
}

std::string DialogText(std::string_view text) {
    // Pairs go first; replacing each "\r" straight away would make two line ends of one.
    std::string out = ReplaceAll(text, "\r\n", "\n");
    std::replace(out.begin(), out.end(), '\r', '\n');
    return out;
}

std::string InsertAt(std::string_view text, std::string_view what, std::size_t pos) {
    std::string out(text);
    // `pos` counts bytes from 1, and 0 means the start as well. Position 3 in "abcd" inserts after
    // "ab"; one past the end appends.
    const std::size_t at = pos == 0 ? 0 : std::min(pos - 1, out.size());
    out.insert(at, what);
    return out;
}

namespace {

bool ContinuesUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the last `count` characters start.
std::size_t Utf8TailStart(std::string_view s, std::size_t count) {
    std::size_t at = s.size();
    // Each round steps back over one character, continuation bytes included: in "aé", three bytes
    // long, one character back leads to 1. A count above the length ends at 0.
    for (; count > 0 && at > 0; --count) {
        --at;
        while (at > 0 && ContinuesUtf8(s[at])) --at;
    }
    return at;
}

}  // namespace

// Counts the bytes that begin a character, so a combining accent counts separately.
std::size_t Utf8Length(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !ContinuesUtf8(c); }));
}

std::string_view Utf8Tail(std::string_view s, std::size_t count) { return s.substr(Utf8TailStart(s, count)); }

// The exact rest of Utf8Tail: both cut at the same place, never inside a character of valid UTF-8.
std::string_view Utf8DropTail(std::string_view s, std::size_t count) { return s.substr(0, Utf8TailStart(s, count)); }

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int n = 0;
        std::uint32_t cp = 0;
        // The lead byte tells how many bytes follow and gives the top bits of the code point. A
        // continuation byte in this place is refused.
        if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
        else return false;
        for (int k = 1; k <= n; ++k) {
            if (i + static_cast<std::size_t>(k) >= s.size()) return false;
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses code points written longer than needed, such as C0 80 for zero, then those above
        // U+10FFFF and the surrogates, which UTF-8 may not hold.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

namespace {

// Windows-1252 letters in 0x80..0x9F that Brazilian files use.
const char* const k1252[32] = {
    "€", "\xC2\x81", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "\xC2\x8D", "Ž", "\xC2\x8F",
    "\xC2\x90", "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "\xC2\x9D", "ž", "Ÿ"};

}  // namespace

std::string FoldAccentsAndCase(std::string_view text) {
    // Plain ASCII skips the conversions; the long way would give the same result for it.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return AsciiUpperCase(text);
    // The order matters: RemoveAccents and UpperCase look for UTF-8 pairs, so a single-byte text
    // must be converted first. "São" becomes "SAO" from either encoding.
    return UpperCase(RemoveAccents(ShownAsUtf8(text)));
}

// Text that happens to be valid UTF-8 is taken as such: the bytes C3 A9 show as é even if they
// were meant as two Windows-1252 characters.
std::string ShownAsUtf8(std::string_view s) { return IsValidUtf8(s) ? std::string(s) : Latin1ToUtf8(s); }

std::string Latin1ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else if (c < 0xA0) {
            // This range follows Windows-1252 instead of Latin-1: 0x80 becomes the euro sign.
            // Bytes without a character there map to the control character of the same number, so
            // they can be turned back.
            out.append(k1252[c - 0x80]);
        } else {
            // From 0xA0 on, the byte is the code point itself: E9 is split into C3 and A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// The way back from Latin1ToUtf8. One character without a single-byte form makes the whole result
// nullopt, so nothing is lost unnoticed.
std::optional<std::string> Utf8ToLatin1(std::string_view s) {
    if (!IsValidUtf8(s)) return std::nullopt;
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(s[i++]);
            continue;
        }
        // The lead byte is enough for the length, as the text was found valid above; the substr
        // below therefore holds the whole character.
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string_view character = s.substr(i, length);
        i += length;
        if (length == 2 && c <= 0xC3 && c >= 0xC2) {
            const auto low = static_cast<unsigned char>(character[1]);
            const unsigned code = ((c & 0x1Fu) << 6) | (low & 0x3Fu);
            // 0x80..0x9F are the letters of the table above, not control characters.
            if (code >= 0xA0) {
                out.push_back(static_cast<char>(code));
                continue;
            }
        }
        const auto* found = std::find(std::begin(k1252), std::end(k1252), character);
        if (found == std::end(k1252)) return std::nullopt;
        // The position in the table gives the byte: the euro sign at 0 becomes 0x80.
        out.push_back(static_cast<char>(0x80 + (found - std::begin(k1252))));
    }
    return out;
}

}  // namespace quiralto
