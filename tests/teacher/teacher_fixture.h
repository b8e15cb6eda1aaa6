// Teacher records for the form-logic tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::teacher::testing {

// A record of the type with the given fields set (others empty): 38 fields
// for a teacher (31), 2 for a link (32), as the current layouts give them.
std::string Rec(const std::string& type, const std::vector<std::pair<int, std::string>>& fields);

// A migration file of institution 1234 with the given records, CR LF line ends.
std::string Migration(const std::vector<std::string>& records);

// The RecordTable of those records, as opening builds it.
StringGrid Table(const std::vector<std::string>& records);

}  // namespace quiralto::teacher::testing
