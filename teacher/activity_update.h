// The "Atualização" tab's list updates: research, extension and research
// grant flags set for a list of CPFs, and a course link added for a list of
// CPFs or names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto::teacher {

enum class Activity { Research, Extension, Grant };

struct ActivityOutcome {
    std::vector<std::string> list;  // found lines marked " - Ok"
    int updated = 0;                // teachers whose flags were set
    int lastFound = 0;              // the last teacher the look-ups found (the main grid shows it); 0 for none
    // Where the last look-up left the search (it starts from the top each time), when any was made.
    bool searched = false;
    int searchPos = 0;
    int searchHits = 0;
};

// Each line holding a whole number (its first character dropped past eleven) looked up as a CPF
// from the top; a teacher in exercise on 31/12 (field 25 "1") holding the key gets the flag "1"
// (a grant sets the research flag too; research clears an unset grant to "0").
ActivityOutcome UpdateActivity(StringGrid& table, std::vector<std::string> list, Activity activity);

struct CourseLinkOutcome {
    std::vector<std::string> list;  // found lines replaced by the key and "  - OK"
    std::string notFound;           // the keys not found, each followed by a carriage return
    int linked = 0;                 // link records added
    int marked = 0;                 // teachers found (field 31 set to "1")
};

// Each line, a CPF or (byName) a name, looked up from the bottom as part of field 4 or 3 of any
// row (names without accents and case on both sides); the row found gets "1" in field 31 and, unless one of the link
// records right after it already has the course, a new link record right below it.
CourseLinkOutcome LinkCourse(StringGrid& table, std::vector<std::string> list, std::string_view courseCode,
                             bool byName);

}  // namespace quiralto::teacher
