// The course-name rules of the installation (NameRewriteList): the
// institution's special cases that the report cleanings and the name search
// apply to a report line. Kept in the installed data as
// "RegrasNomesCursos.csv" (format in the README):
//
//     Etapa,Contém,Não contém,Turno,Campus,Ação,Valor
//
// one rule a line after the title line, applied in file order, each to the
// line as the rules before it left it:
// - Etapa, the point of a cleaning the rule belongs to: "aprova" (the
//   "Aprova Paraná" cleaning, after the name is cut out), "reman-grau",
//   "reman-nome" and "reman-final" (the remaining-vacancies cleaning: while
//   the degree is worked out, after it, and at the end), "busca" (the name
//   search of "CD eMEC": a searched name is replaced before the search);
// - Contém: words separated by ";", every one in the name (case as written);
//   Não contém: words none of which may be in it; Turno, Campus: the line's
//   shift and campus, exactly (empty: any);
// - Ação and Valor: "nome" (the name becomes Valor), "grau" (the degree
//   becomes Valor, which may be empty) or "apagar" (Valor is deleted from the
//   name wherever it stands, ignoring case). "busca" rules can only rename.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiralto::course {

inline constexpr std::string_view kNameRulesFileName = "RegrasNomesCursos.csv";

enum class RuleStep { Aprova, RemainingDegree, RemainingName, RemainingFinal, Search };
enum class RuleAction { SetName, SetDegree, DeleteText };

struct NameRule {
    RuleStep step = RuleStep::Aprova;
    std::vector<std::string> contains;
    std::vector<std::string> notContains;
    std::string shift;
    std::string campus;
    RuleAction action = RuleAction::SetName;
    std::string value;
};

struct NameRules {
    std::vector<NameRule> rules;
    // Lines with an unknown step or action, a rename or a deletion without a
    // value, or a rule that names no word of the name (it would change every
    // line of its step).
    int ignoredLines = 0;
};

// Reads the rules; a missing file, or one with its title line only, gives
// no rules. Throws FileError when the file exists but cannot be read.
NameRules ReadNameRules(const std::string& path);

// A report line as the rules see it.
struct ReportLine {
    std::string name;
    std::string degree;
    std::string shift;
    std::string campus;
};

// Applies the rules of one step to the line.
void ApplyNameRules(const NameRules& rules, RuleStep step, ReportLine& line);

}  // namespace quiralto::course
