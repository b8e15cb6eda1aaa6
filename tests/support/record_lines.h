// Record lines and migration files for the tests of every module, as wide as
// the installed layout files make each record type (data/ of the source
// tree): a student's 41 and 42, a teacher's 31 and 32, a course's 21, a
// laboratory's 11; a laboratory's link 12 and any other type have 2 fields.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quiralto::testing {

// Fields of a record type, from its layout file.
int LayoutFields(std::string_view type);

// A record of the type with the given fields set (field 1 is the type; the
// others empty), as many fields as its layout gives, or up to the last field
// set when that is further.
std::string Record(std::string_view type, std::initializer_list<std::pair<int, std::string>> fields = {});

// A migration file: the header "<headerType>|<institution>", then the
// records, CR LF after each line.
std::string MigrationText(std::string_view headerType, const std::vector<std::string>& records,
                          std::string_view institution = "1234");

}  // namespace quiralto::testing
