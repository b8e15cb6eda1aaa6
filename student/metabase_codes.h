// The institution's database export: its columns, the translations of its
// texts into INEP codes and its number rules.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/string_grid.h"

namespace quiralto::student {

// Data that a tool cannot work with (a year of entry that is not a number,
// a missing column): the message is meant for the officer, and nothing has
// been changed when it is thrown.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The export column whose trimmed title (row 0) equals the text; -1 when none.
int MetaColumn(const StringGrid& exportGrid, std::string_view title);

// The INEP situation of a situation text of the database: "2" to "7", "*"
// for "Não Definido", empty when the text names none. Entries are tried in
// order and a later match overrides an earlier one.
std::string_view SituationCode(std::string_view text);

// The INEP race code of a race text: "1" to "5", "0" (not declared) when
// the text names none. A later match overrides an earlier one.
std::string_view RaceCode(std::string_view text);

// The integer part of a decimal number written with a full stop ("123.75"
// gives "123"); an empty value gives "0"; nothing when the text is not a number.
std::optional<std::string> IntegerPartText(std::string_view text);

}  // namespace quiralto::student
