// The comma-separated form of the e-MEC course list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiralto::sample {

// A field holding a blank, a control character, a comma or a double quote
// is enclosed in double quotes with inner quotes doubled; any other field,
// the empty one included, is written as it is.
std::string csvField(std::string_view text);

std::string csvLine(const std::vector<std::string>& fields);

// Splits text the way the suite reads its delimited tables: CR LF, LF and
// CR end lines, empty lines are left out, a UTF-8 byte-order mark is
// skipped, and a quoted field may hold delimiters, line breaks and doubled
// quotes; a quote closes it only when the delimiter, a line end or the end
// of the text follows (blanks in between allowed).
std::vector<std::vector<std::string>> parseDelimited(std::string_view text, char delimiter);

}  // namespace quiralto::sample
