// Text helpers shared by every program. Text is UTF-8 bytes unless a file in
// a single-byte code page was opened; the helpers never re-encode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

// Removes characters up to and including the space (blanks and control
// characters) at both ends.
std::string_view Trim(std::string_view s);
std::string TrimCopy(std::string_view s);
std::string_view TrimRight(std::string_view s);

// Trim plus, at both ends, the no-break and invisible characters that pasted
// spreadsheet and web text carries: U+00A0, U+2007, U+2026, U+FEFF, the C1
// controls U+0080..U+009F and the direction marks U+200E, U+200F.
std::string_view FullTrim(std::string_view s);

// Whole numbers. Leading blanks are allowed, trailing ones are not; an
// optional sign; decimal digits only; the value must fit.
std::optional<std::int32_t> ParseInt32(std::string_view s);
std::optional<std::int64_t> ParseInt64(std::string_view s);
// Reads a whole number where a text that is not one counts as `fallback`.
inline std::int32_t IntOr(std::string_view s, std::int32_t fallback = 0) { return ParseInt32(s).value_or(fallback); }
// "Whole number" tests used by the searches: 32-bit and 64-bit.
inline bool IsInt32(std::string_view s) { return ParseInt32(s).has_value(); }
inline bool IsInt64(std::string_view s) { return ParseInt64(s).has_value(); }

std::string ToString(std::int64_t v);

// Upper case of ASCII letters and of the accented Latin letters (à..þ, as
// UTF-8 two-byte sequences); every other byte is kept.
std::string UpperCase(std::string_view s);
// ASCII-only upper case, as used for codes and paths.
std::string AsciiUpperCase(std::string_view s);
std::string AsciiLowerCase(std::string_view s);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);  // ASCII letters
bool EqualsIgnoreCase(std::string_view a, std::string_view b);          // ASCII letters
// Byte comparison in which ASCII letters compare without case: <0, 0, >0.
int CompareIgnoreCase(std::string_view a, std::string_view b);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);
std::string RemoveAll(std::string_view text, char c);

std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// The text strictly between the first `open` and the first `close` after it;
// empty when either is missing or nothing lies between.
std::string TextBetween(std::string_view text, char open, char close);

// á à ã â ä → a and the rest of the 51 accented letters to their plain letter.
std::string RemoveAccents(std::string_view text);

// A name as the searches compare it: accents removed, then upper case
// ("São José" and "SAO JOSE" give the same). Cells keep the bytes of their
// file: text that is not UTF-8 is read as Windows-1252, so a name from a
// single-byte file and one typed by the officer fold alike. The result is UTF-8.
std::string FoldAccentsAndCase(std::string_view text);

std::string DigitsOnly(std::string_view text);
// The Brazilian CPF check-digit rule on the digits of the text.
bool IsValidCpf(std::string_view text);

// Every CR LF becomes LF, then every LF becomes CR LF.
std::string NormalizeLineEnds(std::string_view text);
// Splits at CR LF, LF or a lone CR. A final line end does not start a new line.
std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines, std::string_view eol = "\r\n");

// "%2.2f%%": the share done as a percentage with two decimals.
std::string FormatPercent(double percent, char decimalSeparator = '.');
// Share of `done` out of `total` as the progress labels show it, "Proc.: 12.50%".
std::string ProgressText(std::int64_t done, std::int64_t total, char decimalSeparator = '.');

// Windows-style message text: "\r" starts a new line in a dialog.
std::string DialogText(std::string_view text);

// Inserts `what` before the 1-based position `pos`; a position past the end appends.
std::string InsertAt(std::string_view text, std::string_view what, std::size_t pos);

// Characters of UTF-8 text: a byte that does not continue a sequence starts one.
std::size_t Utf8Length(std::string_view s);
// The last `count` characters of UTF-8 text (all of it when shorter), and the text without them.
std::string_view Utf8Tail(std::string_view s, std::size_t count);
std::string_view Utf8DropTail(std::string_view s, std::size_t count);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view s);
// Latin-1 (or the printable part of Windows-1252) to UTF-8.
std::string Latin1ToUtf8(std::string_view s);
// Text to show: UTF-8 as it is, anything else read as Latin-1. Each piece of
// a composed text is converted on its own, so that bytes of a single-byte
// file and UTF-8 names never share one guess.
std::string ShownAsUtf8(std::string_view s);
// The way back: UTF-8 text as Windows-1252 bytes; none when a character has no
// byte there or the text is not UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view s);

}  // namespace quiralto
