// Teacher file: header 30, then per teacher a record 31 followed by one
// record 32 for each course the teacher works in.
#include <algorithm>

#include "tools/sample/generators.h"
#include "tools/sample/people.h"
#include "tools/sample/record.h"

namespace quiralto::sample {

namespace {

constexpr int teacherFields = 38;
constexpr int linkFields = 2;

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
        }
    }

private:
    void writeTeacher(std::size_t index) {
        record_.start("31", teacherFields);
        record_.setNumber(2, staffNumbers_.at(index), 7);
        fillPerson(record_, random_, places_, options_.censusYear, teacherAge(random_), cpfs_.forPerson(index));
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
        record_.writeTo(out_);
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

    void writeLinks() {
        const auto wanted = static_cast<std::size_t>(choose<int>(random_, {{1, 40}, {2, 30}, {3, 20}, {4, 10}}));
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
