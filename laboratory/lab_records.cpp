/*
 * Recognises link records in the table and in text lines by the same trimmed comparison, and pairs
 * each link with its laboratory in one downward pass.
 */
#include "laboratory/lab_records.h"

#include "common/migration_table.h"
#include "common/text_utils.h"

namespace quiralto::laboratory {

std::string LabRecordLine(const StringGrid& table, int row) { return RecordLine(table, row, LaboratoryWriteRules()); }

bool IsLinkTo(const StringGrid& table, int row, std::string_view code) {
    return table.CellIs(1, row, kLinkType) && Trim(table.Cell(kFieldName, row)) == code;
}

bool LineIsLinkTo(std::string_view line, std::string_view code) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos || Trim(line.substr(0, bar)) != kLinkType) return false;
    std::string_view field = line.substr(bar + 1);
    // Without a second bar, find gives npos and the whole rest is the field: "12|345" and "12| 345
    // |x" both match 345, "12|3456" does not.
    field = field.substr(0, field.find('|'));
    return Trim(field) == code;
}

std::vector<LabLink> LinksWithTheirLabs(const StringGrid& table) {
    std::vector<LabLink> links;
    // Zero stands for no laboratory yet, as row 0 is never scanned.
    int lab = 0;
    for (int r = 1; r < table.RowCount(); ++r) {
        const std::string_view type = table.Cell(1, r);
        if (type == kLabType) lab = r;
        else if (type == kLinkType && lab > 0) links.push_back({r, lab});
    }
    return links;
}

}  // namespace quiralto::laboratory
