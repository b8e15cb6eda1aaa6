// The record detail view: block finding, decoding, the student label,
// colours, hints and the editing of the main grid.
#include <ostream>

#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Test names and failure messages show a case by its name.
template <typename Case>
    requires requires(const Case& c) { c.name; }
// GoogleTest finds this overload through the namespace of the case types. The constraint limits it
// to types with a name member, so BlockCase, which has none, needs an overload of its own.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Colours are written with the red byte highest, so pure red is 0xFF0000.
constexpr unsigned kLightYellow = 0xFFFF80;
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kOrange = 0xFF8C00;

// The constructor fills the e-MEC list in which course codes are looked up, so the tests built on
// this fixture start from the same three courses. The expected texts further down depend on these
// rows.
class DetailViewTest : public StudentFixture {
protected:
    DetailViewTest() {
        StringGrid& courses = form.courses.SGCursosEMEC;
        courses.SetRowCount(4);
        // The decoded course text joins the fourth and fifth values: code 1001 becomes "DIREITO -
        // Campus Centro".
        courses.SetRowCells(1, std::vector<std::string>{"1001", "Bacharelado", "Presencial", "DIREITO", "Campus Centro"});
        // The blanks around the code must not stop a lookup of 2002. The blank place is replaced
        // by the third value, which gives "LETRAS - A distância".
        courses.SetRowCells(2, std::vector<std::string>{" 2002 ", "Licenciatura", "A distância", "LETRAS", " "});
        // The accented name is held as UTF-8, and a label case combines it with a student name in
        // Latin-1.
        courses.SetRowCells(3, std::vector<std::string>{"3003", "Tecnológico", "Presencial", "ANÁLISE", "Cerro Largo"});
    }

    // These are references into the form, so a change made through the form, such as loading a
    // table, is visible here at once.
    DetailView& detail = form.detail;
    StringGrid& table = form.sgAlunoAtual;

    // One student block after the header; the given fields of its records 41 and 42.
    void LoadStudent(std::initializer_list<std::pair<int, std::string>> fields41,
                     std::initializer_list<std::pair<int, std::string>> fields42) {
        // Record 41 lands in table row 1 and record 42 in row 2, and the tests rely on these
        // numbers. Table cells are addressed by column first, and the column is the field number.
        LoadTable("40|1234\r\n" + Record("41", fields41) + "\r\n" + Record("42", fields42) + "\r\n");
    }
};

// ---------------------------------------------------------------- block finding

// Rows: 1 41 ANA, 2 42, 3 41 BIA, 4 42 (transfer), 5 42, 6 42 (a third one), 7 a header-like row.
std::string Blocks() {
    // Field 2 differs in each record 42, so a test can tell which of them is on display. Row 4
    // carries situation 5, the internal transfer, and BIA's block therefore has two records 42, in
    // rows 4 and 5.
    return "40|1234\r\n" + Record("41", {{3, "ANA"}}) + "\r\n" + Record("42", {{2, "RA1"}}) + "\r\n" +
           Record("41", {{3, "BIA"}}) + "\r\n" + Record("42", {{2, "RA2"}, {7, "5"}}) + "\r\n" +
           Record("42", {{2, "RA3"}, {7, "2"}}) + "\r\n" + Record("42", {{2, "RA4"}}) + "\r\n" + "40|1234\r\n";
}

// The expected rows are table rows: studentRow is the row shown in the first detail grid and
// courseRow the one shown in the second.
struct BlockCase {
    int row;
    int studentRow;
    int courseRow;
    std::string shownName;  // field 3 of the row shown in sgParte1
};

// Without a name member the template above does not apply, so the selected row identifies the case
// in a failure message.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << "row " << c.row; }

class BlockTest : public DetailViewTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, TheSelectedRowFindsItsStudentBlock) {
    const BlockCase& c = GetParam();
    LoadTable(Blocks());
    // The arguments are column, then row. Column 1 is harmless here because only the row decides
    // which block is shown.
    detail.sgAlunoAtualSelectCell(1, c.row);
    EXPECT_EQ(form.lookup.CurrentStudentRow, c.studentRow);
    EXPECT_EQ(detail.CurrentCourseRow, c.courseRow);
    EXPECT_EQ(detail.sgParte1.Cell(2, 3), c.shownName);
    // Field 2 is unique to each record 42 (RA1 to RA4), so equal values prove that the second grid
    // shows the record at courseRow and not a neighbour.
    EXPECT_EQ(detail.SgParte2.Cell(2, 2), table.Cell(2, c.courseRow));
    EXPECT_TRUE(detail.DetailReady);
}

// Row 5 gives student row 3 and course row 5, while selecting row 3 itself gives the first record
// 42, row 4. For row 6 the student row is 4, a record 42 without a field 3, hence the empty name.
INSTANTIATE_TEST_SUITE_P(Rows, BlockTest,
                         ::testing::Values(BlockCase{1, 1, 2, "ANA"}, BlockCase{2, 1, 2, "ANA"},
                                           BlockCase{3, 3, 4, "BIA"}, BlockCase{4, 3, 4, "BIA"},
                                           BlockCase{5, 3, 5, "BIA"},
                                           // A third record 42 shows the record 42 two rows above it.
                                           BlockCase{6, 4, 6, ""}));

TEST_F(DetailViewTest, ARowOfAnotherTypeShowsNothingNew) {
    LoadTable(Blocks());
    detail.sgAlunoAtualSelectCell(1, 3);
    // Row 7 begins with 40, so it is neither a student nor a course record. BIA's block from the
    // selection before must stay on display, and the student row must stay 3.
    detail.sgAlunoAtualSelectCell(1, 7);
    EXPECT_EQ(detail.sgParte1.Cell(2, 3), "BIA");
    EXPECT_EQ(form.lookup.CurrentStudentRow, 3);
}

TEST_F(DetailViewTest, ATableThatDoesNotStartWithAStudentBlockShowsNoDetail) {
    LoadTable("40|1234\r\n" + Record("42", {{2, "RA1"}}) + "\r\n" + Record("41", {{3, "ANA"}}) + "\r\n" +
              Record("42", {{2, "RA2"}}) + "\r\n");
    // Rows 2 and 3 would form a block by themselves, but row 1 is a record 42, and that alone
    // keeps each of the three selections from showing anything. The student row stays at 0,
    // meaning none.
    for (int row = 1; row <= 3; ++row) detail.sgAlunoAtualSelectCell(1, row);
    EXPECT_EQ(detail.sgParte1.Cell(2, 3), "");
    EXPECT_EQ(form.LbAluno.Get(), "");
    EXPECT_EQ(form.lookup.CurrentStudentRow, 0);
}

TEST_F(DetailViewTest, NothingIsShownBeforeAFileIsLoadedOrWhileTheTableIsAdjusted) {
    LoadTable(Blocks());
    form.TableAdjusting = true;
    detail.sgAlunoAtualSelectCell(1, 1);
    EXPECT_EQ(detail.sgParte1.Cell(2, 3), "");
    // The flag is reset before the file name is cleared, so that the empty name is the only thing
    // left to stop the second selection.
    form.TableAdjusting = false;
    form.CurrentFileName.clear();
    detail.sgAlunoAtualSelectCell(1, 1);
    EXPECT_EQ(detail.sgParte1.Cell(2, 3), "");
}

TEST_F(DetailViewTest, ASelectionGivesTheTableTheWidthOfRecord42) {
    // Field 80 widens the table to 81 columns, because column 0 holds the row numbers. Record 42
    // has 73 fields, so the selection cuts the table back to 73 + 1 = 74 columns.
    LoadTable("40|1234\r\n" + Record("41", {{3, "ANA"}}) + "\r\n" + Record("42", {{80, "x"}}) + "\r\n");
    ASSERT_EQ(table.ColCount(), 81);
    detail.sgAlunoAtualSelectCell(1, 1);
    EXPECT_EQ(table.ColCount(), 74);
}

TEST_F(DetailViewTest, TheFieldUnderTheCursorIsTheDetailGridsCurrentRow) {
    LoadTable(Blocks());
    // The table column is the field number, and a detail grid has one row per field. Column 7 of a
    // record 41 thus leads to row 7 of the first grid, and column 30 of a record 42 to row 30 of
    // the second.
    detail.sgAlunoAtualSelectCell(7, 1);
    EXPECT_EQ(detail.sgParte1.Row(), 7);
    detail.sgAlunoAtualSelectCell(30, 2);
    EXPECT_EQ(detail.SgParte2.Row(), 30);
    // Record 41 has no field 50: its grid stays where it was, and no error is reported.
    detail.sgAlunoAtualSelectCell(50, 1);
    EXPECT_EQ(detail.sgParte1.Row(), 7);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DetailViewTest, PickingAFieldInADetailGridMovesTheMainGridThere) {
    LoadTable(Blocks());
    // With no detail on display there is no record to go to, so the main grid must keep its
    // position at row 1, column 1.
    detail.sgParte1SelectCell(5);  // nothing shown yet
    EXPECT_EQ(table.Row(), 1);
    EXPECT_EQ(table.Col(), 1);

    // Selecting row 5 makes it the course row and row 3 the student row. Picks in the second grid
    // then go to row 5, and picks in the first grid to row 3.
    detail.sgAlunoAtualSelectCell(1, 5);
    detail.SgParte2SelectCell(13);
    EXPECT_EQ(table.Row(), 5);
    EXPECT_EQ(table.Col(), 13);
    EXPECT_EQ(detail.SgParte2.Row(), 13);
    // The record 41 of a transferred student: the selection then shows the block's first record 42.
    detail.sgParte1SelectCell(4);
    EXPECT_EQ(table.Row(), 3);
    EXPECT_EQ(table.Col(), 4);
    EXPECT_EQ(detail.CurrentCourseRow, 4);
}

// ---------------------------------------------------------------- decoding

struct DecodeCase {
    // The name becomes the suffix of the test name, so it must be unique within the suite and made
    // of letters and digits without blanks.
    const char* name;
    int record;  // 41 or 42
    int field;
    std::string raw;
    std::string shown;
};

class DecodeTest : public DetailViewTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTest, TheDetailShowsTheDecodedValueAndTheTableKeepsTheRaw) {
    const DecodeCase& c = GetParam();
    // The field goes only into the record it belongs to. The same number means different things in
    // the two records: field 4 is the CPF in 41 and the course in 42.
    if (c.record == 41) LoadStudent({{c.field, c.raw}}, {});
    else LoadStudent({}, {{c.field, c.raw}});
    // Selecting the student row fills both detail grids, so fields of record 42 can be checked
    // from here as well.
    detail.sgAlunoAtualSelectCell(1, 1);
    const StringGrid& grid = c.record == 41 ? detail.sgParte1 : detail.SgParte2;
    EXPECT_EQ(grid.Cell(2, c.field), c.shown);
    // Decoding must stay in the detail grid. If it wrote back, the table would hold display text
    // in place of the file's values.
    EXPECT_EQ(table.Cell(c.field, c.record == 41 ? 1 : 2), c.raw);
}

// Race is read as a number, so "05" is 5, and both "" and "x" fall back to 0. Shift is matched as
// text, so "3 " is unknown. The short CPF shows the separators going in from right to left:
// "123-", "123-.", "123.-.". An unlisted code gives a message in field 4 but an empty text in
// field 8.
INSTANTIATE_TEST_SUITE_P(
    Fields, DecodeTest,
    ::testing::Values(DecodeCase{"RaceEmpty", 41, 7, "", "0-Aluno não quis declarar"},
                      DecodeCase{"RaceWhite", 41, 7, "1", "1-Branca"},
                      DecodeCase{"RaceLeadingZero", 41, 7, "05", "5-Indígena"},
                      DecodeCase{"RaceNoInformation", 41, 7, "6", "6-Não dispõe da informação"},
                      DecodeCase{"RaceUnknown", 41, 7, "9", "DESCONHECIDO"},
                      DecodeCase{"RaceText", 41, 7, "x", "0-Aluno não quis declarar"},
                      DecodeCase{"Nationality", 41, 8, "2", "2-Br. por naturalização"},
                      DecodeCase{"NationalityEmpty", 41, 8, "", "DESCONHECIDO"},
                      DecodeCase{"SchoolPublic", 41, 23, "1", "1-Pública"},
                      DecodeCase{"SchoolNoInformation", 41, 23, "2", "2-Não dispões de informação"},
                      DecodeCase{"Cpf", 41, 4, "12345678901", "123.456.789-01"},
                      DecodeCase{"CpfShort", 41, 4, "123", "123.-."},
                      DecodeCase{"BirthDate", 41, 6, "31122000", "31/12/2000"},
                      DecodeCase{"Shift", 42, 6, "3", "3-Noturno"},
                      DecodeCase{"ShiftTrailingBlank", 42, 6, "3 ", "DESCONHECIDO"},
                      DecodeCase{"Situation", 42, 7, "5", "5-Transferência Interna"},
                      DecodeCase{"SituationDeceased", 42, 7, "7", "7-Falecido"},
                      DecodeCase{"SituationEmpty", 42, 7, "", "DESCONHECIDO"},
                      DecodeCase{"EntryDate", 42, 13, "022024", "02/2024"},
                      DecodeCase{"Course", 42, 4, "1001", "DIREITO - Campus Centro"},
                      DecodeCase{"CourseWithoutPlace", 42, 4, "2002", "LETRAS - A distância"},
                      DecodeCase{"CourseNotInTheList", 42, 4, "999", "NÃO LOCALIZADO"},
                      DecodeCase{"CourseEmpty", 42, 4, "", "NÃO LOCALIZADO"},
                      DecodeCase{"Field8Course", 42, 8, "1001", "DIREITO - Campus Centro"},
                      DecodeCase{"Field8NotInTheList", 42, 8, "999", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the student label and the CPF box

struct LabelCase {
    const char* name;
    std::string course;
    std::string shift;
    std::string caption;
    // Cases give their own student only when the encoding of the name matters.
    std::string student = "ANA SILVA";  // field 3, as the file holds it
};

class LabelTest : public DetailViewTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, TheLabelNamesTheStudentCourseAndShift) {
    const LabelCase& c = GetParam();
    LoadStudent({{3, c.student}, {4, "12345678901"}}, {{4, c.course}, {6, c.shift}});
    // The selection is on the record 42, yet the name and the CPF must come from the record 41
    // above it.
    detail.sgAlunoAtualSelectCell(1, 2);
    EXPECT_EQ(form.LbAluno.Get(), c.caption);
    // The search box receives the raw digits, not the dotted form shown in the detail grid.
    EXPECT_EQ(form.search.EditCpf.Get(), "12345678901");
}

// An unknown shift drops the last part together with its dash. An unlisted course keeps its code
// but has no name, which leaves two blanks after "(999)". In "JO\xC3O" the byte C3 is followed by
// a plain O, which is not valid UTF-8, so the name can only be read as Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Courses, LabelTest,
    ::testing::Values(
        LabelCase{"Known", "1001", "3", "Aluno(a): ANA SILVA - (1001) DIREITO - Campus Centro - Noturno"},
        LabelCase{"UnknownShift", "1001", "8", "Aluno(a): ANA SILVA - (1001) DIREITO - Campus Centro"},
        LabelCase{"CourseNotInTheList", "999", "1", "Aluno(a): ANA SILVA - (999)  - Matutino"},
        // A Latin-1 file and a UTF-8 e-MEC list: each piece is read in its own encoding.
        LabelCase{"Latin1NameUtf8Course", "3003", "3", "Aluno(a): JOÃO - (3003) ANÁLISE - Cerro Largo - Noturno",
                  "JO\xC3O"},
        LabelCase{"Utf8NameAndCourse", "3003", "1", "Aluno(a): JOÃO - (3003) ANÁLISE - Cerro Largo - Matutino",
                  "JOÃO"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hints and colours

TEST_F(DetailViewTest, HintsShowTheFullTextOfNamesAndValues) {
    LoadStudent({{3, "ANA"}}, {});
    detail.sgAlunoAtualSelectCell(1, 1);
    // Column 1 holds the field names and column 2 the values. Column 0 and empty values have no
    // hint.
    EXPECT_EQ(detail.sgParte1GetCellHint(1, 3), "Nome");
    EXPECT_EQ(detail.sgParte1GetCellHint(2, 3), "ANA");
    EXPECT_EQ(detail.sgParte1GetCellHint(0, 3), "");
    EXPECT_EQ(detail.sgParte1GetCellHint(2, 5), "");
    // The hint repeats the decoded text: the course field is empty in the table, but its detail
    // cell says that the course was not found.
    EXPECT_EQ(detail.SgParte2GetCellHint(2, 4), "NÃO LOCALIZADO");
}

struct ColourCase {
    const char* name;
    int col;
    int row;
    // No value means that the cell has no colour of its own.
    std::optional<unsigned> colour;
};

class MainGridColourTest : public DetailViewTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(MainGridColourTest, RowsAndFlaggedCellsGetTheirBackground) {
    // Row 1 the current row, 2 a record 41, 3 a record 42 with an origin course, 4 an internal transfer.
    LoadTable("40|1234\r\n" + Record("41", {}) + "\r\n" + Record("41", {{3, "ANA"}}) + "\r\n" +
              Record("42", {{4, "1001"}, {7, "2"}, {8, "1002"}}) + "\r\n" + Record("42", {{4, "1001"}, {7, "5"}}) +
              "\r\n");
    const ColourCase& c = GetParam();
    // No row is selected after loading, so row 1 is still the current row. It is a record 41 like
    // row 2, which makes the current row the only reason for its missing colour.
    EXPECT_EQ(detail.sgAlunoAtualDrawCell(c.col, c.row), c.colour);
}

// A record 41 is coloured across the whole row, even at column 60, past its last field. In a
// record 42 single cells are flagged: a filled field 8 is red, and situation 5 makes field 7
// orange and field 4 red. Situation 2 in row 3 leaves field 4 plain.
INSTANTIATE_TEST_SUITE_P(Cells, MainGridColourTest,
                         ::testing::Values(ColourCase{"Record41", 3, 2, kLightYellow},
                                           ColourCase{"Record41EmptyCell", 60, 2, kLightYellow},
                                           ColourCase{"CurrentRow", 3, 1, std::nullopt},
                                           ColourCase{"RowNumbers", 0, 2, std::nullopt},
                                           ColourCase{"TitleRow", 3, 0, std::nullopt},
                                           ColourCase{"OriginCourse", 8, 3, kRed},
                                           ColourCase{"Record42Plain", 4, 3, std::nullopt},
                                           ColourCase{"TransferSituation", 7, 4, kOrange},
                                           ColourCase{"TransferCourse", 4, 4, kRed},
                                           ColourCase{"TransferOtherCell", 5, 4, std::nullopt},
                                           ColourCase{"EmptyField8", 8, 4, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetailViewTest, NothingIsColouredWhileTheTableIsAdjusted) {
    LoadTable("40|1234\r\n" + Record("41", {}) + "\r\n" + Record("41", {}) + "\r\n");
    form.TableAdjusting = true;
    // Row 2 is a record 41 outside the current row and would otherwise be light yellow, so the
    // missing colour comes from the flag.
    EXPECT_EQ(detail.sgAlunoAtualDrawCell(3, 2), std::nullopt);
}

TEST_F(DetailViewTest, TheCourseDetailFlagsOriginCourseAndInternalTransfer) {
    // Row 8 shows the origin course found in the e-MEC list.
    LoadStudent({}, {{4, "1001"}, {7, "5"}, {8, "2002"}});
    detail.sgAlunoAtualSelectCell(1, 1);
    // Here the row is the field number, and only the value column, 2, is coloured. Unlike in the
    // main grid, the course in field 4 gets no colour on an internal transfer.
    EXPECT_EQ(detail.SgParte2DrawCell(2, 8), kRed);
    EXPECT_EQ(detail.SgParte2DrawCell(2, 7), kOrange);
    EXPECT_EQ(detail.SgParte2DrawCell(1, 7), std::nullopt);
    EXPECT_EQ(detail.SgParte2DrawCell(2, 4), std::nullopt);

    // The same cells are drawn again with field 8 empty and situation 2, so a flag left over from
    // the first student would show up.
    LoadStudent({}, {{4, "1001"}, {7, "2"}});
    detail.sgAlunoAtualSelectCell(1, 1);
    EXPECT_EQ(detail.SgParte2DrawCell(2, 8), std::nullopt);
    EXPECT_EQ(detail.SgParte2DrawCell(2, 7), std::nullopt);
}

// ---------------------------------------------------------------- editing

TEST_F(DetailViewTest, TypingDotsStoresTheDigitsAndMarksTheTableUnsaved) {
    LoadStudent({{3, "ANA"}}, {});
    // The edit event stores the text as typed and marks the table unsaved. The dots go only when
    // editing is done, so the two calls must come in this order.
    detail.sgAlunoAtualEdited(4, 1, "123.456");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(table.Cell(4, 1), "123.456");
    detail.sgAlunoAtualEditingDone(4, 1);
    EXPECT_EQ(table.Cell(4, 1), "123456");
    // Finishing the edit also fills in the counts: rows 41 and 42 are two records, but only the 41
    // counts as a student.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 2    -    Nr Alunos: 1");
}

TEST_F(DetailViewTest, AnEditThatChangesNothingLeavesTheTableSaved) {
    LoadStudent({{3, "ANA"}}, {});
    // Both events run with the text the cell already holds, since either could mark the table
    // unsaved.
    detail.sgAlunoAtualEdited(3, 1, "ANA");
    detail.sgAlunoAtualEditingDone(3, 1);
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_EQ(table.Cell(3, 1), "ANA");
}

TEST_F(DetailViewTest, ClearingEmptiesTheValuesAndKeepsTheLayout) {
    LoadStudent({{3, "ANA"}}, {{2, "RA1"}});
    detail.sgAlunoAtualSelectCell(1, 1);
    detail.Clear();
    // With DetailReady false, the grids no longer count as showing a student, although their rows
    // and field names remain.
    EXPECT_FALSE(detail.DetailReady);
    EXPECT_EQ(detail.sgParte1.Cell(2, 3), "");
    EXPECT_EQ(detail.SgParte2.Cell(2, 2), "");
    EXPECT_EQ(detail.sgParte1.Cell(1, 3), "Nome");
    // The field count of record 42 must survive clearing, because the table width set by a
    // selection depends on it.
    EXPECT_EQ(form.Fields42(), 73);
}

}  // namespace
}  // namespace quiralto::student::testing
