// How the teacher searches read what the officer typed or pasted.
#pragma once

#include <string>
#include <string_view>

#include "common/form/block_finder.h"

namespace quiralto::teacher {

// The key as the searches compare it: "|" removed, trimmed, letters a to z
// in upper case; in the name column without accents and case, as the names
// are compared (FoldAccentsAndCase); in the CPF column a key longer than
// eleven characters loses its first one (a quote or a blank pasted in front
// of the digits).
std::string NormalizeSearchText(std::string_view text, int column);
// How the searches compare the cells of a column with that key.
KeyMatch SearchMatch(int column);

// Characters, not bytes, of UTF-8 text.
std::size_t CharacterCount(std::string_view text);
std::string WithoutFirstCharacter(std::string_view text);

// The key of a line of a batch CPF list: its first eleven characters once trimmed, or the
// digits of a CPF written with dots and a dash that starts it.
std::string BatchCpfKey(std::string_view line);
// The key of a line of a batch name list: trimmed, without accents and case,
// each pair of blanks made one (in a single pass).
std::string BatchNameKey(std::string_view line);

}  // namespace quiralto::teacher
