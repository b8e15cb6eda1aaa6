// Student file: header 40, then per student a record 41 and one record 42,
// or two records 42 when the student moved to another course of the
// institution during the year (internal transfer).
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "tools/sample/generators.h"
#include "tools/sample/people.h"
#include "tools/sample/record.h"

namespace quiralto::sample {

namespace {

// Writes the student file from one seeded random source. For each student, planStudent() settles
// course, situation and entry before writePersonalRecord() and writeLink() turn the plan into
// lines. Both fill the shared record_, starting it anew, and call plantInPerson() or plantInLink()
// just before writing, so that a fault named by fault_ replaces ordinary text. The draws share
// random_ in sequence, so adding, dropping or reordering one changes what follows for the same
// seed.
constexpr int studentFields = 23;
constexpr int linkFields = 73;

// One record 42: a student's link to one course.
struct Enrolment {
    const Course* course = nullptr;
    std::string_view situation;            // 2 enrolled .. 7 deceased, 5 internal transfer
    const Course* formerCourse = nullptr;  // the course left, on the link to the new one
    int entryYear = 0;
    int entrySemester = 1;
};

// --faults: the student of each index from the first on gets one fault of a
// kind the check of the programs finds, in this order; the stray record 42
// comes before the first student.
enum class Fault {
    None,
    WrongCpfDigit,
    February31,
    CourseNotInList,
    GraduateWithoutSemester,
    FundingWithoutKind,
    RepeatedCpf,  // the CPF of the student before
    TooYoung,
    EntryMonth13,
    CompletedOverTotal,
    RaceOutOfTable,
    NoName,
    StateOfOneDigit,
    ForeignerWithoutDocument,
    SameCourseTwice,
    FieldMissing,
    EmptyLineAfter,
    // Not a fault but the bound that faultOf() tests, so new kinds go above it. Their order
    // decides which student gets which.
    Count
};

struct Student {
    Enrolment first;
    std::optional<Enrolment> second;  // the new course after an internal transfer
    bool newcomer = false;            // entered this year: may not have an INEP number yet
};

class StudentFileWriter {
public:
    // Keeps references to `out` and to the options and places of `institution`, which must
    // therefore outlive the writer.
    StudentFileWriter(OutputFile& out, const Institution& institution)
        : out_(out),
          options_(institution.options),
          places_(institution.places),
          courses_(institution.courses),
          random_(options_.seed, Stream::Students),
          registrationNumbers_(random_, 1'000'000, 9'000'000),
          inepNumbers_(random_, 100'000'000'000, 900'000'000'000),
          cpfs_(random_) {
        // Drawn once for the whole file, so that the distance links share a few poles.
        const int poles = random_.between(3, 8);
        for (int i = 0; i < poles; ++i) distancePoles_.push_back(std::to_string(random_.between(1'000'000, 9'999'999)));
    }

    void write() {
        out_.writeLine("40|" + options_.institution);
        if (options_.faults && options_.count > 0) {
            // A record 42 without the record 41 of its student.
            const Student stray = planStudent();
            // The index `count` is one past the last student's, so no student shares it. fault_ is
            // still None here, so the record itself is an ordinary one.
            writeLink(options_.count, stray.first);
        }
        for (std::size_t i = 0; i < options_.count; ++i) writeStudent(i);
    }

private:
    int year() const { return options_.censusYear; }

    // Index 0 gets the first kind, WrongCpfDigit, and index 15 the last, EmptyLineAfter; students
    // after that get none.
    Fault faultOf(std::size_t index) const {
        if (!options_.faults || index + 1 >= static_cast<std::size_t>(Fault::Count)) return Fault::None;
        return static_cast<Fault>(index + 1);
    }

    void writeStudent(std::size_t index) {
        fault_ = faultOf(index);
        const Student student = planStudent();
        writePersonalRecord(index, student);
        writeLink(index, student.first);
        // record_ still holds the link just written, so writing it again repeats it whole.
        if (fault_ == Fault::SameCourseTwice) record_.writeTo(out_);
        // Cleared so that the second link of a transfer stays as planned; the check for the empty
        // line therefore asks faultOf() again.
        fault_ = Fault::None;
        if (student.second) writeLink(index, *student.second);
        if (faultOf(index) == Fault::EmptyLineAfter) out_.writeLine("");
    }

    void plantInPerson(std::size_t index) {
        switch (fault_) {
            case Fault::WrongCpfDigit: {
                const std::uint64_t cpf = cpfs_.forPerson(index);
                // Raises the last digit by one, with 9 going to 0: 52998224725 becomes
                // 52998224726.
                record_.setNumber(4, cpf - cpf % 10 + (cpf % 10 + 1) % 10, 11);
                break;
            }
            case Fault::February31: record_.set(6, "31022000"); break;
            // This kind falls to index 5, so there is a student before it.
            case Fault::RepeatedCpf: record_.setNumber(4, cpfs_.forPerson(index - 1), 11); break;
            // Day, month and year as one number: for 2023, 1010000 + 2018 is padded to "01012018".
            case Fault::TooYoung: record_.setNumber(6, 1'010'000 + static_cast<std::uint64_t>(year() - 5), 8); break;
            case Fault::RaceOutOfTable: record_.set(7, "9"); break;
            case Fault::NoName: record_.set(3, ""); break;
            case Fault::StateOfOneDigit: record_.set(9, "3"); break;
            case Fault::ForeignerWithoutDocument:
                record_.set(8, "3");
                record_.setRange(4, 5, "");
                break;
            case Fault::FieldMissing: record_.shrink(studentFields - 1); break;
            default: break;
        }
    }

    void plantInLink(const Enrolment& enrolment) {
        switch (fault_) {
            case Fault::CourseNotInList: record_.set(4, "9999999999"); break;
            case Fault::GraduateWithoutSemester:
                record_.set(7, "6");
                record_.set(9, "");
                break;
            case Fault::FundingWithoutKind:
                // The flag says yes while every kind says no.
                record_.set(28, "1");
                record_.setRange(29, 39, "0");
                break;
            // The first two digits otherwise hold semester 1 or 2; for 2023 this gives "132022".
            case Fault::EntryMonth13: record_.setNumber(13, 130'000 + static_cast<std::uint64_t>(year() - 1), 6); break;
            case Fault::CompletedOverTotal:
                record_.setNumber(57, static_cast<std::uint64_t>(enrolment.course->workloadHours + 15));
                break;
            default: break;
        }
    }

    Student planStudent() {
        Student student;
        const Course& course = courses_.pick(random_);
        // A transfer needs a second course to go to; with only one, no draw is made. The
        // percentage is scaled to ten thousandths, so 5 becomes 500.
        const bool transfer = courses_.hasSeveral() && random_.perTenThousand(options_.twoLinksPercent * 100);
        if (transfer) {
            // The old course is left this year; the new one starts this year.
            student.first = {&course, "5", nullptr, 0, 1};
            setEntryBefore(student.first, year());
            Enrolment next{&courses_.pickOtherThan(random_, course),
                           choose<std::string_view>(random_, {{"2", 90}, {"3", 5}, {"4", 5}}), &course, year(),
                           random_.between(1, 2)};
            student.second = next;
            return student;
        }
        student.first.course = &course;
        // The weights add up to 1000. "5" is not among them, as only the transfer branch above may
        // give it.
        student.first.situation =
            choose<std::string_view>(random_, {{"2", 700}, {"6", 110}, {"4", 100}, {"3", 89}, {"7", 1}});
        if (student.first.situation == "6") {
            // Graduates entered about one course length ago.
            const int yearsAgo = std::clamp(course.durationYears - 1 + random_.between(0, 2), 1, 6);
            student.first.entryYear = year() - yearsAgo;
            student.first.entrySemester = random_.percent(80) ? 1 : 2;
        } else if (random_.percent(28)) {
            student.first.entryYear = year();
            student.first.entrySemester = random_.percent(70) ? 1 : 2;
            student.newcomer = true;
        } else {
            setEntryBefore(student.first, year());
        }
        return student;
    }

    // Goes back one to six years, so the entry never falls in the `limit` year itself.
    void setEntryBefore(Enrolment& enrolment, int limit) {
        enrolment.entryYear = limit - choose<int>(random_, {{1, 30}, {2, 25}, {3, 20}, {4, 12}, {5, 8}, {6, 5}});
        enrolment.entrySemester = random_.percent(75) ? 1 : 2;
    }

    void writePersonalRecord(std::size_t index, const Student& student) {
        record_.start("41", studentFields);
        // Only newcomers draw here; all other students get their number.
        if (!(student.newcomer && random_.percent(40))) record_.setNumber(2, inepNumbers_.at(index), 12);
        fillPerson(record_, random_, places_, year(), studentAge(random_), cpfs_.forPerson(index), studentBirthFields);
        record_.set(23, choose<std::string_view>(random_, {{"1", 60}, {"0", 35}, {"2", 5}}));
        // Has to come after the fields are filled, or the ordinary text would replace the fault.
        plantInPerson(index);
        record_.writeTo(out_);
    }

    // Fields not set here stay empty, which carries meaning: a pole without a shift, or no former
    // course. record_ keeps views of the course codes and poles, so these must stay alive until
    // the record is written.
    void writeLink(std::size_t index, const Enrolment& enrolment) {
        const Course& course = *enrolment.course;
        record_.start("42", linkFields);
        record_.setNumber(2, registrationNumbers_.at(index), 7);
        record_.set(4, course.code);
        if (course.distance) record_.set(5, random_.pick(distancePoles_));
        else record_.set(6, shiftCode(course.shifts));
        record_.set(7, enrolment.situation);
        if (enrolment.formerCourse != nullptr) record_.set(8, enrolment.formerCourse->code);
        if (enrolment.situation == "6") record_.set(9, "1");
        if (course.licentiate) record_.setRange(10, 11, "0");
        // Semester 1 of 2023 is 10000 + 2023, padded to "012023".
        record_.setNumber(13, static_cast<std::uint64_t>(enrolment.entrySemester) * 10'000 + enrolment.entryYear, 6);
        setWayOfEntry();
        setMobility(enrolment.situation);
        setOneOfGroup(28, 29, 39, 12);     // student financing and its kind
        setOneOfGroup(40, 41, 46, 15, 2);  // social support and its kinds
        setActivities();
        record_.setNumber(56, static_cast<std::uint64_t>(course.workloadHours));
        record_.setNumber(57, static_cast<std::uint64_t>(completedHours(enrolment)));
        setReservedSeats();
        plantInLink(enrolment);
        record_.writeTo(out_);
    }

    // Bit s stands for code s + 1: with bits 1 and 3 set, the choice is between "2" and "4". The
    // views point to literals, so record_ may keep them.
    std::string_view shiftCode(unsigned shifts) {
        static constexpr std::array<std::string_view, 4> codes{"1", "2", "3", "4"};
        std::array<std::size_t, 4> offered{};
        std::size_t count = 0;
        for (std::size_t s = 0; s < codes.size(); ++s)
            if (shifts & (1u << s)) offered[count++] = s;
        // No bit set gives "3" and spares a draw among zero choices.
        if (count == 0) return codes[2];
        return codes[offered[random_.below(static_cast<std::uint32_t>(count))]];
    }

    // Fields 14 to 23: exactly one way of entry. Only 14 to 17 are entries
    // through new seats; 22 and 23 are remaining and special seats.
    void setWayOfEntry() {
        record_.setRange(14, 23, "0");
        record_.set(
            choose<int>(
                random_,
                {{14, 300}, {15, 450}, {16, 40}, {17, 50}, {18, 10}, {19, 2}, {20, 3}, {21, 2}, {22, 100}, {23, 43}}),
            "1");
    }

    void setMobility(std::string_view situation) {
        // The situation is tested first, so only students in situation "2" use up a draw, and 1
        // percent of them go on. For the rest fields 25 to 27 stay empty.
        if (situation != "2" || !random_.perMille(10)) {
            record_.set(24, "0");
            return;
        }
        record_.set(24, "1");
        if (random_.percent(70)) {
            record_.set(25, "1");
            std::uint64_t host = static_cast<std::uint64_t>(random_.between(1, 25'000));
            record_.setNumber(26, host);
        } else {
            record_.set(25, "2");
            record_.set(27, mobilityCountry(random_));
        }
    }

    // A yes/no field followed by the fields of its kinds: when yes, the kinds
    // are "0" with one (up to maxOn) of them "1"; when no, they stay empty.
    void setOneOfGroup(int flag, int first, int last, unsigned percentOn, int maxOn = 1) {
        const bool on = random_.percent(percentOn);
        record_.setFlag(flag, on);
        if (!on) return;
        record_.setRange(first, last, "0");
        const int kinds = random_.between(1, maxOn);
        // Two draws may hit the same field, so maxOn 2 can still leave a single "1".
        for (int i = 0; i < kinds; ++i) record_.set(random_.between(first, last), "1");
    }

    // Field 47 and the pairs 48/49 (research), 50/51 (extension),
    // 52/53 (monitoring), 54/55 (internship): taking part, and holding a
    // grant for it, which needs taking part.
    void setActivities() {
        const bool any = random_.percent(20);
        record_.setFlag(47, any);
        if (!any) return;
        // One pair is certain to be "1", so field 47 never says yes without an activity.
        const int forced = random_.between(0, 3);
        for (int pair = 0; pair < 4; ++pair) {
            const int takesPart = 48 + 2 * pair;
            const bool on = pair == forced || random_.percent(25);
            record_.setFlag(takesPart, on);
            record_.setFlag(takesPart + 1, on && random_.percent(40));
        }
    }

    // Fields 58 to 73: seats reserved by the admission policy.
    void setReservedSeats() {
        const bool reserved = random_.percent(30);
        record_.setFlag(58, reserved);
        // The kinds are "0" even without a reserved seat, unlike in setOneOfGroup(), where they
        // stay empty.
        record_.setRange(59, 72, "0");
        if (!reserved) return;
        const int kinds = random_.between(1, 2);
        for (int i = 0; i < kinds; ++i) record_.set(random_.between(60, 72), "1");
    }

    int completedHours(const Enrolment& enrolment) {
        const int total = enrolment.course->workloadHours;
        if (enrolment.situation == "6") return total;
        // Counts semesters to the end of the year: entry in 2021, first semester, gives 5 in 2023;
        // entry in the second semester of this year gives 0.
        const int semesters = 2 * (year() - enrolment.entryYear) + (enrolment.entrySemester == 1 ? 1 : 0);
        const int perSemester = total / (2 * enrolment.course->durationYears);
        const int done = semesters * perSemester - random_.between(0, perSemester);
        // Takes off up to one semester, keeps non-graduates below the total and rounds down to a
        // multiple of 15. With 3200 hours over 4 years a semester is 400, so 5 semesters give 1600
        // to 2000, written as 1590 to 1995.
        return std::clamp(done, 0, total - perSemester / 2) / 15 * 15;
    }

    OutputFile& out_;
    const Options& options_;
    const Places& places_;
    CoursePicker courses_;
    // Members are built in the order declared: random_ needs the seed from options_, and the three
    // number sources below need random_.
    Random random_;
    UniqueNumbers registrationNumbers_;
    UniqueNumbers inepNumbers_;
    CpfSource cpfs_;
    std::vector<std::string> distancePoles_;
    Record record_;
    // The fault of the student being written, and None outside the first part of writeStudent().
    Fault fault_ = Fault::None;
};

}  // namespace

// The writer lives for this one call, so no state passes from one file to the next.
void writeStudentFile(OutputFile& out, const Institution& institution) { StudentFileWriter(out, institution).write(); }

}  // namespace quiralto::sample
