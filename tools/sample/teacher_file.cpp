// Teacher file: header 30, then per teacher a record 31 followed by one
// record 32 for each course the teacher works in. The previous year's layout
// lacks field 15 (monocular vision): its records 31 have 37 fields, the
// fields from 16 on one place to the left.
#include <algorithm>
#include <array>

#include "tools/sample/generators.h"
#include "tools/sample/people.h"
#include "tools/sample/record.h"

namespace quiralto::sample {

namespace {

constexpr int teacherFields = 38;
constexpr int linkFields = 2;
constexpr int legacyMissingField = 15;

class TeacherFileWriter {
public:
    TeacherFileWriter(OutputFile& out, const Institution& institution)
        : out_(out),
          options_(institution.options),
          places_(institution.places),
          courses_(institution.courses),
          random_(options_.seed, Stream::Teachers),
          staffNumbers_(random_, 1'000'000, 9'000'000),
          cpfs_(random_) {}

    void write() {
        out_.writeLine("30|" + options_.institution);
        for (std::size_t i = 0; i < options_.count; ++i) {
            writeTeacher(i);
            writeLinks();
            if (options_.faults && i == 3) record_.writeTo(out_);  // the last course again
        }
    }

private:
    void writeTeacher(std::size_t index) {
        record_.start("31", teacherFields);
        record_.setNumber(2, staffNumbers_.at(index), 7);
        fillPerson(record_, random_, places_, options_.censusYear, teacherAge(random_), cpfs_.forPerson(index),
                   teacherBirthFields);
        const auto schooling = choose<std::string_view>(random_, {{"6", 55}, {"5", 32}, {"4", 9}, {"3", 4}});
        record_.set(23, schooling);
        const auto situation =
            choose<std::string_view>(random_, {{"1", 880}, {"2", 40}, {"3", 20}, {"4", 25}, {"5", 35}});
        record_.set(24, situation);
        const bool inExercise = situation == "1";
        record_.setFlag(25, inExercise);
        record_.set(26, choose<std::string_view>(random_, {{"1", 70}, {"2", 10}, {"3", 12}, {"4", 8}}));
        record_.setFlag(27, random_.percent(5));  // substitute
        const bool visiting = random_.percent(1);
        record_.setFlag(28, visiting);
        if (visiting) record_.set(29, choose<std::string_view>(random_, {{"1", 50}, {"2", 50}}));
        record_.set(30, "0");
        setActivities(inExercise, schooling == "6");
        if (options_.faults) plantFault(index);
        if (options_.legacyLayout) dropField(legacyMissingField);
        record_.writeTo(out_);
    }

    // --faults: the first teachers get a CPF with a wrong check digit, a
    // schooling out of the table, a birth date 30/02 and a course twice.
    void plantFault(std::size_t index) {
        switch (index) {
            case 0: {
                const std::uint64_t cpf = cpfs_.forPerson(index);
                record_.setNumber(4, cpf - cpf % 10 + (cpf % 10 + 1) % 10, 11);
                break;
            }
            case 1: record_.set(23, "2"); break;
            case 2: record_.set(6, "30021980"); break;
            default: break;
        }
    }

    // Fields 31 to 38: teaching on-site and at a distance, graduate
    // teaching (twice), research, extension, management, research grant.
    void setActivities(bool inExercise, bool doctor) {
        record_.setRange(31, 38, "0");
        if (!inExercise) return;
        record_.setFlag(31, random_.percent(95));
        record_.setFlag(32, random_.percent(8));
        record_.setFlag(33, random_.percent(doctor ? 45 : 10));
        const bool research = random_.percent(doctor ? 60 : 20);
        record_.setFlag(35, research);
        record_.setFlag(36, random_.percent(35));
        record_.setFlag(37, random_.percent(12));
        record_.setFlag(38, research && random_.percent(25));
    }

    // The record with one field fewer, those after `field` moved one place to the left.
    void dropField(int field) {
        const int count = record_.fieldCount();
        std::array<std::string_view, Record::maxFields + 1> kept{};
        for (int f = 1; f <= count; ++f) kept[static_cast<std::size_t>(f)] = record_.get(f);
        record_.shrink(count - 1);
        for (int f = field; f < count; ++f) record_.set(f, kept[static_cast<std::size_t>(f + 1)]);
    }

    void writeLinks() {
        const auto wanted = options_.linksPerTeacher > 0
                                ? std::size_t{options_.linksPerTeacher}
                                : static_cast<std::size_t>(choose<int>(random_, {{1, 40}, {2, 30}, {3, 20}, {4, 10}}));
        for (const Course* course : courses_.pickDistinct(random_, wanted)) {
            record_.start("32", linkFields);
            record_.set(2, course->code);
            record_.writeTo(out_);
        }
    }

    OutputFile& out_;
    const Options& options_;
    const Places& places_;
    CoursePicker courses_;
    Random random_;
    UniqueNumbers staffNumbers_;
    CpfSource cpfs_;
    Record record_;
};

}  // namespace

void writeTeacherFile(OutputFile& out, const Institution& institution) { TeacherFileWriter(out, institution).write(); }

}  // namespace quiralto::sample
