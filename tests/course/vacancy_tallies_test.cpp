// The window "Vagas & Inscritos": reports pasted into their tables, the
// tallies per course offer and shift, and the total table.
#include "course/vacancy_form.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "tests/course/vacancy_fixture.h"

namespace quiralto::course::testing {
namespace {

class VacancyTest : public ::testing::Test {
protected:
    // `ui` must stay declared before `form`: members are initialised in the order of declaration,
    // and the form is constructed from it.
    ScriptedUi ui;
    VacancyForm form{ui};

    VacancyTest() {
        VacancyData data{TestOffers(), {}, TestRules()};
        // 9001 is no offer code, so a line with it can reach the row of 1004 only through this
        // substitution.
        data.substitutions.emecCode["9001"] = "1004";  // the SISU's own code of the entry area
        form.SetInstallationData(std::move(data));
    }

    // The officer selects a cell and presses Ctrl+V.
    void Paste(StringGrid& grid, const std::string& text, int col = 0, int row = 1) {
        // The paste starts at the current cell, so the cell has to be selected first. With the
        // default position a second paste into the same grid overwrites it from the first data
        // row.
        grid.SetCurrent(col, row);
        ui.clipboard = text;
        form.GridPaste(grid);
    }

    // The title is left out, so index 0 of the result is grid row 1.
    std::vector<std::string> OfferColumn(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < form.SGCurso.RowCount(); ++r) cells.push_back(form.SGCurso.CellText(col, r));
        return cells;
    }
    std::vector<std::string> TotalColumn(int col) const {
        std::vector<std::string> cells;
        for (int r = 1; r < form.SGTotal.RowCount(); ++r) cells.push_back(form.SGTotal.CellText(col, r));
        return cells;
    }
    // Row i of the total table still belongs to row i of the offer table.
    void ExpectTotalsFollowOffers() const {
        EXPECT_EQ(form.SGTotal.RowCount(), form.SGCurso.RowCount());
        // Only codes are compared. The shift columns need not agree: the total table shows EAD for
        // offer 1003, whose shift in the offer table is Integral.
        EXPECT_EQ(TotalColumn(TotalCode), OfferColumn(0));
    }
};

using Cells = std::vector<std::string>;

TEST_F(VacancyTest, AtStartTheOfferTableHasTheInstalledOffersAndTheTotalTableItsEmptyRows) {
    EXPECT_EQ(OfferColumn(0), (Cells{"1001", "1001", "1008", "1002", "1003", "1004", "1005", "1006", "1007"}));
    // Nine offers and the title row.
    EXPECT_EQ(form.SGTotal.RowCount(), 10);
    EXPECT_EQ(form.SGTotal.ColCount(), TotalColumns);
    EXPECT_EQ(form.SGTotal.Cell(TotalAbiLink, 0), "Vinc. ABI");
    EXPECT_EQ(form.SGSisu.RowCount(), 1);
    // These two bytes are a no-break space in UTF-8, so the title is neither empty nor an ordinary
    // blank.
    EXPECT_EQ(form.SGRemanecente.Cell(4, 0), "\xC2\xA0");
}

TEST_F(VacancyTest, SisuTallyTakesTheLastLineOfAnOfferAndListsTheCoursesNotFound) {
    // The two evening lines of 1001 show that the later one replaces the earlier one and that
    // blanks around the shift are ignored: the offer gets 35 and 120, not 30 and 100 or their sum.
    // 9001 lands on 1004 through the substitution. Pedagogia comes as Integral and finds the offer
    // whose campus is EAD.
    Paste(form.SGSisu,
          "1001\tAdministração\tMatutino\tBacharelado\t40\t400\r\n"
          "1001\tAdministração\tNoturno\tBacharelado\t30\t100\r\n"
          "1001\tAdministração\t Noturno \tBacharelado\t35\t120\r\n"
          "9001\tABI Engenharias\tIntegral\tABI\t50\t500\r\n"
          "1003\tPedagogia\tIntegral\tLicenciatura\t20\t80\r\n"
          "1999\tOdontologia\tIntegral\tBacharelado\t10\t90\r\n"
          "\t\t\t\t\t\r\n");
    form.BtSISUClick();
    // The message separates its lines with \r and ends with one.
    EXPECT_EQ(ui.Texts(), Cells{"Não encontou o curso: \r1999 Odontologia Integral\r"});
    EXPECT_EQ(form.SGSisu.RowCount(), 7);  // the empty line is gone
    EXPECT_EQ(OfferColumn(4), (Cells{"40", "35", "", "", "20", "50", "", "", ""}));
    EXPECT_EQ(OfferColumn(5), (Cells{"400", "120", "", "", "80", "500", "", "", ""}));
    // The sums in columns 6 and 7 are written for every offer, so one without a line gets "0"
    // there while its own SISU cells stay empty. The ABI mark of 1004 is already set by this
    // tally.
    EXPECT_EQ(DataRowsOf(form.SGTotal),
              (Rows{{"1001", "Matutino", "40", "400", "", "", "40", "400", "", "", "", "", "", ""},
                    {"1001", "Noturno", "35", "120", "", "", "35", "120", "", "", "", "", "", ""},
                    {"1008", "Matutino", "", "", "", "", "0", "0", "", "", "", "", "", ""},
                    {"1002", "Noturno", "", "", "", "", "0", "0", "", "", "", "", "", ""},
                    {"1003", "EAD", "20", "80", "", "", "20", "80", "", "", "", "", "", ""},
                    {"1004", "Integral", "50", "500", "", "", "50", "500", "", "", "", "", "", "ABI"},
                    {"1005", "Integral", "", "", "", "", "0", "0", "", "", "", "", "", ""},
                    {"1006", "Vespertino", "", "", "", "", "0", "0", "", "", "", "", "", ""},
                    {"1007", "Integral", "", "", "", "", "0", "0", "", "", "", "", "", ""}}));
}

TEST_F(VacancyTest, VestibularTallyCleansAndAddsTheLinesOfAnOfferUp) {
    // The SISU tally runs first so that the totals below have two sources to add.
    Paste(form.SGSisu, "1001\tAdministração\tMatutino\tBacharelado\t40\t400\r\n");
    form.BtSISUClick();
    // The brackets are read as shift letter and campus, so "(M-Centro)" gives Matutino and Centro.
    // "(Polo Norte)" has no such form and stays in the name. Biologia is found by its code 1002,
    // although the offer has another name.
    Paste(form.SGVestiba,
          "1001\tAdministração (M-Centro)\t\t\t10\t100\r\n"
          "1003\tPedagogia (Polo Norte)\t\tEAD\t15\t40\r\n"
          "1003\tPedagogia (Polo Sul)\t\tEAD\t5\t10\r\n"
          "1002\tBiologia (X-Norte)\t\t\t8\t30\r\n"
          "1005\tEngenharia Civil (VN-Centro)\t\t\t12\tdoze\r\n"
          "1999\tOdontologia (I-Centro)\t\t\t1\t1\r\n");
    form.Button5Click();
    // The button is switched off after the run because the report is now clean; the next paste
    // switches it on again.
    EXPECT_FALSE(form.BtDepVestibaEnabled.Get());
    EXPECT_EQ(form.SGVestiba.RowStrings(1), (Cells{"1001", "Administração", "Matutino", "Centro", "10", "100"}));
    // The line number is the grid row, with the title as row 0: Engenharia Civil is the fifth line
    // pasted.
    const std::string doze =
        "Quantidades que não são números (corrija-as antes de \"Ap. Vagas \"):\r"
        "linha 5, TOTAL_INSCRITOS: \"doze\"\r";
    EXPECT_EQ(ui.Texts(), (Cells{"Não encontou o curso: \r1999 Odontologia Integral\r", doze}));
    // Both poles in one offer; a line without a shift goes to the first offer of its code;
    // "doze" is carried to the totals, where "Ap. Vagas " refuses it.
    EXPECT_EQ(OfferColumn(4), (Cells{"10", "", "", "8", "20", "", "12", "", ""}));
    // Columns 4 and 5 of the offer table hold the figures of the latest tally only. The SISU's 40
    // and 400 for 1001 are gone from here and live on in the total table.
    EXPECT_EQ(OfferColumn(5), (Cells{"100", "", "", "30", "50", "", "doze", "", ""}));
    EXPECT_EQ(TotalColumn(TotalVV), OfferColumn(4));
    // 1001 has 40 from the SISU and 10 from here, which makes 50; 1003 has 15 and 5 from its two
    // poles.
    EXPECT_EQ(TotalColumn(TotalTV), (Cells{"50", "0", "0", "8", "20", "0", "12", "0", "0"}));
    // A cell that is not a number cannot be added, so its text takes the place of the sum instead
    // of counting as 0.
    EXPECT_EQ(TotalColumn(TotalTC), (Cells{"500", "0", "0", "30", "50", "0", "doze", "0", "0"}));

    // A report pasted again is cleaned again: its evening line counts for the evening offer,
    // and the lines cleaned before keep their shift and campus.
    Paste(form.SGVestiba, "1001\tAdministração (N-Centro)\t\t\t7\t70", 0, 6);
    EXPECT_TRUE(form.BtDepVestibaEnabled.Get());
    // The messages of the first run are dropped, so the check at the end sees only those of the
    // second.
    ui.Clear();
    form.Button5Click();
    EXPECT_EQ(form.SGVestiba.RowStrings(6), (Cells{"1001", "Administração", "Noturno", "Centro", "7", "70"}));
    EXPECT_EQ(form.SGVestiba.RowStrings(1), (Cells{"1001", "Administração", "Matutino", "Centro", "10", "100"}));
    EXPECT_EQ(form.SGVestiba.RowStrings(2), (Cells{"1003", "Pedagogia (Polo Norte)", "", "EAD", "15", "40"}));
    // Still 10, not 20: each run counts the whole report afresh and does not add to the run
    // before.
    EXPECT_EQ(OfferColumn(4)[0], "10");
    EXPECT_EQ(OfferColumn(4)[1], "7");
    EXPECT_EQ(ui.Texts(), Cells{doze});  // the paste took the place of the line of 1999
}

TEST_F(VacancyTest, CountsWithThousandsSeparatorsOrBlanksAreNumbers) {
    // A dot is accepted only as a thousands separator, with exactly three digits after each one,
    // so "1.5" and "1.2345" are refused rather than read as something else. Blanks around the
    // number are dropped, no-break spaces included, but not blanks inside it. An empty cell is 0,
    // while nullopt means text that is no number. The literal before "35" is split because 3 and 5
    // would otherwise become part of the hex escape.
    const struct {
        const char* cell;
        std::optional<std::int64_t> count;
    } cases[] = {
        {"1.210", 1210},
        {"400 ", 400},
        {" 12.345.678 ", 12345678},
        {"\xC2\xA0"
         "35",
         35},
        {"", 0},
        {"-1.000", -1000},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2345", std::nullopt},
        {".210", std::nullopt},
        {"1..210", std::nullopt},
        {"1 210", std::nullopt},
        {"doze", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadCount(c.cell), c.count) << '"' << c.cell << '"';

    // Through the tallies: the SISU's "1.210" and the vestibular's "400 " add up.
    Paste(form.SGSisu, "1001\tAdministração\tMatutino\tBacharelado\t1.210\t2.000 \r\n");
    form.BtSISUClick();
    Paste(form.SGVestiba, "1001\tAdministração (M-Centro)\t\t\t400 \t1.000.000\r\n");
    form.Button5Click();
    EXPECT_TRUE(ui.Texts().empty());
    // 1210 and 400 make 1610, and 2000 and 1000000 make 1002000. The single figures are also
    // rewritten without separators and blanks.
    EXPECT_EQ(form.SGTotal.RowStrings(1),
              (Cells{"1001", "Matutino", "1210", "2000", "400", "1000000", "1610", "1002000", "", "", "", "", "", ""}));
}

TEST_F(VacancyTest, RemainingTallyCleansAndCodesOnceAndFillsOnlyItsColumns) {
    // This report has no code column. The "-N" at the end of the name becomes the shift Noturno,
    // which picks the second of the two offers of 1001. Pedagogia has no shift and is still found
    // by name and campus. The surplus cells "x" and "y" are dropped.
    Paste(form.SGRemanecente,
          "Administração - Bacharelado-N\tCentro\t3\t7\tx\ty\r\n"
          "Pedagogia\tEAD\t2\t4\r\n"
          "Odontologia-I\tCentro\t1\t1\r\n");
    form.BtTRemanClick();
    // Both buttons go off because cleaning and coding have rearranged the columns, and a second
    // pass would start from another layout.
    EXPECT_FALSE(form.BtDepRemanEnabled.Get());
    EXPECT_FALSE(form.BtCDEMECEnabled.Get());
    EXPECT_EQ(ui.Texts(), Cells{"Não localizados: \rOdontologia, Integral, , Centro\r"});
    // Lines not found leave the grid, so the clipboard copy, one line each with \r\n, keeps them
    // for the officer.
    EXPECT_EQ(ui.clipboard, "Odontologia, Integral, , Centro\r\n");
    EXPECT_EQ(RowsOf(form.SGRemanecente),
              (Rows{{"Código", "CURSO", "Turno", "Campus", "Grau", " Vagas", "Inscritos"},
                    {"1001", "Administração - Bacharelado", "Noturno", "Centro", "Bacharelado", "3", "7"},
                    {"1003", "Pedagogia", "", "EAD", "", "2", "4"}}));
    EXPECT_EQ(TotalColumn(TotalVR), (Cells{"", "3", "", "", "2", "", "", "", ""}));
    EXPECT_EQ(TotalColumn(TotalCR), (Cells{"", "7", "", "", "4", "", "", "", ""}));
    EXPECT_EQ(TotalColumn(TotalTV), Cells(9, ""));  // the totals are not computed again
}

TEST_F(VacancyTest, DurationTallyTakesTheFirstLineOfACodeAndTheEntryAreaLink) {
    // The duration belongs to the code and not to a shift, so the 4 goes to both offers of 1001.
    // The later line with 9 is ignored, whereas the SISU tally lets the last line win.
    Paste(form.SGDuracao,
          "1001\tAdministração\tBacharelado\tCentro\t4\t\r\n"
          "1005\tEngenharia Civil\tBacharelado\tCentro\t5\t1004\r\n"
          "1001\tAdministração\tBacharelado\tCentro\t9\t\r\n");
    form.Button3Click();
    EXPECT_TRUE(ui.shown.empty());
    // The tally reuses the work columns of the offer table and renames them, so their titles tell
    // which tally ran last.
    EXPECT_EQ(form.SGCurso.RowStrings(0), (Cells{"CD_eMEC", "NM_CURSO", "TURNO", "NM_CAMPUS", "Duração", ""}));
    EXPECT_EQ(TotalColumn(TotalDuration), (Cells{"4", "4", "", "", "", "", "5", "", ""}));
    // 1004 is marked ABI without a line of its own, and 1005 carries the code of the entry area it
    // belongs to.
    EXPECT_EQ(TotalColumn(TotalAbiLink), (Cells{"", "", "", "", "", "ABI", "1004", "", ""}));
}

TEST_F(VacancyTest, LimparPutsZeroIntoEveryEmptyTotalCellOnce) {
    Paste(form.SGSisu, "1001\tAdministração\tMatutino\tBacharelado\t40\t400\r\n");
    form.BtSISUClick();
    form.Button1Click();
    // The work columns of the offer table are emptied, not set to zero.
    EXPECT_EQ(OfferColumn(4), Cells(9, ""));
    EXPECT_EQ(form.SGTotal.RowStrings(1),
              (Cells{"1001", "Matutino", "40", "400", "0", "0", "40", "400", "0", "0", "0", "0", "0", "0"}));
    // ABI survives because only empty cells are filled. An offer without a link now has "0" in
    // that column, so code reading it must take "0" as no link.
    EXPECT_EQ(form.SGTotal.RowStrings(6),
              (Cells{"1004", "Integral", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "ABI"}));
    const Rows once = RowsOf(form.SGTotal);
    form.Button1Click();
    EXPECT_EQ(RowsOf(form.SGTotal), once);
}

TEST_F(VacancyTest, TheTotalRowsStayWithTheirOffersWhenEitherTableIsSortedOrAnOfferGoes) {
    Paste(form.SGSisu,
          "1007\tQuímica\tIntegral\tBacharelado\t1\t1\r\n"
          "1001\tAdministração\tNoturno\tBacharelado\t30\t100\r\n");
    form.BtSISUClick();

    // Sorting one table has to move the rows of the other in step, since the two are tied by row
    // number.
    form.GridTitleClick(form.SGCurso, 1);  // by name
    EXPECT_EQ(form.SGCurso.Cell(1, 1), "ABI - Engenharias");
    ExpectTotalsFollowOffers();
    form.GridTitleClick(form.SGTotal, TotalVS);  // by SISU vacancies: numbers by value
    // A second click on the same title reverses the order, which brings the 30 of the evening
    // offer of 1001 to the top.
    form.GridTitleClick(form.SGTotal, TotalVS);  // and the other way round
    EXPECT_EQ(TotalColumn(TotalVS)[0], "30");
    EXPECT_EQ(OfferColumn(0)[0], "1001");
    ExpectTotalsFollowOffers();

    // The officer empties a code: the next tally drops that offer with its total row.
    ASSERT_EQ(form.SGCurso.Cell(0, 3), "1004");
    form.SGCurso.SetCell(0, 3, "");
    Paste(form.SGVestiba, "1007\tQuímica (I-Norte)\t\t\t3\t9\r\n");
    form.Button5Click();
    EXPECT_EQ(form.SGCurso.RowCount(), 9);
    ExpectTotalsFollowOffers();
    const Cells codes = OfferColumn(0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "1004"), 0);
    // The list of codes starts at grid row 1, hence the added 1.
    const int quimica = 1 + static_cast<int>(std::find(codes.begin(), codes.end(), "1007") - codes.begin());
    // The SISU figures followed Química through both sorts and the removal: 1 and 3 make 4, 1 and
    // 9 make 10.
    EXPECT_EQ(form.SGTotal.RowStrings(quimica),
              (Cells{"1007", "Integral", "1", "1", "3", "9", "4", "10", "", "", "", "", "", ""}));
}

TEST_F(VacancyTest, PasteStartsAtTheSelectedCellAndBelowTheTitles) {
    // The text starts at row 1 even though row 0 is selected, so the titles survive. The last line
    // counts without a line end.
    Paste(form.SGDuracao, "1001\tAdministração\r\n1002\tBiologia", 0, 0);  // the title row selected
    EXPECT_EQ(DataRowsOf(form.SGDuracao), (Rows{{"1001", "Administração", "", "", "", ""},
                                                {"1002", "Biologia", "", "", "", ""}}));
    // The paste fills columns 4 and 5 only and leaves the cells to the left alone. The closing
    // \r\n adds no third row.
    Paste(form.SGDuracao, "4\t\r\n5\t1004\r\n", 4, 1);
    EXPECT_EQ(DataRowsOf(form.SGDuracao), (Rows{{"1001", "Administração", "", "", "4", ""},
                                                {"1002", "Biologia", "", "", "5", "1004"}}));
}

TEST_F(VacancyTest, AprovaButtonsMayRunAgain) {
    // Of the four figures only the last, 8, is kept, as TOTAL.
    Paste(form.SGApParana, "Administração - Bacharelado (Noturno - Centro)\t5\t2\t1\t8\r\n");
    form.BtDepAprovaClick();
    form.BtCDEMEC_PRClick();
    // The second click must not insert another code column or look the course up again in shifted
    // columns.
    form.BtCDEMEC_PRClick();
    EXPECT_TRUE(ui.shown.empty());
    // Paste put the report on the clipboard, so an empty one shows that it was replaced since,
    // here with no course left to list.
    EXPECT_EQ(ui.clipboard, "");
    EXPECT_EQ(RowsOf(form.SGApParana),
              (Rows{{"Código", "CURSO/TURNO/CAMPUS", "Turno", "Campus", "Grau", "TOTAL", ""},
                    {"1001", "Administração", "Noturno", "Centro", "Bacharelado", "8", ""}}));
}

}  // namespace
}  // namespace quiralto::course::testing
