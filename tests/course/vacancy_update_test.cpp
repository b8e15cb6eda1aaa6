// "Ap. Vagas ": the total table written into fields 7 to 38 of the course records.
#include "course/vacancy_update.h"

#include "course/vacancy_form.h"
#include "tests/course/vacancy_fixture.h"

namespace quiralto::course::testing {
namespace {

using Cells = std::vector<std::string>;

// A RecordTable of course records (44 fields): code, situation, and "9" in
// fields 7 to 38, as last year's file left them.
StringGrid CourseTable(const std::vector<std::pair<std::string, std::string>>& courses) {
    // Column 0 is the fixed one, so the column index is the field number and 44 fields need 45
    // columns.
    StringGrid table(45, 1, 1, 1);
    for (int c = 1; c < 45; ++c) table.SetCell(c, 0, std::to_string(c));
    for (const auto& [code, situation] : courses) {
        std::vector<std::string> cells(45);
        cells[1] = "21";
        cells[2] = code;
        cells[4] = situation;
        // No expected result below has a "9" in these fields except where a total row supplies it,
        // so a field the update forgot to empty shows up.
        for (int f = 7; f <= 38; ++f) cells[static_cast<std::size_t>(f)] = "9";
        cells[39] = "3200";
        table.AppendRow(std::span<const std::string>(cells));
    }
    return table;
}

// Total rows: code, shift, then VS CS VV CV TV TC VR CR VE CE, duration and the entry-area link.
StringGrid TotalTable(const Rows& rows) {
    // The titles stand in the order of the total table's columns, since the update finds its
    // figures by position.
    Rows all{{"CD", "Turno", "VS", "CS", "VV", "CV", "TV", "TC", "VR", "CR", "VE", "CE", "Duração", "Vinc. ABI"}};
    all.insert(all.end(), rows.begin(), rows.end());
    return Grid(all);
}

// Both ends are included: 7 to 14 gives the eight cells of one block.
Cells Fields(const StringGrid& table, int row, int first, int last) {
    Cells cells;
    for (int f = first; f <= last; ++f) cells.push_back(table.CellText(f, row));
    return cells;
}

const Cells kEmptyBlock(8, "");

TEST(VacancyUpdate, EachOfferFillsTheBlockOfItsShiftInItsCourse) {
    // 1002 stands twice and only the second record, whose situation is not "1", may receive the
    // offer. 1010 has situation "2" and is filled like the others. No total row names 1009.
    StringGrid table = CourseTable({{"1001", ""}, {"1002", "1"}, {"1002", ""}, {"1004", ""}, {"1005", ""},
                                    {"1009", ""}, {"1003", ""}, {"1010", "2"}});
    // The row of 1999 has no course record; it must neither stop the update nor mark anything.
    const StringGrid total = TotalTable({
        {"1001", "Matutino", "30", "300", "10", "100", "40", "400", "5", "20", "2", "3", "4", ""},
        {"1001", "Noturno", "25", "90", "0", "0", "25", "90", "1", "4", "0", "0", "4", ""},
        {"1002", "Integral", "10", "70", "0", "0", "10", "70", "0", "0", "0", "0", "5", "0"},
        {"1004", "Integral", "50", "500", "0", "0", "50", "500", "9", "9", "9", "9", "5", "ABI"},
        {"1005", "Integral", "0", "0", "0", "0", "0", "0", "2", "6", "1", "1", "5", "1004"},
        {"1003", "EAD", "20", "80", "0", "0", "20", "80", "0", "0", "0", "0", "4", ""},
        {"1010", "Matutino", "40", "120", "0", "0", "40", "120", "0", "0", "0", "0", "3", "0"},
        {"1999", "Diurno", "1", "1", "0", "0", "1", "1", "0", "0", "0", "0", "1", ""},
    });
    const VacancyUpdate update = ApplyVacancyTotals(table, total);
    EXPECT_FALSE(update.stopped);
    EXPECT_TRUE(update.changed);

    // A shift the course does not offer gets "0" in the first field of its block and seven empty
    // ones. A course without any usable offer has that field empty too, as in kEmptyBlock.
    const Cells zeroBlock{"0", "", "", "", "", "", "", ""};
    // A block holds the offered mark, duration, TV, VR, VE, TC, CR and CE, which is not the order
    // of the total table. The morning row of 1001 has TV 40, TC 400, VR 5, CR 20, VE 2, CE 3 and
    // duration 4, so its block reads 1, 4, 40, 5, 2, 400, 20, 3.
    const struct {
        const char* what;
        int row;
        std::vector<Cells> blocks;  // morning, afternoon, evening, full-time
    } cases[] = {
        {"two shifts in one record", 1,
         {{"1", "4", "40", "5", "2", "400", "20", "3"}, zeroBlock, {"1", "4", "25", "1", "0", "90", "4", "0"}, zeroBlock}},
        {"an extinct course is left empty", 2, {kEmptyBlock, kEmptyBlock, kEmptyBlock, kEmptyBlock}},
        {"the first course of the code that is not extinct", 3,
         {zeroBlock, zeroBlock, zeroBlock, {"1", "5", "10", "0", "0", "70", "0", "0"}}},
        {"an entry-area course has no remaining or special figures", 4,
         {zeroBlock, zeroBlock, zeroBlock, {"1", "5", "50", "0", "0", "500", "0", "0"}}},
        {"a course linked to an entry area has no totals", 5,
         {zeroBlock, zeroBlock, zeroBlock, {"1", "5", "", "2", "1", "", "6", "1"}}},
        {"a course no offer names is left empty", 6, {kEmptyBlock, kEmptyBlock, kEmptyBlock, kEmptyBlock}},
        {"a distance offer changes nothing", 7, {kEmptyBlock, kEmptyBlock, kEmptyBlock, kEmptyBlock}},
        {"a morning-only course", 8, {{"1", "3", "40", "0", "0", "120", "0", "0"}, zeroBlock, zeroBlock, zeroBlock}},
    };
    for (const auto& c : cases) {
        // Blocks follow each other in steps of eight from field 7, so the full-time one, b = 3,
        // covers fields 31 to 38.
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(Fields(table, c.row, 7 + 8 * b, 14 + 8 * b), c.blocks[static_cast<std::size_t>(b)])
                << c.what << ", block " << b;
        EXPECT_EQ(table.Cell(39, c.row), "3200") << c.what;  // fields past 38 are left alone
    }

    // Running it again gives the same records.
    const Rows once = RowsOf(table);
    // `changed` compares the outcome with what was there, so a run that writes the same values
    // reports false.
    EXPECT_FALSE(ApplyVacancyTotals(table, total).changed);
    EXPECT_EQ(RowsOf(table), once);
}

TEST(VacancyUpdate, AnOfferWithoutAShiftWordStopsBeforeAnythingChanges) {
    StringGrid table = CourseTable({{"1001", ""}, {"1002", ""}});
    const Rows before = RowsOf(table);
    // The good row of 1001 comes first on purpose: its record must stay untouched as well, so all
    // rows have to be checked before the first field is written.
    const VacancyUpdate update = ApplyVacancyTotals(table, TotalTable({
        {"1001", "Matutino", "30", "300", "10", "100", "40", "400", "5", "20", "2", "3", "4", ""},
        {"1002", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
    }));
    EXPECT_TRUE(update.stopped);
    EXPECT_EQ(update.unknownShiftCode, "1002");
    EXPECT_FALSE(update.changed);
    EXPECT_EQ(RowsOf(table), before);
}

TEST(VacancyUpdate, CountsAreWrittenAsNumbersAndAFigureThatIsNoneStopsBeforeAnythingChanges) {
    StringGrid table = CourseTable({{"1001", ""}, {"1004", ""}, {"1005", ""}});
    const Rows before = RowsOf(table);
    // What the update does not write (an entry area's remaining figures, a linked course's
    // totals) is not read; the rest must be numbers.
    StringGrid total = TotalTable({
        {"1001", "Matutino", "", "", "", "", "1.210", "400 ", "5", "20", "dois", "3", "4", ""},
        {"1004", "Integral", "", "", "", "", "50", "500", "?", "?", "?", "?", "5", "ABI"},
        {"1005", "Integral", "", "", "", "", "x", "y", "1,5", "6", "1", "1", "5", "1004"},
    });
    VacancyUpdate update = ApplyVacancyTotals(table, total);
    EXPECT_TRUE(update.stopped);
    EXPECT_FALSE(update.changed);
    // Every bad figure is listed in one run, named by code, shift and column, so the officer can
    // correct them together. The "?" cells of 1004 and the "x" and "y" of 1005 are absent because
    // the update does not use them.
    EXPECT_EQ(update.notNumbers, (Cells{"1001 Matutino VE: \"dois\"", "1005 Integral VR: \"1,5\""}));
    EXPECT_EQ(StoppedMessage(update),
              "Quantidades da tabela TOTAL que não são números (nada foi gravado nos cursos):\r"
              "1001 Matutino VE: \"dois\"\r1005 Integral VR: \"1,5\"");
    EXPECT_EQ(RowsOf(table), before);

    total.SetCell(TotalVE, 1, "2");
    // Row 3 is 1005. "1.500" is read as fifteen hundred, whereas "1,5" was refused.
    total.SetCell(TotalVR, 3, "1.500");
    update = ApplyVacancyTotals(table, total);
    EXPECT_FALSE(update.stopped);
    // The separators and blanks do not reach the record: "1.210" is written as 1210 and "400 " as
    // 400.
    EXPECT_EQ(Fields(table, 1, 7, 14), (Cells{"1", "4", "1210", "5", "2", "400", "20", "3"}));
    EXPECT_EQ(Fields(table, 3, 31, 38), (Cells{"1", "5", "", "1500", "1", "", "6", "1"}));
}

TEST(VacancyUpdate, TheTotalTableOfProgramStartEmptiesTheFieldsOnly) {
    StringGrid table = CourseTable({{"1001", ""}, {"1002", "1"}});
    table.SetCell(1, 2, "21");
    // Rows with neither code nor shift do not stop the update, unlike a row that has a code and
    // the shift "0".
    const VacancyUpdate update = ApplyVacancyTotals(table, TotalTable(Rows(3, Cells(14, ""))));
    EXPECT_FALSE(update.stopped);
    for (int r = 1; r <= 2; ++r) {
        // Four blocks of eight are 32 fields, emptied for the extinct course 1002 as well.
        EXPECT_EQ(Fields(table, r, 7, 38), Cells(32, "")) << r;
        EXPECT_EQ(table.Cell(1, r), "21");
    }
}

TEST(VacancyUpdate, ANarrowTableGetsTheColumnsOfTheBlocks) {
    StringGrid table(5, 1, 1, 1);
    table.AppendRow({"", "21", "1001", "", ""});
    ApplyVacancyTotals(table, TotalTable({{"1001", "Integral", "", "", "", "", "7", "8", "", "", "", "", "4", ""}}));
    // Field 38 is the last one written and column 0 is the fixed one, which makes 39 columns.
    EXPECT_EQ(table.ColCount(), 39);
    // Empty figures stay empty in the record and do not become "0".
    EXPECT_EQ(Fields(table, 1, 31, 38), (Cells{"1", "4", "7", "", "", "8", "", ""}));
    EXPECT_EQ(Fields(table, 1, 7, 8), (Cells{"0", ""}));
}

}  // namespace
}  // namespace quiralto::course::testing
