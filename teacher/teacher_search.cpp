/*
 * Builds the keys that the teacher searches compare with the cells, from typed text or from a line
 * of a pasted list. Names are folded and need the ContainsFolded match that SearchMatch gives for
 * the same column, so the two must change together. Lengths count UTF-8 characters, so that no key
 * is cut inside one.
 */
#include "teacher/teacher_search.h"

#include <algorithm>

#include "common/cpf.h"
#include "common/text_utils.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

namespace {

constexpr std::size_t kCpfLength = 11;

// UTF-8 continuation bytes have 10 as their top bits: in "ç" (C3 A7) C3 starts the character and
// A7 doesn't.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string NormalizeSearchText(std::string_view text, int column) {
    const std::string noBars = RemoveAll(text, '|');
    const std::string_view trimmed = Trim(noBars);
    // Names are written with and without accents, in files of either encoding.
    if (column == FieldName) return FoldAccentsAndCase(trimmed);
    std::string key = AsciiUpperCase(trimmed);
    // Just one character goes, however long the key: twelve become eleven, but thirteen become
    // twelve.
    if (column == FieldCpf && CharacterCount(key) > kCpfLength) key = WithoutFirstCharacter(key);
    return key;
}

KeyMatch SearchMatch(int column) { return column == FieldName ? KeyMatch::ContainsFolded : KeyMatch::Contains; }

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string WithoutFirstCharacter(std::string_view text) {
    std::size_t next = text.empty() ? 0 : 1;
    while (next < text.size() && !StartsCharacter(text[next])) ++next;
    return std::string(text.substr(next));
}

std::string BatchCpfKey(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    // A CPF with its dots and dash is looked up by its digits, whatever follows it on the line.
    if (std::string first = CpfListKey(trimmed.substr(0, trimmed.find_first_of(" \t;,")));
        first.size() == kCpfLength && first != trimmed.substr(0, first.size()))
        return first;
    std::size_t end = 0;
    // Counts characters but moves `end` by bytes; a line with fewer than eleven characters is kept
    // whole.
    for (std::size_t chars = 0; end < trimmed.size() && chars < kCpfLength; ++chars) {
        ++end;
        while (end < trimmed.size() && !StartsCharacter(trimmed[end])) ++end;
    }
    return std::string(trimmed.substr(0, end));
}

// Three blanks in a row leave two: the first pair becomes one and the third stays.
std::string BatchNameKey(std::string_view line) { return ReplaceAll(FoldAccentsAndCase(Trim(line)), "  ", " "); }

}  // namespace quiralto::teacher
