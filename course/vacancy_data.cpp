/*
 * Loads the three tables the vacancy window depends on and words the message about the lines they
 * skipped. The offer and substitution readers follow one pattern: a missing file gives an empty
 * table, the title line is passed over, and a line lacking a required field is counted instead of
 * stored. ReadVacancyData joins the folder with each file name, and IgnoredLinesReport later turns
 * the counts into text, so it must be given the same folder to name the right paths.
 */
#include "course/vacancy_data.h"

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/settings.h"
#include "common/text_utils.h"

namespace quiralto::course {

namespace {

// A line with too few fields reads as having empty ones, so the readers' own checks reject it and
// no index runs past the record.
std::string FieldOf(const CsvRecord& record, std::size_t i) {
    return i < record.size() ? TrimCopy(record[i]) : std::string{};
}

void ReportIgnored(std::string& report, const std::string& what, int lines, std::string_view why) {
    if (lines == 0) return;
    if (!report.empty()) report += "\r";
    report += what + " tem " + std::to_string(lines) + " linha(s) " + std::string(why) + "; elas foram ignoradas.";
}

}  // namespace

OfferTable ReadOfferTable(const std::string& path) {
    OfferTable table;
    if (!FileExists(path)) return table;
    const std::vector<CsvRecord> records = ReadCsvRecords(path, ',');
    for (std::size_t i = 1; i < records.size(); ++i) {
        CourseOffer offer{FieldOf(records[i], 0), FieldOf(records[i], 1), FieldOf(records[i], 2),
                          FieldOf(records[i], 3)};
        // A blank shift or campus does not reject the line; such an offer is kept with that field
        // empty.
        if (offer.code.empty() || offer.name.empty()) {
            ++table.ignoredLines;
            continue;
        }
        table.offers.push_back(std::move(offer));
    }
    return table;
}

CodeSubstitutions ReadCodeSubstitutions(const std::string& path) {
    CodeSubstitutions table;
    if (!FileExists(path)) return table;
    const std::vector<CsvRecord> records = ReadCsvRecords(path, ',');
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::string from = FieldOf(records[i], 0);
        std::string to = FieldOf(records[i], 1);
        if (from.empty() || to.empty()) {
            ++table.ignoredLines;
            continue;
        }
        // A code listed twice keeps its last pair: "10,500" followed by "10,600" gives 600.
        table.emecCode[std::move(from)] = std::move(to);
    }
    return table;
}

// Returns either the stored code or the argument itself when there is no pair, so the result must
// not outlive the string passed in or a change to the table.
const std::string& CodeSubstitutions::Substitute(const std::string& code) const {
    const auto it = emecCode.find(code);
    return it == emecCode.end() ? code : it->second;
}

VacancyData ReadVacancyData(const std::string& folder) {
    const std::string base = WithTrailingDelimiter(folder);
    return {ReadOfferTable(base + std::string(kOfferTableFileName)),
            ReadCodeSubstitutions(base + std::string(kSisuSubstitutionsFileName)),
            ReadNameRules(base + std::string(kNameRulesFileName))};
}

std::string IgnoredLinesReport(const VacancyData& data, const std::string& folder) {
    const std::string base = WithTrailingDelimiter(folder);
    std::string report;
    ReportIgnored(report, "A tabela de ofertas de cursos " + base + std::string(kOfferTableFileName),
                  data.offers.ignoredLines, "sem o código ou sem o nome do curso");
    ReportIgnored(report, "A tabela de substituições do SISU " + base + std::string(kSisuSubstitutionsFileName),
                  data.substitutions.ignoredLines, "sem um dos dois códigos");
    ReportIgnored(report, "A lista de regras de nomes " + base + std::string(kNameRulesFileName),
                  data.rules.ignoredLines,
                  "com etapa ou ação desconhecida, sem o valor ou sem uma palavra do nome a procurar");
    return report;
}

}  // namespace quiralto::course
