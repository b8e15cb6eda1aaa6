// One generator per kind of file.
#pragma once

#include <vector>

#include "tools/sample/courses.h"
#include "tools/sample/options.h"
#include "tools/sample/output_file.h"
#include "tools/sample/places.h"
#include "tools/sample/random.h"

namespace quiralto::sample {

// What every generator of one run shares: the options and the institution
// they describe.
struct Institution {
    const Options& options;
    const Places& places;
    const CourseList& courses;
};

void writeStudentFile(OutputFile& out, const Institution& institution);
void writeTeacherFile(OutputFile& out, const Institution& institution);
void writeCourseFile(OutputFile& out, const Institution& institution);
void writeLaboratoryFile(OutputFile& out, const Institution& institution);

// Picks courses in proportion to their yearly seats, leaving out extinct
// ones (unless every course is extinct) and, when asked, distance ones.
class CoursePicker {
public:
    enum class Modality { Any, PresentialOnly };
    CoursePicker(const CourseList& courses, Modality modality = Modality::Any);

    const Course& pick(Random& random) const;
    // Another course than `other`, or `other` itself when there is none.
    const Course& pickOtherThan(Random& random, const Course& other) const;
    bool hasSeveral() const { return candidates_.size() > 1; }
    // Up to `wanted` different courses, drawn by seats. A few draws may repeat
    // a course, so fewer may come back.
    std::vector<const Course*> pickDistinct(Random& random, std::size_t wanted) const;

private:
    std::vector<const Course*> candidates_;
    std::vector<std::uint32_t> cumulativeSeats_;
};

}  // namespace quiralto::sample
