// The installation's tables of the vacancy window, installed with the suite
// beside the layout files and replaced by each institution's own:
//
// - "OfertasCursos.csv", the offer table: a title line, then one course offer
//   a line (e-MEC code, course name, shift, campus).
// - "SubstituicoesSisu.csv", the SISU code substitutions: a title line, then
//   one pair a line (the code as the SISU report writes it, the e-MEC code).
// - "RegrasNomesCursos.csv", the course-name rules (course/name_rules.h).
//
// All three are comma-separated UTF-8 text read by the suite's rules.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "course/name_rules.h"

namespace quiralto::course {

inline constexpr std::string_view kOfferTableFileName = "OfertasCursos.csv";
inline constexpr std::string_view kSisuSubstitutionsFileName = "SubstituicoesSisu.csv";

struct CourseOffer {
    std::string code;
    std::string name;
    std::string shift;   // "Matutino", "Vespertino", "Noturno" or "Integral"
    std::string campus;  // "EAD" for a distance course
};

struct OfferTable {
    std::vector<CourseOffer> offers;
    // Lines without a code or a name: no report line could ever match them.
    int ignoredLines = 0;
};

struct CodeSubstitutions {
    std::unordered_map<std::string, std::string> emecCode;  // by the SISU report's code
    // Lines without both codes.
    int ignoredLines = 0;

    // The e-MEC code to use for a SISU report's code.
    const std::string& Substitute(const std::string& code) const;
};

// Each reads its file; a missing file gives an empty table. Throw FileError
// when the file exists but cannot be read.
OfferTable ReadOfferTable(const std::string& path);
CodeSubstitutions ReadCodeSubstitutions(const std::string& path);

// The three tables as a program or a command gets them.
struct VacancyData {
    OfferTable offers;
    CodeSubstitutions substitutions;
    NameRules rules;
};

// The installed tables of `folder` (the installed data: the layout files' folder).
VacancyData ReadVacancyData(const std::string& folder);
// What the officer is told about the lines the tables of `folder` ignored,
// one line ("\r") per table; empty when none did.
std::string IgnoredLinesReport(const VacancyData& data, const std::string& folder);

}  // namespace quiralto::course
