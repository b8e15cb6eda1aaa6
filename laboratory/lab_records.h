// Laboratory records in the RecordTable and in the secondary files: a
// laboratory (record 11, its name in field 2) followed by its links to
// courses (record 12, the course's e-MEC code in field 2).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/form/record_blocks.h"
#include "common/string_grid.h"

namespace quiralto::laboratory {

inline constexpr std::string_view kLabType = "11";
inline constexpr std::string_view kLinkType = "12";
inline constexpr BlockTypes kLabBlocks{kLabType, kLinkType};
inline constexpr int kFieldName = 2;  // a laboratory's name, a link's course code

// The line of a RecordTable row as saving writes it: a laboratory with every
// column of the table, any other row as its type and field 2.
std::string LabRecordLine(const StringGrid& table, int row);

// A link record to the course: record 12 whose field 2, trimmed, is the code.
// Only such a record names a course; a laboratory whose CEP or town code
// holds the same digits does not.
bool IsLinkTo(const StringGrid& table, int row, std::string_view code);
// The same for a line of a secondary file (fields split at "|", the type
// and the code trimmed).
bool LineIsLinkTo(std::string_view line, std::string_view code);

// The links of the table in order, each with the laboratory it belongs to:
// the nearest record 11 above it. A link with no laboratory above belongs
// to none and is left out.
struct LabLink {
    int row;
    int labRow;
};
std::vector<LabLink> LinksWithTheirLabs(const StringGrid& table);

}  // namespace quiralto::laboratory
