/*
 * Builds one record line from numbered field values, and a whole migration text from such lines
 * under a fixed header, with CR LF after each.
 */
#include "tests/student/student_fixture.h"

#include <vector>

namespace quiralto::student::testing {

std::string Rec(const std::string& type, std::initializer_list<std::pair<int, std::string>> fields) {
    const std::size_t count = type == "41" ? 23 : type == "42" ? 73 : 2;
    std::vector<std::string> f(count);
    f[0] = type;
    for (const auto& [k, v] : fields) {
        if (static_cast<std::size_t>(k) > f.size()) f.resize(static_cast<std::size_t>(k));
        // Field numbers start at 1, so field 3 lands in f[2]; a number past the type's width has
        // widened the record with empty fields.
        f[static_cast<std::size_t>(k - 1)] = v;
    }
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
    return line;
}

std::string Migration(const std::vector<std::string>& records) {
    std::string text = "40|1234\r\n";
    for (const auto& r : records) text += r + "\r\n";
    return text;
}

}  // namespace quiralto::student::testing
