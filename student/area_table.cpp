/*
 * Turns the CSV file of area rules into entries and collects the source codes they name.
 * ReadAreaTable goes through the records once, with SplitCodes for the list of codes, and counts
 * the unusable ones instead of stopping at them. SpecialCourseCodes then needs only the finished
 * table, not the file.
 */
#include "student/area_table.h"

#include <algorithm>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"

namespace quiralto::student {

namespace {

std::vector<std::string> SplitCodes(std::string_view text) {
    std::vector<std::string> codes;
    for (std::string_view piece : Split(text, ";")) {
        // Blank pieces are dropped, so "101; ;205;" gives two codes.
        if (!Trim(piece).empty()) codes.emplace_back(Trim(piece));
    }
    return codes;
}

}  // namespace

AreaTable ReadAreaTable(const std::string& path) {
    AreaTable table;
    if (!FileExists(path)) return table;
    const std::vector<CsvRecord> records = ReadCsvRecords(path, ',');
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        AreaEntry entry;
        // A record with fewer than four cells leaves the entry empty and without a threshold, so
        // the test below counts it as ignored.
        if (r.size() >= 4) {
            entry.caption = TrimCopy(r[0]);
            entry.sourceCodes = SplitCodes(r[1]);
            entry.targetCode = TrimCopy(r[2]);
        }
        const auto threshold = r.size() >= 4 ? ParseInt32(Trim(r[3])) : std::nullopt;
        if (entry.caption.empty() || entry.sourceCodes.empty() || entry.targetCode.empty() || !threshold) {
            ++table.ignoredLines;
            continue;
        }
        entry.workloadThreshold = *threshold;
        table.entries.push_back(std::move(entry));
    }
    return table;
}

std::vector<std::string> SpecialCourseCodes(const AreaTable& table) {
    std::vector<std::string> codes;
    for (const AreaEntry& entry : table.entries) {
        for (const std::string& code : entry.sourceCodes) {
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
    }
    return codes;
}

}  // namespace quiralto::student
