/*
 * Prepares pasted search lists: sorts them and drops repeats, cuts a line down to its key, and
 * removes lines marked as found.
 */
#include "common/form/batch_list.h"

#include <algorithm>

#include "common/text_utils.h"

namespace quiralto {

std::vector<std::string> SortedWithoutRepeats(std::vector<std::string> lines) {
    // std::unique compares neighbours only, so the sort must come first. Being stable, it lets the
    // spelling pasted first survive: "ana", "Ana" leaves "ana".
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return CompareIgnoreCase(a, b) < 0; });
    lines.erase(std::unique(lines.begin(), lines.end(),
                            [](const std::string& a, const std::string& b) { return EqualsIgnoreCase(a, b); }),
                lines.end());
    return lines;
}

std::string BatchKey(std::string_view line) {
    const std::string_view text = Trim(line);
    // In a line of one word the search gives npos, and substr keeps it whole.
    return std::string(text.substr(0, text.find_first_of(" \t")));
}

void DropFoundLines(std::vector<std::string>& lines) {
    std::erase_if(lines, [](const std::string& line) { return Contains(line, "OK"); });
}

}  // namespace quiralto
