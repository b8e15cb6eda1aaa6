/*
 * Builds record lines whose width comes from the layout files, and joins them into migration text.
 * Record asks LayoutFields for the width, fills the fields by number and puts "|" between them;
 * MigrationText adds the header and line ends.
 */
#include "tests/support/record_lines.h"

#include <map>
#include <stdexcept>

#include "common/layout_table.h"

namespace quiralto::testing {

int LayoutFields(std::string_view type) {
    static const std::map<std::string_view, std::string_view> kLayouts{
        {"41", kLayoutStudent41}, {"42", kLayoutStudent42}, {"31", kLayoutTeacher31},
        {"32", kLayoutTeacher32}, {"21", kLayoutCourse21},  {"11", kLayoutLaboratory11},
    };
    static std::map<std::string_view, int> counts;
    const auto layout = kLayouts.find(type);
    if (layout == kLayouts.end()) return 2;
    // The key is the view held by kLayouts, not the caller's, whose text may be gone by the next
    // call. A count of 0 means the layout has not been read yet.
    auto& count = counts[layout->first];
    if (count == 0)
        count = ReadLayoutFieldCount(std::string(QUIRALTO_DATA_SOURCE_DIR) + "/" + std::string(layout->second));
    return count;
}

std::string Record(std::string_view type, std::initializer_list<std::pair<int, std::string>> fields) {
    std::vector<std::string> f(static_cast<std::size_t>(LayoutFields(type)));
    f[0] = std::string(type);
    for (const auto& [k, v] : fields) {
        if (k < 1) throw std::invalid_argument("fields count from 1");
        // Type "12" starts with 2 fields; setting field 5 widens it to 5 and leaves 3 and 4 empty.
        if (static_cast<std::size_t>(k) > f.size()) f.resize(static_cast<std::size_t>(k));
        f[static_cast<std::size_t>(k - 1)] = v;
    }
    std::string line = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) line += "|" + f[i];
    return line;
}

std::string MigrationText(std::string_view headerType, const std::vector<std::string>& records,
                          std::string_view institution) {
    std::string text = std::string(headerType) + "|" + std::string(institution) + "\r\n";
    for (const std::string& record : records) text += record + "\r\n";
    return text;
}

}  // namespace quiralto::testing
