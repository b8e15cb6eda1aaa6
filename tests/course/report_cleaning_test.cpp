// "Depurar" of the vestibular, "Aprova Paraná" and remaining-vacancies
// reports, and "CD eMEC": report lines as the admission reports write them.
#include "course/report_cleaning.h"

#include "tests/course/vacancy_fixture.h"

namespace quiralto::course::testing {
namespace {

// Shared by the tests below that need name and degree rules; the vestibular cleaning takes none.
const NameRules kRules = TestRules();

// Campus and shift are taken out separately. "Biologia (X-Norte)" gives up its campus, but X is no
// shift, so "(X-)" stays in the name and the shift stays empty. With a known letter the whole
// bracket goes. "(Polo Cidade Azul)" belongs to an EAD row and is left untouched.
TEST(VestibularCleaning, TheBracketGivesShiftAndCampus) {
    const struct {
        const char* what;
        std::vector<std::string> line;      // code, name with bracket, 2, 3
        std::vector<std::string> expected;  // code, name, shift, campus
    } cases[] = {
        {"morning", {"1001", "Administração (M-Centro)", "", ""}, {"1001", "Administração", "Matutino", "Centro"}},
        {"evening", {"1001", "Administração (N-Centro)", "", ""}, {"1001", "Administração", "Noturno", "Centro"}},
        {"afternoon", {"1006", "Música (V-Centro)", "", ""}, {"1006", "Música", "Vespertino", "Centro"}},
        {"VN is full-time", {"1005", "Engenharia Civil (VN-Centro)", "", ""},
         {"1005", "Engenharia Civil", "Integral", "Centro"}},
        {"W is full-time", {"1007", "Química (W-Norte)", "", ""}, {"1007", "Química", "Integral", "Norte"}},
        {"I is full-time", {"1007", "Química (I-Norte)", "", ""}, {"1007", "Química", "Integral", "Norte"}},
        {"a letter that is no shift keeps the name and gets no shift", {"1002", "Biologia (X-Norte)", "", ""},
         {"1002", "Biologia (X-)", "", "Norte"}},
        {"a distance course is not split", {"1003", "Pedagogia (Polo Cidade Azul)", "", "EAD"},
         {"1003", "Pedagogia (Polo Cidade Azul)", "", "EAD"}},
        {"a name without a bracket (a line cleaned before) keeps its text and campus",
         {"1005", "Engenharia Civil", "Integral", "Centro"},
         {"1005", "Engenharia Civil", "Integral", "Centro"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> line = c.line;
        // The two totals are the same in every case; they show that the columns behind the campus
        // neither move nor change.
        line.insert(line.end(), {"40", "300"});
        StringGrid grid = Grid({{"LT_EMEC", "NM_CURSO_TURNO_RES", "", "", "TOTAL_VAGAS", "TOTAL_INSCRITOS"}, line});
        CleanVestibularReport(grid);
        std::vector<std::string> expected = c.expected;
        expected.insert(expected.end(), {"40", "300"});
        EXPECT_EQ(grid.RowStrings(1), expected) << c.what;
        EXPECT_EQ(grid.Cell(2, 0), "Turno") << c.what;
        // A report pasted again is cleaned again: what was cleaned stays as it is.
        CleanVestibularReport(grid);
        // The second pass must not read the cleaned row as a fresh one: "Biologia (X-)" still has
        // a bracket with nothing after its dash, and the campus "Norte" already stored must not be
        // replaced by that empty text.
        EXPECT_EQ(grid.RowStrings(1), expected) << c.what << ", cleaned twice";
    }
}

// A code of two blanks counts as no code, so the "Total geral" row goes. The row left is a
// distance course, which is not split, so column 3 keeps its empty title although "Turno" is
// written all the same.
TEST(VestibularCleaning, RowsWithoutCodeGoAndTheCampusTitleComesWithTheFirstSplitRow) {
    StringGrid grid = Grid({{"LT_EMEC", "NM_CURSO_TURNO_RES", "", "", "TOTAL_VAGAS", "TOTAL_INSCRITOS"},
                            {"  ", "Total geral", "", "", "90", "900"},
                            {"1003", "Pedagogia (Polo Sul)", "", "EAD", "30", "100"}});
    CleanVestibularReport(grid);
    EXPECT_EQ(RowsOf(grid), (Rows{{"LT_EMEC", "NM_CURSO_TURNO_RES", "Turno", "", "TOTAL_VAGAS", "TOTAL_INSCRITOS"},
                                   {"1003", "Pedagogia (Polo Sul)", "", "EAD", "30", "100"}}));
}

TEST(AprovaCleaning, NameShiftCampusAndDegreeComeApart) {
    // The degree word leaves the name even where no degree is given: "Tecnólogo em Radiologia -
    // Bacharelado" loses the word and gets an empty degree. "Letras - Português" names no degree,
    // so "Licenciatura" comes from the rules, and the blanks around its dash go.
    const struct {
        const char* what;
        const char* text;
        std::vector<std::string> expected;  // name, shift, campus, degree
    } cases[] = {
        {"name, degree, shift and campus", "Administração - Bacharelado (Matutino - Centro)",
         {"Administração", "Matutino", "Centro", "Bacharelado"}},
        {"both degrees count as the bachelor's; Vespertino/Noturno is full-time",
         "Ciências Biológicas - Bacharelado e Licenciatura (Vespertino/Noturno - Norte)",
         {"Ciências Biológicas", "Integral", "Norte", "Bacharelado"}},
        {"the licentiate", "Música - Licenciatura (Vespertino - Centro)",
         {"Música", "Vespertino", "Centro", "Licenciatura"}},
        {"a technology course has no degree", "Tecnólogo em Radiologia - Bacharelado (Noturno - Centro)",
         {"Tecnólogo em Radiologia", "Noturno", "Centro", ""}},
        {"a name ending with an en dash loses it", "Química – (Integral - Norte)",
         {"Química", "Integral", "Norte", ""}},
        {"a dash inside the name is no campus; the rules give the degree",
         "Letras - Português (Noturno - Norte)", {"Letras-Português", "Noturno", "Norte", "Licenciatura"}},
        {"without a bracket nothing is found", "Engenharia Civil", {"Engenharia Civil", "", "", ""}},
    };
    for (const auto& c : cases) {
        // The figures under AC, CN and PCD are there to be overwritten: shift, campus and degree
        // take over those three columns, while TOTAL stays at its place. A row without a bracket
        // also loses its 10, 4 and 1 and gets empty cells instead.
        StringGrid grid = Grid({{"CURSO/TURNO/CAMPUS", "AC", "CN", "PCD", "TOTAL", ""}, {c.text, "10", "4", "1", "15", ""}});
        CleanAprovaReport(grid, kRules);
        std::vector<std::string> expected = c.expected;
        expected.insert(expected.end(), {"15", ""});
        EXPECT_EQ(grid.RowStrings(1), expected) << c.what;
        EXPECT_EQ(grid.RowStrings(0), (std::vector<std::string>{"CURSO/TURNO/CAMPUS", "Turno", "Campus", "Grau", "TOTAL", ""}))
            << c.what;
    }
}

TEST(RemainingCleaning, TheShiftLetterAndTheDegreeLeaveTheName) {
    // The ending is cut first and the rules work on what is left. "Química Diurno-I" becomes
    // "Química Diurno" with the shift "Integral"; at Norte a final rule then makes it "Química"
    // with "Bacharelado", while at Centro the name stays and the degree is empty. An unknown
    // letter, as in "Química-X", is cut as well but gives no shift.
    const struct {
        const char* what;
        const char* name;
        const char* campus;
        std::vector<std::string> expected;  // name, shift, campus, degree
    } cases[] = {
        {"evening bachelor's", "Administração - Bacharelado-N", "Centro",
         {"Administração - Bacharelado", "Noturno", "Centro", "Bacharelado"}},
        {"\"Bacharelado em\" becomes a prefix", "Bacharelado em Química-I", "Norte",
         {"Bacharelado- Química", "Integral", "Norte", "Bacharelado"}},
        {"but not with \"Física\"", "Bacharelado em Física-M", "Norte",
         {"Bacharelado em Física", "Matutino", "Norte", "Bacharelado"}},
        {"\"Licenciatura em\" likewise", "Licenciatura em Matemática-N", "Centro",
         {"Licenciatura- Matemática", "Noturno", "Centro", "Licenciatura"}},
        {"a bracketed degree is deleted at the end", "Educação Física (Licenciatura)-V", "Centro",
         {"Educação Física", "Vespertino", "Centro", "Licenciatura"}},
        {"technology", "Tecnologia em Logística-W", "Centro", {"Tecnologia em Logística", "Integral", "Centro", "Tecnologia"}},
        {"a letter that is no shift: no shift, the two characters go all the same", "Química-X", "Norte",
         {"Química", "", "Norte", ""}},
        {"an accented ending is no shift letter", "Administração Pública - Gestão", "Centro",
         {"Administração Pública - Gestão", "", "Centro", ""}},
        {"a distance course is not split", "Pedagogia-N", "EAD", {"Pedagogia-N", "", "EAD", ""}},
        {"the degree rule", "Música-V", "Centro", {"Música", "Vespertino", "Centro", "Licenciatura"}},
        {"the name rule", "Biologia-N", "Norte", {"Ciências Biológicas", "Noturno", "Norte", ""}},
        {"the final rules hang on the campus", "Química Diurno-I", "Norte",
         {"Química", "Integral", "Norte", "Bacharelado"}},
        {"... and are left out elsewhere", "Química Diurno-I", "Centro", {"Química Diurno", "Integral", "Centro", ""}},
    };
    for (const auto& c : cases) {
        // Six columns go in and six come out: "Turno" and "Grau" are put in around the campus, and
        // the last two columns, here "x" and "y", are dropped.
        StringGrid grid = Grid({{"CURSO", "Campus", " Vagas", "Inscritos", "\xC2\xA0", "Total deInscritos"},
                                {c.name, c.campus, "5", "12", "x", "y"}});
        CleanRemainingReport(grid, kRules);
        std::vector<std::string> expected = c.expected;
        // Vacancies and applicants follow the degree unchanged; "x" and "y" must not turn up
        // behind them.
        expected.insert(expected.end(), {"5", "12"});
        EXPECT_EQ(grid.RowStrings(1), expected) << c.what;
        // The blank before "Vagas" is kept, so code that looks for this title has to expect it.
        EXPECT_EQ(grid.RowStrings(0), (std::vector<std::string>{"CURSO", "Turno", "Campus", "Grau", " Vagas", "Inscritos"}))
            << c.what;
    }
}

TEST(FindCourseByName, TheOfferNameBeginsWithTheSearchedNameAccentsAside) {
    const StringGrid offers = OfferGrid();
    const OfferSearch search(offers, kRules);
    // An empty degree is not compared, so "Administração" without one still finds its offer. For
    // Matutino at Centro both row 1 and row 3, "Administração Pública", begin with that name, and
    // the lower row wins. "Violino" begins no offer name; the rules lead it to the music degree at
    // row 8.
    const struct {
        const char* what;
        const char* name;
        const char* degree;
        const char* shift;
        const char* campus;
        // 0 stands for no match; it is the title row and so can never be an offer.
        int row;
    } cases[] = {
        {"name, degree, shift and campus", "Administração", "Bacharelado", "Noturno", "Centro", 2},
        {"the first offer that begins with the name wins", "Administração", "", "Matutino", "Centro", 1},
        {"a longer name", "Administração Pública", "Bacharelado", "Matutino", "Centro", 3},
        {"typed without accents", "Administracao", "", "Noturno", "Centro", 2},
        {"the degree's accents do not matter either", "Música", "Licenciatura", "Vespertino", "Centro", 8},
        {"case matters", "administração", "", "Noturno", "Centro", 0},
        {"a name found only further on is no match", "Bacharelado", "", "Noturno", "Centro", 0},
        {"another degree", "Administração", "Licenciatura", "Noturno", "Centro", 0},
        {"another shift", "Administração", "", "Integral", "Centro", 0},
        {"another campus", "Administração", "", "Noturno", "Norte", 0},
        {"an empty name matches nothing", "", "", "Noturno", "Centro", 0},
        {"an instrument names the music degree", "Violino", "", "Vespertino", "Centro", 8},
        {"... and so does another", "Piano Erudito", "Licenciatura", "Vespertino", "Centro", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search.FindCourseByName(c.name, c.degree, c.shift, c.campus), c.row) << c.what;
}

TEST(EmecCodeAssignment, CodesGoIntoANewFirstColumnOnce) {
    const StringGrid offers = OfferGrid();
    StringGrid report = Grid({{"CURSO", "Turno", "Campus", "Grau", " Vagas", "Inscritos"},
                              {"Administração", "Noturno", "Centro", "Bacharelado", "5", "12"},
                              {"Pedagogia", "", "EAD", "Licenciatura", "30", "40"},
                              {"Odontologia", "Integral", "Centro", "Bacharelado", "2", "9"},
                              {" Música", "Vespertino", "Centro", "", "1", "1"}});
    // The returned lines name the courses without a code as name, shift, degree, campus, which is
    // not the column order of the report. An empty degree leaves its place empty, as in
    // "Vespertino, , Centro". " Música" fails here because its leading blank is compared too.
    EXPECT_EQ(AssignEmecCodes(report, offers, kRules, /*trimValues=*/false),
              (std::vector<std::string>{"Odontologia, Integral, Bacharelado, Centro", " Música, Vespertino, , Centro"}));
    // A course that was not found keeps its row, with an empty code in the new column.
    EXPECT_EQ(RowsOf(report), (Rows{{"Código", "CURSO", "Turno", "Campus", "Grau", " Vagas", "Inscritos"},
                                     {"1001", "Administração", "Noturno", "Centro", "Bacharelado", "5", "12"},
                                     {"1003", "Pedagogia", "", "EAD", "Licenciatura", "30", "40"},
                                     {"", "Odontologia", "Integral", "Centro", "Bacharelado", "2", "9"},
                                     {"", " Música", "Vespertino", "Centro", "", "1", "1"}}));

    // Again, trimming the values: the column stays the one column, and the blank no longer hides the name.
    EXPECT_EQ(AssignEmecCodes(report, offers, kRules, /*trimValues=*/true),
              std::vector<std::string>{"Odontologia, Integral, Bacharelado, Centro"});
    // Six columns plus the code column; a second run that inserted another one would give eight.
    EXPECT_EQ(report.ColCount(), 7);
    // Row 4 is "Música", which had no code after the first run: a repeated run fills in codes that
    // were missing.
    EXPECT_EQ(report.Cell(0, 4), "1006");
}

// The first cell alone decides: a blank and a tab count as empty although "y" stands beside them,
// while "2" stays with an empty second cell.
TEST(DeleteEmptyCodeRows, RowsWhoseFirstCellIsBlankGo) {
    StringGrid grid = Grid({{"A", "B"}, {"1", "x"}, {" \t", "y"}, {"", ""}, {"2", ""}});
    const std::vector<char> removed = DeleteEmptyCodeRows(grid);
    EXPECT_EQ(RowsOf(grid), (Rows{{"A", "B"}, {"1", "x"}, {"2", ""}}));
    // The flags follow the rows as they were before the deletion, title row included: five
    // entries, with 1 at the old rows 2 and 3. A caller can use them to remove the same rows from
    // data kept alongside the grid.
    EXPECT_EQ(removed, (std::vector<char>{0, 0, 1, 1, 0}));
}

}  // namespace
}  // namespace quiralto::course::testing
