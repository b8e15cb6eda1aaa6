// Tirvesk's records: a teacher (31) followed by its course links (32), the
// fields the tools read, and the detail view's decoding of the teacher's
// codes.
#pragma once

#include <string_view>

#include "common/form/record_blocks.h"
#include "common/string_grid.h"

namespace quiralto::teacher {

inline constexpr std::string_view kHeaderType = "30";
inline constexpr std::string_view kTeacherType = "31";
inline constexpr std::string_view kLinkType = "32";
inline constexpr BlockTypes kTeacherBlocks{kTeacherType, kLinkType};

// Teacher record fields (the column that holds each).
enum TeacherField : int {
    FieldId = 2,           // the teacher's number at the institution
    FieldName = 3,
    FieldCpf = 4,
    FieldBirthDate = 6,    // ddmmyyyy
    FieldRace = 7,
    FieldNationality = 8,
    FieldDisability = 12,
    FieldMonocular = 15,   // missing in the layout before the upgrade
    FieldSchooling = 23,
    FieldSituation = 24,
    FieldInExercise = 25,  // in exercise on 31/12
    FieldRegime = 26,
    FieldTeachingSequential = 30,
    FieldTeachingOnSite = 31,
    FieldTeachingDistance = 32,
    FieldTeachingStrictoOnSite = 33,
    FieldTeachingStrictoDistance = 34,
    FieldResearch = 35,
    FieldExtension = 36,
    FieldManagement = 37,
    FieldResearchGrant = 38,
};
// Link record field 2: the course's e-MEC code.
inline constexpr int kLinkCourseField = 2;

// True for a row holding a teacher record.
inline bool IsTeacherRow(const StringGrid& grid, int row) { return grid.CellIs(1, row, kTeacherType); }
inline bool IsLinkRow(const StringGrid& grid, int row) { return grid.CellIs(1, row, kLinkType); }

// A code as the teacher tools read it: a whole number (leading blanks
// allowed), anything else 0.
int CodeOf(std::string_view text);

// Rewrites the value column of the teacher's detail grid (row k = field k)
// just filled from the table: CPF and birth date punctuated, nationality,
// schooling, situation and regime shown with their names.
void DecodeTeacherDetail(StringGrid& detail);

}  // namespace quiralto::teacher
