/*
 * Checks the path of a migration file from text to grid and back. LoadMigrationTable turns the
 * header record into a title row of column numbers and puts field k into column k, which the
 * upgrade functions and WriteMigrationFile rely on. The upgrades change a loaded grid in place
 * from an older field layout to the newer one, and the write rules set the header type and how
 * many fields each record type gets. The tests build their files with Record, where a value such
 * as "f34" names the field it started in, so a moved field can be recognised.
 */
#include "common/migration_table.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/text_utils.h"
#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using testing::TempFolder;

// A record of `fields` fields: the type, then "f2", "f3", ... unless given.
std::string Record(std::string type, int fields, std::vector<std::pair<int, std::string>> values = {}) {
    // Fields count from 1 and the vector from 0, so field k sits at k - 1. There must be at least
    // one field, and the numbers in values must lie between 1 and fields. Record("41", 4, {{3,
    // "x"}}) gives "41|f2|x|f4".
    std::vector<std::string> f(static_cast<std::size_t>(fields));
    f[0] = std::move(type);
    for (int k = 2; k <= fields; ++k) f[static_cast<std::size_t>(k - 1)] = "f" + std::to_string(k);
    for (auto& [k, v] : values) f[static_cast<std::size_t>(k - 1)] = v;
    return JoinLines(f, "|");
}

// Uses EXPECT_TRUE because the ASSERT macros need a function that returns void; after a failed
// load the test therefore goes on with the grid as it is.
StringGrid Load(const TempFolder& dir, const std::string& text, int* widest = nullptr) {
    StringGrid grid;
    std::string error;
    EXPECT_TRUE(LoadMigrationTable(grid, dir.Write("m.txt", text), widest, &error)) << error;
    return grid;
}

TEST(LoadMigrationTable, HeaderBecomesTheTitleRowAndFieldKIsColumnK) {
    TempFolder dir;
    int widest = 0;
    // The widest record has three fields, and column 0 in front of them makes four columns. The
    // header's own "999" does not reach the grid, and the short record 42 is filled up with an
    // empty cell.
    StringGrid g = Load(dir, "40|999\r\n41|NOME|12345678909\r\n42|RA1\r\n", &widest);
    EXPECT_EQ(widest, 3);
    ASSERT_EQ(g.RowCount(), 3);
    ASSERT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowStrings(0), (std::vector<std::string>{"", "1", "2", "3"}));
    EXPECT_EQ(g.RowStrings(1), (std::vector<std::string>{"", "41", "NOME", "12345678909"}));
    EXPECT_EQ(g.RowStrings(2), (std::vector<std::string>{"", "42", "RA1", ""}));
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_TRUE(g.RowNumbering());
    EXPECT_EQ(g.ColWidth(0), 35);
    EXPECT_EQ(g.Row(), 1);
}

TEST(LoadMigrationTable, FirstRecordRepeatingItsTypeLosesColumnOne) {
    TempFolder dir;
    // The first record decides for the whole table: "42|y|z" loses its type as well, although it
    // does not repeat it.
    StringGrid g = Load(dir, "40|1\n41|41|x\n42|y|z\n");
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowStrings(1), (std::vector<std::string>{"", "41", "x"}));
    EXPECT_EQ(g.RowStrings(2), (std::vector<std::string>{"", "y", "z"}));
}

TEST(LoadMigrationTable, KeepsTheGridsColumnWidths) {
    TempFolder dir;
    StringGrid g(4, 1);
    g.SetColWidth(2, 99);
    // The grid had columns 0 to 3, so column 2 keeps its width while column 4 is new and gets the
    // default.
    ASSERT_TRUE(LoadMigrationTable(g, dir.Write("m.txt", "40|1\n41|a|b|c|d\n")));
    EXPECT_EQ(g.ColWidth(2), 99);
    EXPECT_EQ(g.ColWidth(4), StringGrid::kDefaultColWidth);
}

TEST(LoadMigrationTable, FailureLeavesTheTableAsItWas) {
    TempFolder dir;
    StringGrid g = Load(dir, "40|1\n41|a\n42|b\n");
    std::string error;
    EXPECT_FALSE(LoadMigrationTable(g, dir.File("missing.txt"), nullptr, &error));
    EXPECT_NE(error.find("Não foi possível abrir"), std::string::npos);
    // An empty file counts as a failure like a missing one, and the three rows loaded before stay
    // after both.
    EXPECT_FALSE(LoadMigrationTable(g, dir.Write("empty.txt", ""), nullptr, &error));
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cell(2, 2), "b");
}

TEST(StudentLayoutCheck, SixtyFiveFieldsIsThePreviousLayout) {
    EXPECT_TRUE(IsPreviousStudentLayout(65));
    EXPECT_FALSE(IsPreviousStudentLayout(66));
    TempFolder dir;
    int widest = 0;
    Load(dir, "40|1\n" + Record("42", 66) + "\n", &widest);
    EXPECT_EQ(widest, 66);
}

// Previous-layout records: 41 with 22 fields, 42 with 65 (one with field 28 = "1").
StringGrid OldLayoutTable(TempFolder& dir) {
    // Field 12 decides the value of the new field 15, and the marks in fields 15 and 22 show both
    // ends of the block that moves.
    const std::string r41 = Record("41", 22, {{12, "1"}, {15, "d15"}, {22, "d22"}});
    const std::string r42 = Record("42", 65, {{28, "1"}, {29, "A"}, {30, "B"}, {31, "C"}, {32, "D"}});
    const std::string r42b = Record("42", 65, {{28, "0"}});
    return Load(dir, "40|1\n" + r41 + "\n" + r42 + "\n" + r42b + "\n");
}

TEST(AdjustPreviousLayout, NonFederalMovesReserveFieldsIntoTheNewBlock) {
    TempFolder dir;
    StringGrid g = OldLayoutTable(dir);
    AdjustPreviousLayout(g, false);
    // 73 fields and column 0.
    ASSERT_EQ(g.ColCount(), 74);
    EXPECT_EQ(g.Cell(73, 0), "73");
    // Record 42: fields from 34 on moved six to the left.
    EXPECT_EQ(g.Cell(28, 2), "f34");
    EXPECT_EQ(g.Cell(57, 2), "f63");
    // Fields 58 to 73 in order. The old fields 29, 30, 31 and 32, holding A, B, C and D, end up in
    // 61, 63, 64 and 62, so they do not keep their sequence.
    const std::vector<std::string> expected58to73{"1", "2", "", "A", "D", "B", "C", "0", "0", "0",
                                                  "0", "0", "0", "0", "0", ""};
    for (int k = 58; k <= 73; ++k) EXPECT_EQ(g.Cell(k, 2), expected58to73[static_cast<std::size_t>(k - 58)]) << k;
    // A record 42 without field 28 = "1" loses its old field 64 and keeps the rest, moved.
    EXPECT_EQ(g.Cell(58, 3), "");
    EXPECT_EQ(g.Cell(59, 3), "f65");
    EXPECT_EQ(g.Cell(60, 3), "");
}

TEST(AdjustPreviousLayout, FederalAndTheNewRecord41Field) {
    TempFolder dir;
    StringGrid g = OldLayoutTable(dir);
    AdjustPreviousLayout(g, true);
    // The same record as in the test above, but with the federal flag the letters of the old
    // fields 29 to 32 are not carried over: 59 is "1" and the rest of the block up to 72 is "0".
    EXPECT_EQ(g.Cell(58, 2), "0");
    EXPECT_EQ(g.Cell(59, 2), "1");
    for (int k = 60; k <= 72; ++k) EXPECT_EQ(g.Cell(k, 2), "0") << k;
    EXPECT_EQ(g.Cell(73, 2), "");
    // Record 41: new field 15 ("0" because field 12 is "1"), old 15..22 now 16..23.
    EXPECT_EQ(g.Cell(15, 1), "0");
    EXPECT_EQ(g.Cell(16, 1), "d15");
    EXPECT_EQ(g.Cell(23, 1), "d22");
    EXPECT_EQ(g.Cell(14, 1), "f14");
}

TEST(WriteMigrationFile, StudentRecordsGetTheirLayoutWidths) {
    TempFolder dir;
    StringGrid g = Load(dir, "40|OLD\n41|a|b|c|d|e\n42|x\n\n43|z|w\n");
    // the empty line above was skipped; give the table an empty row like a deletion leaves
    g.AppendRow({"", ""});
    // Type 41 is cut to three fields and type 42 filled up to four, while 43, which has no width
    // here, keeps its type alone. The header is written anew with the code given, so "OLD" is
    // gone, and the empty row becomes an empty line.
    WriteMigrationFile(dir.File("out.txt"), g, StudentWriteRules(3, 4), "1234");
    EXPECT_EQ(dir.Read("out.txt"), "40|1234\r\n41|a|b\r\n42|x||\r\n43\r\n\r\n");
}

TEST(WriteMigrationFile, EachModulesRules) {
    TempFolder dir;
    StringGrid g = Load(dir, "H|1\n31|a|b|c\n32|k|extra\n21|q\n11|l|\n12|c|d|e\n");
    const struct {
        MigrationWriteRules rules;
        const char* expected;
    } cases[] = {
        {TeacherWriteRules(2, 2), "30|9\r\n31|a\r\n32|k\r\n21\r\n11\r\n12\r\n"},
        {CourseWriteRules(3), "20|9\r\n31\r\n32\r\n21|q|\r\n11\r\n12\r\n"},
        {LaboratoryWriteRules(), "10|9\r\n31|a\r\n32|k\r\n21|q\r\n11|l||\r\n12|c\r\n"},
    };
    // One table goes through all three rule sets, so types foreign to a module show what it does
    // with them: teachers and courses reduce them to the type, laboratories keep two fields. Type
    // 11 is filled up to four fields by the laboratory rules.
    for (const auto& c : cases) {
        WriteMigrationFile(dir.File("out.txt"), g, c.rules, "9");
        EXPECT_EQ(dir.Read("out.txt"), c.expected) << c.rules.headerType;
    }
}

TEST(WriteMigrationFile, BytesOfTheCellsAreKept) {
    TempFolder dir;
    // A single-byte file stays in its bytes; a UTF-16 file is written as UTF-8.
    StringGrid latin = Load(dir, "40|1\r\n41|JO\xC3O\r\n");
    WriteMigrationFile(dir.File("latin.txt"), latin, StudentWriteRules(2, 2), "1");
    EXPECT_EQ(dir.Read("latin.txt"), "40|1\r\n41|JO\xC3O\r\n");
    // The length is given because the text contains zero bytes: two for the byte order mark and
    // two for each of nine characters make 20. The literal is split after \xFE since a "4"
    // directly behind it would be read as part of the hex escape.
    const std::string utf16("\xFF\xFE" "4\0" "0\0" "|\0" "1\0" "\n\0" "4\0" "1\0" "|\0" "\xE3\0", 20);
    StringGrid wide = Load(dir, utf16);
    WriteMigrationFile(dir.File("wide.txt"), wide, StudentWriteRules(2, 2), "1");
    EXPECT_EQ(dir.Read("wide.txt"), "40|1\r\n41|ã\r\n");
}

TEST(WriteMigrationFile, AFailedWriteLeavesNoFile) {
    TempFolder dir;
    StringGrid g = Load(dir, "40|1\n41|a\n");
    // One target lies in a folder that does not exist, the other is itself a folder; both must end
    // in a FileError.
    EXPECT_THROW(WriteMigrationFile(dir.File("no/such/folder/out.txt"), g, StudentWriteRules(2, 2), "1"), FileError);
    EXPECT_THROW(WriteMigrationFile(dir.Path(), g, StudentWriteRules(2, 2), "1"), FileError);
}

TEST(UpgradeLegacyTeacherTable, InsertsField15AndFixesFlags) {
    TempFolder dir;
    const std::string t1 = Record("31", 37, {{12, "1"}, {15, "old15"}, {30, "1"}});
    const std::string t2 = Record("31", 37, {{12, "0"}, {30, " 1"}});
    StringGrid g = Load(dir, "30|1\n" + t1 + "\n" + t2 + "\n32|555\n");
    ASSERT_LE(g.ColCount(), kLegacyTeacherMaxColumns);
    // The upgrade changes its grid in place, so the copy for the run with trimming has to be taken
    // first.
    StringGrid trimmed = g;
    UpgradeLegacyTeacherTable(g, false);
    EXPECT_EQ(g.ColCount(), 39);
    EXPECT_EQ(g.Cell(38, 0), "38");
    EXPECT_EQ(g.Cell(15, 1), "0");
    // The new field 15 pushes the later ones up by one. Field 24 then becomes "1" where field 31
    // is "1", and otherwise keeps what moved into it, here "f23" from the old field 23.
    EXPECT_EQ(g.Cell(16, 1), "old15");
    EXPECT_EQ(g.Cell(24, 1), "1");   // old field 30 is the new 31
    EXPECT_EQ(g.Cell(15, 2), "");
    EXPECT_EQ(g.Cell(24, 2), "f23");  // " 1" is not "1" untrimmed
    EXPECT_EQ(g.Cell(2, 3), "555");
    // With true, " 1" is trimmed before the comparison and counts as "1".
    UpgradeLegacyTeacherTable(trimmed, true);
    EXPECT_EQ(trimmed.Cell(24, 2), "1");
}

// A narrow file upgrades like any other: the fields it lacks are empty.
TEST(UpgradeLegacyTeacherTable, NarrowTablesUpgradeLikeAnyOther) {
    const struct {
        const char* name;
        int fields;
    } cases[] = {{"TwelveFields", 12}, {"FourteenFields", 14}, {"FifteenFields", 15}, {"SixteenFields", 16}};
    for (const auto& c : cases) {
        TempFolder dir;
        StringGrid g = Load(dir, "30|1\n" + Record("31", c.fields, {{12, "1"}}) + "\n32|555\n");
        ASSERT_NO_THROW(UpgradeLegacyTeacherTable(g, true)) << c.name;
        EXPECT_EQ(g.Cell(15, 1), "0") << c.name;
        EXPECT_EQ(g.Cell(12, 1), "1") << c.name;
        EXPECT_EQ(g.Cell(16, 1), c.fields >= 15 ? "f15" : "") << c.name;
        EXPECT_EQ(g.Cell(2, 2), "555") << c.name;
        EXPECT_EQ(g.Cell(g.ColCount() - 1, 0), std::to_string(g.ColCount() - 1)) << c.name;
        // Written with 17 fields: the old ones in their new places, empty where the record had none.
        std::string expected = "31";
        for (int k = 2; k <= 17; ++k) {
            // The old number of new field k: 14 stays 14, while 16 was 15. A record of 12 fields
            // therefore ends in "1", two empty fields, "0" and two more empty ones.
            const int old = k < 15 ? k : k - 1;
            expected += "|" + (k == 15 ? "0" : k == 12 ? "1" : old <= c.fields ? "f" + std::to_string(old) : "");
        }
        EXPECT_EQ(RecordLine(g, 1, 17), expected) << c.name;
    }
}

TEST(FillLaboratoryCodes, EmptyField3OfLaboratoriesOnly) {
    TempFolder dir;
    StringGrid g = Load(dir, "10|1\n11|LAB||x\n12|55\n11|LAB2|7|y\n");
    // Row 2 has an empty field 3 too, but its type is 12, so it is left alone; the "7" already
    // present in row 3 is not overwritten.
    FillLaboratoryCodes(g);
    EXPECT_EQ(g.Cell(3, 1), "0");
    EXPECT_EQ(g.Cell(3, 2), "");
    EXPECT_EQ(g.Cell(3, 3), "7");
}

TEST(RecordCountCaption, CountsDataRowsAndStudents) {
    TempFolder dir;
    StringGrid g = Load(dir, "40|1\n41|a\n42|b\n42|c\n41|d\n42|e\n");
    // The title row is not counted, which leaves five records, two of them of type 41.
    EXPECT_EQ(RecordCountCaption(g, "41", "Alunos"), "Nr Registros: 5    -    Nr Alunos: 2");
}

TEST(ForeignRecordType, TheFirstRecordOfAnotherModulesFiles) {
    const struct {
        const char* what;
        const char* text;
        const char* header;
        const char* foreign;
    } cases[] = {
        {"a course file", "20|1\n21|a\n21|b\n", "20", ""},
        {"a student file opened as courses", "40|1\n41|a\n42|b\n", "20", "40"},
        {"a course file whose header went missing, with a student record inside", "21|a\n21|b\n42|c\n", "20", "42"},
        {"a laboratory's links are its own", "10|1\n11|a\n12|b\n", "10", ""},
        {"types of no module do not count", "20|1\n \n99|x\n2|y\n", "20", ""},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        // The rows come straight from the reader, where the header is still a record; that is why
        // a student file gives "40" and not "41". Records of the module's own types are passed
        // over until a foreign one turns up, as with the 42 behind two 21s, and an empty result
        // means there is none.
        EXPECT_EQ(ForeignRecordType(ReadMigrationFile(dir.Write("m.txt", c.text)).rows, c.header), c.foreign) << c.what;
    }
}

}  // namespace
}  // namespace quiralto
