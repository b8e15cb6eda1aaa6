// Checks quiralto-sample on the files it writes.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sample/app.h"
#include "tools/sample/courses.h"
#include "tools/sample/csv.h"
#include "tools/sample/output_file.h"
#include "tools/sample/people.h"

namespace fs = std::filesystem;
using namespace quiralto::sample;

namespace {

using Fields = std::vector<std::string>;

// Runs the sample generator inside the test process and checks the bytes of the files it writes.
// Tests built on this class work in a temporary folder named after the test, emptied before it and
// deleted after it. generate() runs the tool and hands back the file's bytes, which recordsOf()
// cuts into lines and fields for the census files and parseDelimited() into rows for the course
// list. The resulting vectors count from 0 while the layouts count from 1, so record[3] is field
// 4.
class SampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto name = std::string("quiralto-sample-test-") + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
        folder_ = fs::temp_directory_path() / name;
        // A run that was cut short may have left its folder behind, and old files in it would mix
        // with those of this run.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const std::string& name) const { return folder_ / name; }

    struct Run {
        int status;
        std::string output;
        std::string errors;
    };

    // Passes string streams so that a test can read the messages. The status is handed back
    // unjudged, because some tests want the tool to fail.
    Run run(std::vector<std::string> arguments) {
        std::ostringstream output, errors;
        const int status = runSampleTool(arguments, output, errors);
        return {status, output.str(), errors.str()};
    }

    // Generates a file and returns its bytes.
    std::string generate(std::vector<std::string> arguments, const std::string& name = "out.txt") {
        // The output path goes last, after the options. `arguments` is a copy, so the caller's
        // list does not grow.
        arguments.push_back(file(name).string());
        const auto result = run(arguments);
        // EXPECT and not ASSERT, which works only in functions returning void; after a failed run
        // the test goes on with whatever can be read.
        EXPECT_EQ(result.status, 0) << result.errors;
        return read(file(name));
    }

    // Binary mode keeps CR LF exactly as written on every platform. A file that cannot be opened
    // gives an empty string, not an error.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

// Every line must end with CR LF; a lone CR or LF is a fault.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // "a\r\nb\r\n" gives "a" and "b": nothing follows the last pair, so the loop ends without
        // adding an empty line.
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // An unterminated tail is reported and left out of the result.
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(start, 80);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // The line was cut at the first CR LF, so a CR or LF still inside it stands alone:
        // "x\r\r\n" leaves "x\r" and fails here.
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
        start = end + 2;
    }
    return lines;
}

// Keeps empty fields: "42||" gives three, and an empty line gives one empty field, so index 0
// exists in every result. Quotes mean nothing here, which is why the course list goes through
// parseDelimited() instead.
Fields split(const std::string& line, char delimiter = '|') {
    Fields fields;
    std::size_t start = 0;
    for (;;) {
        const auto end = line.find(delimiter, start);
        // On the last field `end` is npos; substr() cuts the oversized length down to the rest of
        // the line.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

std::vector<Fields> recordsOf(const std::string& text) {
    std::vector<Fields> records;
    for (const auto& line : linesOf(text)) records.push_back(split(line));
    return records;
}

// The published CPF rule, written out independently of the tool's own.
bool isValidCpf(const std::string& cpf) {
    if (cpf.size() != 11 || !std::all_of(cpf.begin(), cpf.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Repeated digits satisfy the arithmetic below (11111111111 gives the sums 54 and 65, both
    // with remainder 10 and so digit 1), so they need a test of their own.
    if (std::all_of(cpf.begin(), cpf.end(), [&](char c) { return c == cpf[0]; })) return false;
    // The first round weighs nine digits by 10 down to 2, the second weighs ten, with the first
    // check digit among them, by 11 down to 2. For 529982247 the sum 295 leaves 9, so the digit is
    // 2; then 347 leaves 6, so the digit is 5.
    for (int checked = 9; checked <= 10; ++checked) {
        int sum = 0;
        for (int i = 0; i < checked; ++i) sum += (cpf[i] - '0') * (checked + 1 - i);
        const int remainder = sum % 11;
        if (cpf[checked] - '0' != (remainder < 2 ? 0 : 11 - remainder)) return false;
    }
    return true;
}

// Row 0 is the header and is skipped. The set drops repeats, so its size tells whether the codes
// are unique.
std::set<std::string> emecCodes(const std::string& emecText) {
    std::set<std::string> codes;
    const auto rows = parseDelimited(emecText, ',');
    for (std::size_t r = 1; r < rows.size(); ++r) codes.insert(rows[r][0]);
    return codes;
}

// Latin-1 bytes back to UTF-8, to compare with the UTF-8 output.
std::string latin1ToUtf8(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up would compare as negative and
        // be copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Ç is 0xC7: its top two bits give 0xC3 and its low six bits 0x87.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

const std::vector<std::string> kinds{"aluno", "docente", "curso", "laboratorio", "emec"};

}  // namespace

TEST(SampleCpfRule, ReferenceCheckAndToolAgreeOnKnownNumbers) {
    EXPECT_TRUE(isValidCpf("52998224725"));
    EXPECT_FALSE(isValidCpf("52998224724"));
    EXPECT_FALSE(isValidCpf("11111111111"));
    EXPECT_EQ(cpfWithCheckDigits(529982247), 52998224725u);
    // A remainder of 1 gives the check digit 0, not 10.
    EXPECT_TRUE(isValidCpf("12345678909"));
    EXPECT_EQ(cpfWithCheckDigits(123456789), 12345678909u);
    EXPECT_EQ(cpfWithCheckDigits(0), 0u);
}

TEST_F(SampleTest, EveryGeneratedCpfIsValidAndBelongsToOnePerson) {
    const std::vector<std::pair<std::string, std::string>> cases{{"aluno", "41"}, {"docente", "31"}};
    for (const auto& [kind, type] : cases) {
        SCOPED_TRACE(kind);
        const auto records = recordsOf(generate({kind, "--count", "30000", "--seed", "7"}));
        // Starts empty for each kind, so the same CPF may occur once among the students and once
        // among the teachers.
        std::set<std::string> seen;
        std::size_t people = 0;
        for (const auto& record : records) {
            if (record[0] != type) continue;
            ++people;
            EXPECT_TRUE(isValidCpf(record[3])) << record[3];
            EXPECT_TRUE(seen.insert(record[3]).second) << "repeated CPF " << record[3];
        }
        // Without this count, a file with no record of the type would pass, since the checks in
        // the loop would not run at all.
        EXPECT_EQ(people, 30000u);
    }
}

TEST_F(SampleTest, EveryRecordHasTheFieldCountOfItsType) {
    // The number of fields per record type, the type itself included. The course list has no
    // record types and is checked after the loop.
    const std::map<std::string, std::map<std::string, std::size_t>> expected{
        {"aluno", {{"41", 23}, {"42", 73}}},
        {"docente", {{"31", 38}, {"32", 2}}},
        {"curso", {{"21", 44}}},
        {"laboratorio", {{"11", 20}, {"12", 2}}},
    };
    const std::map<std::string, std::string> headers{
        {"aluno", "40"}, {"docente", "30"}, {"curso", "20"}, {"laboratorio", "10"}};
    for (const auto& [kind, counts] : expected) {
        SCOPED_TRACE(kind);
        const auto text = generate({kind, "--count", "3000", "--ies", "98765"});
        ASSERT_FALSE(text.starts_with("\xEF\xBB\xBF"));
        const auto records = recordsOf(text);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records[0], (Fields{headers.at(kind), "98765"}));
        std::map<std::string, std::size_t> seenTypes;
        for (std::size_t i = 1; i < records.size(); ++i) {
            const auto& type = records[i][0];
            // Stops the test before counts.at(type), which would throw on an unknown type.
            ASSERT_TRUE(counts.contains(type)) << "line " << i << " has type " << type;
            ASSERT_EQ(records[i].size(), counts.at(type)) << "line " << i;
            ++seenTypes[type];
        }
        // The types seen are all in the table, so equal sizes mean that each expected type
        // occurred at least once.
        EXPECT_EQ(seenTypes.size(), counts.size());
    }
    const auto emec = parseDelimited(generate({"emec", "--count", "300"}), ',');
    // 300 courses and the header row.
    ASSERT_EQ(emec.size(), 301u);
    for (const auto& row : emec) EXPECT_EQ(row.size(), 11u) << row[0];
}

TEST_F(SampleTest, SameSeedGivesTheSameBytesAndAnotherSeedOthers) {
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind);
        const auto first = generate({kind, "--count", "500", "--seed", "42"}, "a.txt");
        // The same options in another order: only their values may decide the bytes.
        const auto again = generate({kind, "--seed", "42", "--count", "500"}, "b.txt");
        const auto other = generate({kind, "--count", "500", "--seed", "43"}, "c.txt");
        EXPECT_EQ(first, again);
        EXPECT_NE(first, other);
    }
}

TEST_F(SampleTest, FilesOfOneSeedUseTheCoursesOfItsEmecList) {
    const auto codes = emecCodes(generate({"emec", "--seed", "9"}, "emec.csv"));
    ASSERT_EQ(codes.size(), 60u);  // unique codes
    for (const auto& code : codes) EXPECT_TRUE(code.size() >= 5 && code.size() <= 7) << code;

    // Kind, record type and the index, from 0, of a field holding a course code. Index 7 of record
    // 42 is the course left, filled only for internal transfers, hence the raised "--two-links"
    // share below.
    const std::vector<std::tuple<std::string, std::string, std::size_t>> references{
        {"aluno", "42", 3}, {"aluno", "42", 7}, {"docente", "32", 1}, {"curso", "21", 1}, {"laboratorio", "12", 1}};
    for (const auto& [kind, type, field] : references) {
        SCOPED_TRACE(kind + " field " + std::to_string(field + 1));
        std::set<std::string> used;
        for (const auto& record : recordsOf(generate({kind, "--seed", "9", "--two-links", "20"})))
            if (record[0] == type && !record[field].empty()) used.insert(record[field]);
        EXPECT_FALSE(used.empty());
        // std::includes needs both ranges sorted, which sets are. It lets a file use only part of
        // the list, as a random choice of courses may.
        EXPECT_TRUE(std::includes(codes.begin(), codes.end(), used.begin(), used.end()));
        // The course file has to list every course, so here the two sets must be equal.
        if (kind == "curso") {
            EXPECT_EQ(used, codes);
        }
    }
}

TEST_F(SampleTest, AGivenEmecListIsTheOnlySourceOfCourseCodes) {
    // The stream is a temporary and closes at the end of this statement, so the list is complete
    // before the tool reads it. It holds a byte order mark, blanks around a code, a comma inside
    // quotes and an empty line; none of them may change the codes found.
    std::ofstream(file("lista.csv"), std::ios::binary)
        << "\xEF\xBB\xBF"
           "Código,Grau,Modalidade,Curso,Município,Situação,Vagas Autorizadas,CPC,Ano,Enade,Ano\r\n"
           "  12345 ,Licenciatura,EAD,\"LETRAS - PORTUGUÊS, INGLÊS\",Viçosa,\"Em atividade\",100,,,,\r\n"
           "\r\n"
           "7654321,Bacharelado,\"Educação Presencial\",DIREITO,Lavras,\"Em atividade\",80,4,2023,4,2023\r\n";
    const std::set<std::string> codes{"12345", "7654321"};
    for (const std::string kind : {"aluno", "curso"}) {
        SCOPED_TRACE(kind);
        std::set<std::string> used;
        for (const auto& record : recordsOf(generate({kind, "--emec", file("lista.csv").string()}))) {
            if (record[0] == "42" || record[0] == "21") used.insert(record[record[0] == "42" ? 3 : 1]);
            // The distance course has a pole and no shift.
            if (record[0] == "42" && record[3] == "12345") {
                EXPECT_TRUE(!record[4].empty() && record[5].empty());
            }
        }
        // Equality works both ways: no code from elsewhere, and both codes of the list in use.
        EXPECT_EQ(used, codes);
    }
}

class StudentBlocks : public SampleTest, public ::testing::WithParamInterface<int> {};

TEST_P(StudentBlocks, EachStudentHasOneLinkOrTwoForAnInternalTransfer) {
    const int percent = GetParam();
    const auto records = recordsOf(generate({"aluno", "--count", "20000", "--two-links", std::to_string(percent)}));
    std::set<std::string> registrations;
    std::size_t students = 0, transfers = 0;
    // Walks student by student: two records without a transfer, three with one. A surplus record
    // 42 ends up where the next round demands a 41.
    for (std::size_t i = 1; i < records.size();) {
        ASSERT_EQ(records[i][0], "41") << "line " << i;
        // Keeps records[i + 1] in range when the file ends on a record 41.
        ASSERT_LT(i + 1, records.size());
        const auto& link = records[i + 1];
        ASSERT_EQ(link[0], "42") << "line " << i + 1;
        ++students;
        // Inserted once per student; the second link of a transfer repeats the RA on purpose and
        // is compared further down.
        EXPECT_TRUE(registrations.insert(link[1]).second) << "RA " << link[1] << " used twice";
        EXPECT_EQ(link[1].size(), 7u);
        const bool second = i + 2 < records.size() && records[i + 2][0] == "42";
        if (!second) {
            EXPECT_NE(link[6], "5") << "line " << i + 1 << ": transfer without the new course";
            EXPECT_EQ(link[7], "") << "line " << i + 1;
            i += 2;
            continue;
        }
        ++transfers;
        const auto& next = records[i + 2];
        EXPECT_EQ(link[6], "5") << "line " << i + 1;
        EXPECT_EQ(link[7], "") << "line " << i + 1;
        EXPECT_EQ(next[1], link[1]) << "a transfer keeps its RA";
        EXPECT_EQ(next[7], link[3]) << "the new link names the course left";
        EXPECT_NE(next[3], link[3]);
        EXPECT_NE(next[6], "5");
        i += 3;
    }
    EXPECT_EQ(students, 20000u);
    const double share = 100.0 * static_cast<double>(transfers) / static_cast<double>(students);
    // At 5 percent of 20000 students the standard deviation is about 0.15 points, so 1.0 leaves
    // ample room. At 0 and 100 nothing is left to chance, so the share must be exact.
    EXPECT_NEAR(share, percent, percent == 0 || percent == 100 ? 0.0 : 1.0);
}

INSTANTIATE_TEST_SUITE_P(TransferShares, StudentBlocks, ::testing::Values(0, 5, 100));

TEST_F(SampleTest, StudentLinkFieldsHangTogether) {
    const auto records = recordsOf(generate({"aluno", "--count", "20000", "--year", "2023"}));
    std::size_t entrants = 0, links = 0, withoutInepNumber = 0;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& r = records[i];
        if (r[0] == "41") {
            withoutInepNumber += r[1].empty();
            EXPECT_TRUE(r[1].empty() || r[1].size() == 12) << r[1];
            EXPECT_EQ(r[5].size(), 8u);
            // Dates are written DDMMYYYY, so the year starts at index 4. The age is the plain
            // difference of years, whatever the birthday.
            const int age = 2023 - std::stoi(r[5].substr(4));
            EXPECT_TRUE(age >= 17 && age <= 60) << r[5];
            // Index 11 is the flag, field 12; the range covers fields 13 to 22. The flag must be
            // "0" exactly when all of these are empty.
            EXPECT_EQ(r[11] == "0", std::all_of(r.begin() + 12, r.begin() + 22, [](auto& f) { return f.empty(); }))
                << "line " << i << ": disability kinds without the flag";
            continue;
        }
        ++links;
        SCOPED_TRACE("line " + std::to_string(i));
        // Takes field numbers from 1, so field(5) is r[4]; the checks of record 41 above index
        // from 0.
        const auto field = [&](int number) -> const std::string& { return r[number - 1]; };
        // Equal only when exactly one of the two is filled; both or neither fails.
        EXPECT_EQ(field(5).empty(), !field(6).empty()) << "a pole for distance courses, a shift otherwise";
        EXPECT_EQ(field(9), field(7) == "6" ? "1" : "");
        ASSERT_EQ(field(13).size(), 6u);
        EXPECT_TRUE(field(13).starts_with("01") || field(13).starts_with("02"));
        // "012023" is the first semester of 2023: two digits for the semester, then the year.
        const int entryYear = std::stoi(field(13).substr(2));
        EXPECT_TRUE(entryYear >= 2017 && entryYear <= 2023) << field(13);
        entrants += entryYear == 2023;
        int ways = 0;
        for (int f = 14; f <= 23; ++f) ways += field(f) == "1";
        EXPECT_EQ(ways, 1) << "exactly one way of entry";
        for (int pair = 48; pair <= 54; pair += 2) {
            if (field(pair + 1) == "1") {
                EXPECT_EQ(field(pair), "1") << "grant " << pair + 1 << " without taking part";
            }
        }
        // Graduates have completed all hours of the course; everyone else must stay below the
        // total.
        if (field(7) == "6") {
            EXPECT_EQ(field(57), field(56));
        } else {
            EXPECT_LT(std::stoi(field(57)), std::stoi(field(56)));
        }
    }
    // About 89 percent of the students are not graduates, and 28 percent of those enter this year:
    // 0.89 * 0.28 is 24.9 percent. Transfers move this a little, within the tolerance.
    EXPECT_NEAR(100.0 * static_cast<double>(entrants) / static_cast<double>(links), 25.0, 5.0);
    // 40 percent of those entrants go without a number: 0.40 * 24.9 is about 10 percent of the
    // students.
    EXPECT_NEAR(100.0 * static_cast<double>(withoutInepNumber) / 20000.0, 10.0, 3.0);
}

TEST(SampleCsvQuoting, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"DIREITO", "DIREITO"},
        {"Viçosa", "Viçosa"},
        {"Em atividade", "\"Em atividade\""},
        {"LETRAS - PORTUGUÊS, INGLÊS", "\"LETRAS - PORTUGUÊS, INGLÊS\""},
        {"A,B", "\"A,B\""},
        {"O \"NOVO\" CURSO", "\"O \"\"NOVO\"\" CURSO\""},
        {"X\"Y", "\"X\"\"Y\""},
        {"A\tB", "\"A\tB\""},
    };
    // A blank, comma, quote or tab brings quotes around the field, and inner quotes are doubled;
    // accented letters alone do not.
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(csvField(text), written);
        // The text sits between two other fields, so a quote that ends too early or too late would
        // also upset its neighbours.
        const auto back = parseDelimited(csvLine({"1", text, "2"}) + "\r\n", ',');
        ASSERT_EQ(back.size(), 1u) << written;
        EXPECT_EQ(back[0], (Fields{"1", text, "2"})) << written;
    }
}

TEST_F(SampleTest, EmecListKeepsANameWithACommaThroughWritingAndReading) {
    const auto text = generate({"emec", "--seed", "3"}, "emec.csv");
    const auto commaName = std::string("LETRAS - PORTUGUÊS, INGLÊS E RESPECTIVAS LITERATURAS");
    // Searching with the quotes and both outer commas shows that the name was written as a single
    // field.
    EXPECT_NE(text.find(",\"" + commaName + "\","), std::string::npos);
    EXPECT_TRUE(
        text.starts_with("Código,Grau,Modalidade,Curso,Município,Situação,\"Vagas Autorizadas\","
                         "CPC,Ano,Enade,Ano\r\n"));

    const auto rows = parseDelimited(text, ',');
    const auto courses = readCourseList(file("emec.csv"), 3);
    // `rows` also counts the header, which the course list does not.
    ASSERT_EQ(courses.size(), rows.size() - 1);
    std::size_t areaOfEntry = 0;
    bool commaNameFound = false;
    for (std::size_t i = 0; i < courses.size(); ++i) {
        const auto& row = rows[i + 1];
        const auto& course = courses[i];
        // Compares all eleven columns in their order, so a column read into the wrong member shows
        // up.
        EXPECT_EQ((Fields{course.code, course.degree, course.modality, course.name, course.place, course.situation,
                          course.authorizedSeats, course.cpc, course.cpcYear, course.enade, course.enadeYear}),
                  row);
        commaNameFound |= course.name == commaName;
        areaOfEntry += course.name.find("ABI ") != std::string::npos;
    }
    // Makes sure that the comparison above really met a name with a comma.
    EXPECT_TRUE(commaNameFound);
    EXPECT_GE(areaOfEntry, 2u);
}

TEST_F(SampleTest, Latin1OutputIsTheSameTextInOneBytePerLetter) {
    for (const std::string kind : {"aluno", "laboratorio", "emec"}) {
        SCOPED_TRACE(kind);
        const auto utf8 = generate({kind, "--count", "2000"}, "utf8.txt");
        const auto latin1 = generate({kind, "--count", "2000", "--latin1"}, "latin1.txt");
        // Plain ASCII text is the same in both encodings and would prove nothing.
        EXPECT_NE(utf8.find("Ç"), std::string::npos);
        // Ç and its like take two bytes in UTF-8 and one in Latin-1.
        EXPECT_LT(latin1.size(), utf8.size());
        EXPECT_EQ(latin1ToUtf8(latin1), utf8);
    }
}

TEST_F(SampleTest, ErrorsGiveOneLineAndLeaveNoFileBehind) {
    std::ofstream(file("existing.txt"), std::ios::binary) << "keep me";
    fs::create_directory(file("a-folder"));
    const std::string out = file("out.txt").string();
    const std::string existing = file("existing.txt").string();
    const std::vector<std::vector<std::string>> cases{
        {"aluno", "--count", "abc", out},
        {"aluno", "--count", "-1", out},
        {"aluno", "--count", "9000001", out},
        {"aluno", "--year", out},
        {"aluno", "--two-links", "101", out},
        {"aluno", "--ies", "12A", out},
        {"aluno", "--frobnicate", out},
        {"aluno", "-x", out},
        {"estudante", out},
        {"aluno"},
        {"aluno", out, "extra"},
        {"emec", "--emec", existing, out},
        {"aluno", "--emec", file("missing.csv").string(), existing},
        {"aluno", "--emec", existing, out},  // no course in that list
        {"aluno", file("no-such-folder/out.txt").string()},
        {"aluno", file("a-folder").string()},  // fails only at the rename, after writing
    };
    // Taken once the file and folder above exist; after each case the folder must hold these same
    // entries.
    const std::set<fs::path> before{fs::directory_iterator(folder_), fs::directory_iterator{}};
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        const auto result = run(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.errors.starts_with("quiralto-sample: ")) << result.errors;
        EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        // One case names this file as its output and fails on a missing course list; the old
        // content must survive that.
        EXPECT_EQ(read(existing), "keep me");
        EXPECT_EQ((std::set<fs::path>{fs::directory_iterator(folder_), fs::directory_iterator{}}), before)
            << "an output or temporary file was left behind";
    }
}

TEST_F(SampleTest, HelpIsPrintedAndNothingWritten) {
    const auto result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.output.starts_with("Uso: quiralto-sample"));
    EXPECT_TRUE(result.errors.empty());
}
