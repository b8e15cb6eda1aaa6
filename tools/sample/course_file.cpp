// Course file: header 20, then one record 21 per course of the list.
#include <algorithm>
#include <bit>

#include "tools/sample/generators.h"
#include "tools/sample/record.h"

namespace quiralto::sample {

namespace {

constexpr int courseFields = 44;
constexpr int firstShiftBlock = 7;  // four blocks of eight fields, fields 7 to 38
constexpr int shiftBlockSize = 8;

// Field 4 codes: 1 extinct, 2 new, 3 represented by another code, 4 active
// without demand; an ordinary running course has none.
std::string_view situationCode(const Course& course, Random& random) {
    if (course.extinct) return "1";
    if (course.enade.empty() && !course.areaOfEntry && random.percent(40)) return "2";
    return choose<std::string_view>(random, {{"", 92}, {"4", 5}, {"3", 3}});
}

// Offset 0 the shift is offered, 1 duration, 2 seats, 3 remaining seats,
// 4 special-programme seats, 5 candidates, 6 candidates for remaining
// seats, 7 candidates for special-programme seats.
void setShiftBlock(Record& record, Random& random, const Course& course, int first, int shiftsOffered) {
    const int seats = std::max(1, course.yearlySeats / shiftsOffered);
    const int remaining = course.areaOfEntry ? 0 : random.between(0, seats / 5);
    const int special = course.areaOfEntry ? 0 : random.between(0, 5);
    record.set(first, "1");
    record.setNumber(first + 1, static_cast<std::uint64_t>(course.durationYears));
    record.setNumber(first + 2, static_cast<std::uint64_t>(seats));
    record.setNumber(first + 3, static_cast<std::uint64_t>(remaining));
    record.setNumber(first + 4, static_cast<std::uint64_t>(special));
    record.setNumber(first + 5, static_cast<std::uint64_t>(seats * random.between(1, 15) + random.between(0, seats)));
    record.setNumber(first + 6, static_cast<std::uint64_t>(remaining * random.between(0, 4)));
    record.setNumber(first + 7, static_cast<std::uint64_t>(special * random.between(0, 3)));
}

void writeCourse(OutputFile& out, Record& record, Random& random, const Course& course,
                 std::string_view faultySituation = {}) {
    record.start("21", courseFields);
    record.set(2, course.code);
    record.set(4, faultySituation.empty() ? situationCode(course, random) : faultySituation);
    if (!course.extinct) {
        const int offered = std::popcount(course.shifts);
        for (int shift = 0; shift < 4; ++shift) {
            const int first = firstShiftBlock + shift * shiftBlockSize;
            if (course.shifts & (1u << shift)) setShiftBlock(record, random, course, first, offered);
            else record.setRange(first, first + shiftBlockSize - 1, "0");
        }
    }
    for (int field = 39; field <= courseFields; ++field) record.setFlag(field, random.percent(30));
    record.writeTo(out);
}

}  // namespace

void writeCourseFile(OutputFile& out, const Institution& institution) {
    Random random(institution.options.seed, Stream::CourseRecords);
    Record record;
    out.writeLine("20|" + institution.options.institution);
    // --faults: the first course twice, the second with a situation out of the table.
    const bool faults = institution.options.faults;
    for (std::size_t i = 0; i < institution.courses.size(); ++i) {
        writeCourse(out, record, random, institution.courses[i], faults && i == 1 ? "5" : "");
        if (faults && i == 0) record.writeTo(out);
    }
}

}  // namespace quiralto::sample
