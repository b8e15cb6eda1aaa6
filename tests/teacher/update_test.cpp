// The "Atualização" lists and the "Dados" corrections.
#include <gtest/gtest.h>

#include "common/migration_table.h"
#include "teacher/activity_update.h"
#include "teacher/staff_corrections.h"
#include "teacher/teacher_records.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// The fields 24, 25, 31, 35, 36 and 38 of a teacher row.
std::vector<std::string> Flags(const StringGrid& table, int row) {
    // The expected vectors in the cases follow this order. Comparing all six at once also catches
    // a flag that changed without being meant to.
    std::vector<std::string> out;
    for (int f : {24, 25, 31, 35, 36, 38}) out.push_back(table.CellText(f, row));
    return out;
}

// Research on ANA turns field 35 from "0" to "1" and leaves her grant in field 38 at "1"; BIA,
// whose field 38 was empty, gets "0" there. A grant sets both 35 and 38 to "1", and extension
// touches field 36 alone. CAIO has field 25 at "0", so none of his flags change and his line gets
// no " - Ok". Tabs, apostrophes, no-break spaces, dots and dashes around a CPF do not hinder the
// match, and the line keeps them. Part of a CPF is enough too: "1111" finds ANA.
TEST(UpdateActivity, SetsTheFlagOfTeachersInExerciseWithItsSideRules) {
    const std::vector<std::string> teachers = {
        Record("31", {{3, "ANA"}, {4, "11111111111"}, {25, "1"}, {35, "0"}, {36, "0"}, {38, "1"}}),
        Record("32", {{2, "100"}}),
        Record("31", {{3, "BIA"}, {4, "22222222222"}, {25, "1"}}),
        Record("31", {{3, "CAIO"}, {4, "33333333333"}, {25, "0"}}),  // not in exercise on 31/12
    };
    const struct {
        const char* what;
        Activity activity;
        std::vector<std::string> list;
        std::vector<std::string> listAfter;
        std::vector<std::string> ana, bia, caio;  // fields 24, 25, 31, 35, 36, 38
    } cases[] = {
        {"research keeps a grant and sets none", Activity::Research,
         {"11111111111", "22222222222", "33333333333"}, {"11111111111 - Ok", "22222222222 - Ok", "33333333333"},
         {"", "1", "", "1", "0", "1"}, {"", "1", "", "1", "", "0"}, {"", "0", "", "", "", ""}},
        {"a grant implies research", Activity::Grant, {"\t'22222222222\xC2\xA0"}, {"\t'22222222222\xC2\xA0 - Ok"},
         {"", "1", "", "0", "0", "1"}, {"", "1", "", "1", "", "1"}, {"", "0", "", "", "", ""}},
        {"extension; the memo's prompt and a name are no CPF", Activity::Extension,
         {"Inserir lista de CPF dos docentes", "ANA", "1111"}, {"Inserir lista de CPF dos docentes", "ANA", "1111 - Ok"},
         {"", "1", "", "0", "1", "1"}, {"", "1", "", "", "", ""}, {"", "0", "", "", "", ""}},
        {"CPFs copied with dots and a dash", Activity::Research, {"111.111.111-11", " 222.222.222-22\t"},
         {"111.111.111-11 - Ok", " 222.222.222-22\t - Ok"}, {"", "1", "", "1", "0", "1"}, {"", "1", "", "1", "", "0"},
         {"", "0", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        // A new table for each case, since the flags set by one run would change what the next one
        // expects.
        StringGrid table = Table(teachers);
        const ActivityOutcome out = UpdateActivity(table, c.list, c.activity);
        EXPECT_EQ(out.list, c.listAfter) << c.what;
        EXPECT_EQ(Flags(table, 1), c.ana) << c.what;
        EXPECT_EQ(Flags(table, 3), c.bia) << c.what;
        EXPECT_EQ(Flags(table, 4), c.caio) << c.what;
    }
    // The outcome also tells where the search stopped. CAIO is found in row 4 even though his
    // flags stay as they are, so lastFound means found, not updated.
    StringGrid table = Table(teachers);
    ActivityOutcome out = UpdateActivity(table, {"33333333333"}, Activity::Research);
    EXPECT_EQ(out.lastFound, 4);
    EXPECT_EQ(out.searchPos, 4);
    // Neither line leads to a teacher: lastFound falls back to 0, which is the title row and so
    // never a teacher.
    out = UpdateActivity(table, {"99999999999", "not a CPF"}, Activity::Research);
    EXPECT_EQ(out.lastFound, 0);
    EXPECT_EQ(out.searchPos, 4);  // not found: the last row
    EXPECT_EQ(out.searchHits, 0);
}

// Rows before the run: 1 ANA MARIA, 2 her link to 100, 3 JOAO, 4 ANA PAULA, 5 her link to " 500 ".
// The name "ana" fits rows 1 and 4 and the last one wins; her link counts as course 500 despite
// the spaces, so no row is added, but field 31 is still set. By CPF, ANA MARIA gets the new link
// in row 2, which pushes 100 down to row 3; the same CPF given again finds that link and adds
// nothing. A line that finds nobody stays as typed in the list and goes upper-cased, between
// carriage returns, into notFound.
TEST(LinkCourse, AddsOneLinkRightBelowTheLastMatchingTeacher) {
    const std::vector<std::string> teachers = {
        Record("31", {{3, "ANA MARIA"}, {4, "11111111111"}}), Record("32", {{2, "100"}}),
        Record("31", {{3, "JOAO"}, {4, "22222222222"}}),
        Record("31", {{3, "ANA PAULA"}, {4, "33333333333"}}), Record("32", {{2, " 500 "}}),
    };
    const struct {
        const char* what;
        std::vector<std::string> list;
        bool byName;
        std::vector<std::string> listAfter;
        std::string notFound;
        std::vector<std::string> types;   // column 1 of every row after the run
        std::vector<std::string> course;  // column 2
        std::vector<int> marked;          // rows (after the run) with field 31 "1"
    } cases[] = {
        {"a partial name takes the last teacher; a course it has adds nothing", {"ana"}, true, {"ANA  - OK"}, "",
         {"31", "32", "31", "31", "32"}, {"", "100", "", "", " 500 "}, {4}},
        {"a second course goes above the earlier links, once", {"11111111111", " 11111111111 "}, false,
         {"11111111111  - OK", "11111111111  - OK"}, "", {"31", "32", "32", "31", "31", "32"},
         {"", "500", "100", "", "", " 500 "}, {1}},
        {"names lose their accents; not found are listed; a twelve-character CPF is not found",
         {"joão", "", "x22222222222"}, true, {"JOAO  - OK", "", "x22222222222"}, "\rX22222222222\r",
         {"31", "32", "31", "32", "31", "32"}, {"", "100", "", "500", "", " 500 "}, {3}},
        {"a CPF copied with dots and a dash", {"111.111.111-11"}, false, {"11111111111  - OK"}, "",
         {"31", "32", "32", "31", "31", "32"}, {"", "500", "100", "", "", " 500 "}, {1}},
    };
    for (const auto& c : cases) {
        StringGrid table = Table(teachers);
        // The list is searched by name or by CPF depending on the last argument; "500" is the
        // course to link.
        const CourseLinkOutcome out = LinkCourse(table, c.list, "500", c.byName);
        EXPECT_EQ(out.list, c.listAfter) << c.what;
        EXPECT_EQ(out.notFound, c.notFound) << c.what;
        std::vector<std::string> types, course;
        std::vector<int> marked;
        // Starts below the title row. Types and courses are read together, so a link put under the
        // wrong teacher shows as a shift in both vectors.
        for (int r = 1; r < table.RowCount(); ++r) {
            types.push_back(table.CellText(1, r));
            course.push_back(table.CellText(2, r));
            if (table.CellIs(31, r, "1")) marked.push_back(r);
        }
        EXPECT_EQ(types, c.types) << c.what;
        EXPECT_EQ(course, c.course) << c.what;
        EXPECT_EQ(marked, c.marked) << c.what;
    }
}

// Codes "0", "6" and an empty field count as undeclared and may be replaced, but only by a race
// the staff data names: PARDA gives "3", BRANCA "1" and INDÍGENA "5". Anything else found there
// leaves the field as it was, even when that is "0".
TEST(StaffCorrections, RaceWrittenOnlyWhereTheExportStatesOne) {
    const struct {
        const char* what;
        const char* raceTitle;  // title of the staff data's column 18
        const char* staffRace;  // the person's race there; nullptr: the person is not in the staff data
        const char* before;
        const char* after;
    } cases[] = {
        {"a stated race replaces \"6\"", "LT_RACA", "PARDA", "6", "3"},
        {"a stated race replaces \"0\"", "LT_RACA", "BRANCA", "0", "1"},
        {"accents and case aside", "lt_raça", " Indígena ", "", "5"},
        {"\"NÃO INFORMADO\" states nothing", "LT_RACA", "NÃO INFORMADO", "6", "6"},
        {"an empty cell states nothing", "LT_RACA", "", "6", "6"},
        {"a text that is no race states nothing", "LT_RACA", "LILAS", "0", "0"},
        {"a person not in the staff data keeps the code", "LT_RACA", nullptr, "6", "6"},
        {"no race column: nothing changes", "RACA", "PARDA", "0", "0"},
    };
    for (const auto& c : cases) {
        StringGrid table = Table({Record("31", {{2, "A"}, {4, "11111111111"}, {7, c.before}}),
                                  Record("31", {{2, "B"}, {4, "22222222222"}, {7, "2"}})});
        // Nineteen columns and only the title row. The CPF is in column 2 and the race in column
        // 18, each under its title; the title "RACA" is not taken for the race column.
        StringGrid staff(19, 1, 0, 1);
        staff.SetCell(2, 0, "CPF");
        staff.SetCell(18, 0, c.raceTitle);
        // The CPF is written with dots and a dash while the teacher's has digits only, so the
        // match has to ignore them. For a person who is not there the row belongs to another CPF
        // and says PARDA, which must not reach teacher A.
        staff.AppendRow({"", "", c.staffRace ? "111.111.111-11" : "99999999999", "", "", "", "", "", "", "", "", "", "",
                         "", "", "", "", "", c.staffRace ? c.staffRace : "PARDA"});
        staff.AppendRow({"", "", "22222222222", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "PRETA"});
        const RaceFill fill = FillRaceFromStaff(table, staff);
        EXPECT_EQ(table.CellText(7, 1), c.after) << c.what;
        EXPECT_EQ(table.CellText(7, 2), "2") << c.what;  // a declared race is never looked up
        // Only A counts, whether or not a race was found for that teacher; B's "2" is declared.
        EXPECT_EQ(fill.undeclared, 1) << c.what;
        // The string_view makes this a comparison of characters; two plain pointers would be
        // compared by address.
        EXPECT_EQ(fill.raceColumn, std::string_view(c.raceTitle) != "RACA") << c.what;
        // A changed teacher gives one line with field 2, the CPF and both codes, such as "A;
        // 11111111111;  6 -> 3". An unchanged code gives no line at all.
        const std::vector<std::string> changed =
            std::string_view(c.before) == c.after
                ? std::vector<std::string>{}
                : std::vector<std::string>{"A;  11111111111;  " + std::string(c.before) + " -> " + c.after};
        EXPECT_EQ(fill.changed, changed) << c.what;
    }
}

// Rows: 1 A, 2 A's link, 3 B, 4 C, 5 D. The spaced values tell the rules apart: " 1" counts as a
// yes for teaching and for disability, while " 5" does not count as a degree.
TEST(StaffCorrections, ExerciseDisabilityAndDegrees) {
    StringGrid table = Table({
        Record("31", {{2, "A"}, {4, "11111111111"}, {7, "6"}, {12, "1"}, {15, "1"}, {23, "5"}, {31, " 1"}}),
        Record("32", {{2, "100"}}),
        Record("31", {{2, "B"}, {4, "22222222222"}, {7, "1"}, {23, " 5"}, {33, "1"}}),
        Record("31", {{2, "C"}, {4, "33333333333"}, {7, ""}, {12, " 1 "}, {23, "6"}, {36, "1"}, {24, "2"}}),
        Record("31", {{2, "D"}, {4, "44444444444"}, {7, "x"}, {24, "1"}}),
    });
    // A has "6", C nothing and D an "x", which is no race code; B's "1" is declared and stays out.
    EXPECT_EQ(UndeclaredRaceLines(table),
              (std::vector<std::string>{"A;  11111111111", "C;  33333333333", "D;  44444444444"}));
    EXPECT_EQ(MarkInExercise(table), 2);  // A (field 31) and C (field 36); B teaches graduates only
    EXPECT_EQ(table.CellText(24, 1), "1");
    EXPECT_EQ(table.CellText(24, 3), "");
    // C's "2" is overwritten by the activity in field 36.
    EXPECT_EQ(table.CellText(24, 4), "1");
    // A and C have field 12 at "1", once with spaces around it; both get "0" in field 15, whatever
    // was there.
    EXPECT_EQ(FillMonocularField(table), 2);
    EXPECT_EQ(table.CellText(15, 1), "0");  // "1" overwritten
    EXPECT_EQ(table.CellText(15, 4), "0");
    const DegreeCounts degrees = CountDegrees(table);
    EXPECT_EQ(degrees.masters, 1);  // " 5" is no "5"
    EXPECT_EQ(degrees.doctors, 1);
}

// The result rows are matched to the staff data by CPF and gain three columns: department,
// admission, and either the leave with its dates or the dismissal date. ANA's leave turns from
// "2024-03-01" into "01/03/24". DAVI is not in the staff data, so his row gets three empty cells.
TEST(StaffCorrections, DepartmentsAddedToTheFilterResults) {
    StringGrid staff(18, 1, 0, 1);
    staff.SetRowCells(0, std::vector<std::string>{"MATRICULA", "NOME COMPLETO", "CPF", "", "", "", "", "", "",
                                                  "SIGLA", "ADMISSAO", "RESCISAO", "TIPO_AFASTAMENTO", "", "INI",
                                                  "FIM"});
    staff.AppendRow({"1", "ANA", "11111111111", "", "", "", "", "", "", "DA", "01/01/2010", "", "LICENCA", "",
                     "2024-03-01", "2024-09-30"});
    staff.AppendRow({"2", "BIA", "22222222222", "", "", "", "", "", "", "DB", "01/01/2010", "05/05/2024"});
    // CAIO's leave ends on "bad-date". The first call does not stumble over it, because no result
    // row has his CPF.
    staff.AppendRow({"3", "CAIO", "33333333333", "", "", "", "", "", "", "DC", "01/01/2010", "", "LIC", "",
                     "01/03/2024", "bad-date"});
    StringGrid result(3, 1, 0, 1);
    result.AppendRow({"1", "ANA", "11111111111"});
    result.AppendRow({"2", "BIA", "22222222222"});
    result.AppendRow({"3", "DAVI", "99999999999"});
    EXPECT_EQ(AddStaffData(result, staff, 2025), 1);
    EXPECT_EQ(result.RowStrings(0)[3], "Dept");
    EXPECT_EQ(result.RowStrings(1), (std::vector<std::string>{"1", "ANA", "11111111111", "DA", "01/01/2010",
                                                              "LICENCA - 01/03/24 - 30/09/24"}));
    EXPECT_EQ(result.RowStrings(2), (std::vector<std::string>{"2", "BIA", "22222222222", "DB", "01/01/2010",
                                                              "05/05/2024"}));
    EXPECT_EQ(result.RowStrings(3), (std::vector<std::string>{"3", "DAVI", "99999999999", "", "", ""}));

    // With CAIO among the results his staff row is used, and the call now throws.
    result.AppendRow({"4", "CAIO", "33333333333"});
    result.SetCell(3, 1, "kept");
    EXPECT_THROW(AddStaffData(result, staff, 2025), StaffDataError);
}

}  // namespace
}  // namespace quiralto::teacher::testing
