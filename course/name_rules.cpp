/*
 * Turns the rule file into a list of checked rules and runs them over one report line. Reading
 * maps the step and action words to enums and trims the fields. A record that makes no usable rule
 * is counted and dropped, so applying needs no checks of its own. Applying edits the caller's line
 * in place, so a rule's words are looked for in the name as earlier rules changed it.
 */
#include "course/name_rules.h"

#include <algorithm>
#include <optional>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto::course {

namespace {

std::optional<RuleStep> StepNamed(std::string_view key) {
    if (key == "aprova") return RuleStep::Aprova;
    if (key == "reman-grau") return RuleStep::RemainingDegree;
    if (key == "reman-nome") return RuleStep::RemainingName;
    if (key == "reman-final") return RuleStep::RemainingFinal;
    if (key == "busca") return RuleStep::Search;
    return std::nullopt;
}

std::optional<RuleAction> ActionNamed(std::string_view key) {
    if (key == "nome") return RuleAction::SetName;
    if (key == "grau") return RuleAction::SetDegree;
    if (key == "apagar") return RuleAction::DeleteText;
    return std::nullopt;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::string_view piece : Split(text, ";")) {
        if (!Trim(piece).empty()) words.emplace_back(Trim(piece));
    }
    return words;
}

// A record may stop before the last column: the fields it lacks read as empty.
std::string_view Field(const CsvRecord& record, std::size_t i) {
    return i < record.size() ? Trim(record[i]) : std::string_view{};
}

// A deletion leaves no double blank and no blank at either end.
std::string DeleteText(std::string_view name, std::string_view text) {
    // Taking "X" out of "A X B" leaves two blanks between A and B. The loop repeats because one
    // pass can leave a pair, as four blanks become two.
    std::string out = ReplaceAllIgnoreCase(name, text, "");
    while (Contains(out, "  ")) out = ReplaceAll(out, "  ", " ");
    return TrimCopy(out);
}

bool Applies(const NameRule& rule, const ReportLine& line) {
    const auto inName = [&](const std::string& word) { return Contains(line.name, word); };
    // With an empty list all_of and none_of both give true, so a column left blank sets no
    // condition.
    return std::all_of(rule.contains.begin(), rule.contains.end(), inName) &&
           std::none_of(rule.notContains.begin(), rule.notContains.end(), inName) &&
           (rule.shift.empty() || rule.shift == line.shift) && (rule.campus.empty() || rule.campus == line.campus);
}

}  // namespace

NameRules ReadNameRules(const std::string& path) {
    NameRules table;
    if (!FileExists(path)) return table;
    const std::vector<CsvRecord> records = ReadCsvRecords(path, ',');
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        const auto step = StepNamed(Field(r, 0));
        const auto action = ActionNamed(Field(r, 5));
        NameRule rule;
        rule.contains = Words(Field(r, 1));
        rule.notContains = Words(Field(r, 2));
        rule.shift = Field(r, 3);
        rule.campus = Field(r, 4);
        rule.value = Field(r, 6);
        // A degree may be set to nothing, which clears it. A search rule may only rename, since
        // FindCourseByName takes back just the name. A deletion needs no words because its own
        // text already limits it.
        const bool valid = step && action && (*action == RuleAction::SetDegree || !rule.value.empty()) &&
                           (*step != RuleStep::Search || *action == RuleAction::SetName) &&
                           (!rule.contains.empty() || *action == RuleAction::DeleteText);
        if (!valid) {
            ++table.ignoredLines;
            continue;
        }
        // Both optionals are known to hold a value here, because valid required it.
        rule.step = *step;
        rule.action = *action;
        table.rules.push_back(std::move(rule));
    }
    return table;
}

void ApplyNameRules(const NameRules& rules, RuleStep step, ReportLine& line) {
    for (const NameRule& rule : rules.rules) {
        if (rule.step != step || !Applies(rule, line)) continue;
        switch (rule.action) {
            case RuleAction::SetName: line.name = rule.value; break;
            case RuleAction::SetDegree: line.degree = rule.value; break;
            case RuleAction::DeleteText: line.name = DeleteText(line.name, rule.value); break;
        }
    }
}

}  // namespace quiralto::course
