/*
 * Draws courses at random with yearly seats as weights. The constructor settles the candidates
 * and, index for index, a running total of their seats; pick searches those totals, and the other
 * draws repeat pick. Candidates point into the caller's list, which must outlive the picker and
 * stay unmoved.
 */
#include <algorithm>

#include "tools/sample/generators.h"

namespace quiralto::sample {

CoursePicker::CoursePicker(const CourseList& courses, Modality modality) {
    auto collect = [&](auto keep) {
        candidates_.clear();
        for (const auto& course : courses)
            if (keep(course)) candidates_.push_back(&course);
    };
    collect([&](const Course& c) { return !c.extinct && (modality == Modality::Any || !c.distance); });
    // Each fallback drops one more condition, so only an empty course list leaves no candidates.
    if (candidates_.empty()) collect([](const Course& c) { return !c.extinct; });
    if (candidates_.empty()) collect([](const Course&) { return true; });

    std::uint32_t total = 0;
    for (const auto* course : candidates_) {
        // A minimum of 1 keeps the totals strictly rising, so each candidate can be drawn.
        total += static_cast<std::uint32_t>(std::clamp(course->yearlySeats, 1, 10'000));
        cumulativeSeats_.push_back(total);
    }
}

const Course& CoursePicker::pick(Random& random) const {
    const auto roll = random.below(cumulativeSeats_.back());
    // With totals 40 and 100, rolls 0 to 39 give the first course and 40 to 99 the second.
    const auto found = std::upper_bound(cumulativeSeats_.begin(), cumulativeSeats_.end(), roll);
    return *candidates_[static_cast<std::size_t>(found - cumulativeSeats_.begin())];
}

const Course& CoursePicker::pickOtherThan(Random& random, const Course& other) const {
    if (!hasSeveral()) return other;
    for (;;) {
        const Course& course = pick(random);
        if (&course != &other) return course;
    }
}

std::vector<const Course*> CoursePicker::pickDistinct(Random& random, std::size_t wanted) const {
    std::vector<const Course*> picked;
    // The cap on tries ends the loop when there are fewer candidates than wanted.
    for (std::size_t attempt = 0; attempt < 2 * wanted && picked.size() < wanted; ++attempt) {
        const Course* course = &pick(random);
        if (std::find(picked.begin(), picked.end(), course) == picked.end()) picked.push_back(course);
    }
    return picked;
}

}  // namespace quiralto::sample
