// The institution's course list: written as the e-MEC course list file and
// the source of every course code in the migration files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sample/output_file.h"
#include "tools/sample/places.h"

namespace quiralto::sample {

enum Shift : unsigned { Morning = 1, Afternoon = 2, Evening = 4, FullTime = 8 };

struct Course {
    // The eleven columns of the list file.
    std::string code;
    std::string degree;
    std::string modality;
    std::string name;
    std::string place;
    std::string situation;
    std::string authorizedSeats;
    std::string cpc;
    std::string cpcYear;
    std::string enade;
    std::string enadeYear;

    // What the migration files need to know about the course.
    bool distance = false;
    bool extinct = false;
    bool licentiate = false;
    bool areaOfEntry = false;
    unsigned shifts = 0;  // a set of Shift bits; none for distance courses
    int workloadHours = 3000;
    int durationYears = 4;
    int yearlySeats = 40;
};

using CourseList = std::vector<Course>;

constexpr std::size_t defaultCourseCount = 60;

// The courses of a seed. The list of n courses is the first n of the list
// of any larger count, so a short list never names codes that a longer one
// of the same seed lacks.
CourseList generateCourses(std::uint64_t seed, int censusYear, std::size_t count, const Places& places);

// A course list file as the suite's editor saves it; the columns the file
// does not carry (shifts, workload) are made up from the seed and the code.
CourseList readCourseList(const std::filesystem::path& file, std::uint64_t seed);

void writeCourseList(OutputFile& out, const CourseList& courses);

}  // namespace quiralto::sample
