/*
 * Turns cell texts of the export into column numbers, INEP codes and whole numbers. The situation
 * and race translators share one table scan and differ in their table and in the answer for no
 * match: an empty situation lets the caller refuse the row, while "0" is itself a race code.
 */
#include "student/metabase_codes.h"

#include <charconv>
#include <cmath>
#include <span>

#include "common/text_utils.h"

namespace quiralto::student {

namespace {

struct Translation {
    std::string_view part;
    std::string_view code;
};

// Order matters: a text with both "Matriculado" and "Trancad" gives "3", because the later entry
// wins.
constexpr Translation kSituations[] = {
    {"Cancela", "4"},
    {"Formad", "6"},
    {"Jubilado", "4"},
    {"Não Definido", "*"},
    {"Matriculado", "2"},
    {"Transferido de Campus", "2"},
    {"Transferido de Curso", "2"},
    {"Transferido de IES", "4"},
    {"Inativo", "4"},
    {"Falecido", "7"},
    {"Trancad", "3"},
    {"Mobili", "2"},
    {"Não Concluído", "4"},
};

constexpr Translation kRaces[] = {
    {"Branc", "1"}, {"Pret", "2"}, {"Pard", "3"}, {"Amarel", "4"}, {"Indíg", "5"},
};

// The code of the last entry whose part the text contains. An export saved
// in a Windows code page is read as such, so "Não" and "Indíg" match too.
std::string_view LastMatch(std::string_view text, std::span<const Translation> table, std::string_view none) {
    const std::string converted = ShownAsUtf8(text);
    text = converted;
    std::string_view code = none;
    for (const Translation& t : table)
        if (Contains(text, t.part)) code = t.code;
    // The view points into the table or is none, not into the converted copy, which ends here.
    return code;
}

}  // namespace

int MetaColumn(const StringGrid& exportGrid, std::string_view title) {
    for (int c = 0; c < exportGrid.ColCount(); ++c)
        if (Trim(exportGrid.Cell(c, 0)) == title) return c;
    return -1;
}

std::string_view SituationCode(std::string_view text) { return LastMatch(text, kSituations, ""); }

std::string_view RaceCode(std::string_view text) { return LastMatch(text, kRaces, "0"); }

std::optional<std::string> IntegerPartText(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.empty()) return "0";
    // from_chars does not accept a leading plus sign.
    if (s.front() == '+') s.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed, so "12,5" is refused at the comma. The negated comparison
    // also refuses NaN, and the limit keeps the cast within int64.
    if (error != std::errc() || end != s.data() + s.size() || !(std::fabs(value) < 1e18)) return std::nullopt;
    return ToString(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace quiralto::student
