// CPFs as officers copy them from other systems: with dots and a dash
// ("123.456.789-09"), or as a spreadsheet keeps them, without the leading
// zeros. The census files hold the eleven digits alone.
#pragma once

#include <string>
#include <string_view>

namespace quiralto {

// "123.456.789-0" gives "12345678900"; "1234567" gives "00001234567"; "0" gives eleven zeros.
std::string NormalizeCpf(std::string_view text);

// A key of a list of CPFs: a CPF written with dots or a dash ("123.456.789-09", blanks around
// it dropped) becomes its eleven digits; any other text is given back as it is, so that the
// rules a list already has for plain keys and names stay what they are.
std::string CpfListKey(std::string_view text);

}  // namespace quiralto
