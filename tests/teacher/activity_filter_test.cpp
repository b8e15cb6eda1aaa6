// The "Exercício" lists: the activity filter and teaching without a course link.
#include "teacher/activity_filter.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// A teacher with its situation and flags 30 to 37, "-" for an empty field.
std::string Teacher(const char* name, const char* situation, const char* flags) {
    // Character i stands for field 30 + i: in "0-000000" the "-" at position 1 leaves field 31
    // empty.
    const auto flag = [&](int i) { return flags[i] == '-' ? std::string() : std::string(1, flags[i]); };
    return Record("31", {{3, name}, {4, std::string(name) + "-CPF"}, {24, situation}, {30, flag(0)}, {31, flag(1)},
                         {32, flag(2)}, {33, flag(3)}, {34, flag(4)}, {35, flag(5)}, {36, flag(6)}, {37, flag(7)}});
}

std::vector<std::string> Names(const std::vector<ListedTeacher>& teachers) {
    std::vector<std::string> names;
    for (const auto& t : teachers) names.push_back(t.name);
    return names;
}

// The order matters: Gil is the eighth record and the form tests reach him as row 8, while the 32
// record right after Fabi is her course link. The list is built before main runs, and Record reads
// the layout files at that point.
const std::vector<std::string> kTeachers = {
    //                  situation  30..37
    Teacher("zeca", "1", "01000110"),  // on-site teaching, research, extension
    Teacher("Bia", "1", "0-000000"),   // field 31 empty
    Teacher("Ana", "1", "01000000"),   // teaching only
    Teacher("DIRCEU", "", "01000110"), // situation empty
    Teacher("Edu", "2", "01000110"),
    Teacher("Fabi", " 1", "0100x110"), // situation with a leading blank; a letter in field 34
    Record("32", {{2, "100"}}),
    Teacher("Gil", "5", "--------"),
};

TEST(ActivityFilter, TheIgnoreBoxesDecideWhichFlagsTakePart) {
    const StringGrid table = Table(kTeachers);
    // Box i is compared with field 30 + i, so these ask for 1 in fields 31, 35 and 36. Ana,
    // "01000000", passes on field 31 but drops out once projects are compared, because her field
    // 35 is 0.
    const std::array<std::string, 8> startBoxes{"", "1", "", "", "", "1", "1", ""};
    const struct {
        const char* what;
        bool ignoreTeaching, ignoreProjects;
        std::array<std::string, 8> boxes;
        std::vector<std::string> listed;
    } cases[] = {
        {"both ignored: situation 1 only, sorted without case", true, true, startBoxes,
         {"Ana", "Bia", "Fabi", "zeca"}},
        {"teaching compared: an empty field 31 is 0", false, true, startBoxes, {"Ana", "Fabi", "zeca"}},
        {"projects compared", true, false, startBoxes, {"Fabi", "zeca"}},
        {"both compared", false, false, startBoxes, {"Fabi", "zeca"}},
        {"an emptied box compares nothing", false, true, {"", "", "", "", "", "1", "1", ""},
         {"Ana", "Bia", "Fabi", "zeca"}},
        {"a box with a letter compares nothing", false, false,
         {"", "", "", "", "x", "1", "1", ""}, {"Fabi", "zeca"}},
        {"a box asking for 0; a field holding a letter reads 0", false, true, {"", "", "", "", "0", "", "", ""}, {"Ana", "Bia", "Fabi", "zeca"}},
    };
    // Every case runs over the same table, and its text names it when the lists differ.
    for (const auto& c : cases) {
        ActivityFilter filter{true, c.ignoreTeaching, c.ignoreProjects, c.boxes};
        EXPECT_EQ(Names(FilterTeachers(table, filter)), c.listed) << c.what;
    }
    // Fabi is in this list and in the earlier ones: her situation " 1" counts as 1 when read as a
    // number but is not equal to the text "1".
    ActivityFilter notInExercise{false, false, false, startBoxes};
    EXPECT_EQ(Names(FilterTeachers(table, notInExercise)), (std::vector<std::string>{"DIRCEU", "Edu", "Fabi", "Gil"}))
        << "not in exercise: field 24 is not \"1\" as text, whatever the boxes hold";
}

// The heading counts as a row, so two teachers make 3 rows.
TEST(ActivityFilter, TheResultGridIsNumberedInTheOrderShown) {
    StringGrid result(3, 5, 0, 1);
    ShowListedTeachers(result, {{"Ana", "1"}, {"Bia", "2"}});
    EXPECT_EQ(result.RowCount(), 3);
    EXPECT_EQ(result.RowStrings(0), (std::vector<std::string>{"Ord", "Nome", "CPF"}));
    EXPECT_EQ(result.RowStrings(1), (std::vector<std::string>{"1", "Ana", "1"}));
    EXPECT_EQ(result.RowStrings(2), (std::vector<std::string>{"2", "Bia", "2"}));
    // An empty list must clear the earlier teachers and still leave the heading in row 0.
    ShowListedTeachers(result, {});
    EXPECT_EQ(result.RowCount(), 1);
    EXPECT_EQ(result.Cell(0, 0), "Ord");
}

// A link is a 32 record directly after the teacher's own 31. LAST has no record after it at all,
// which checks the end of the table, and GRADUATE ONLY is left out because only its field 33 is
// set. The names come in table order, not sorted.
TEST(TeachingWithoutLink, ListsUndergraduateTeachersWithNoLinkRightAfterThem) {
    const StringGrid table = Table({
        Record("31", {{3, "LINKED"}, {32, "1"}}), Record("32", {{2, "999"}}),
        Record("31", {{3, "NO LINK"}, {31, " 1 "}}),
        Record("31", {{3, "GRADUATE ONLY"}, {33, "1"}}),
        Record("31", {{3, "LAST"}, {31, "1"}}),
    });
    EXPECT_EQ(Names(TeachingWithoutLink(table)), (std::vector<std::string>{"NO LINK", "LAST"}));
}

TEST(ActivityFilter, ValueRules) {
    const struct {
        const char* text;
        // A leading blank is accepted, but a trailing one makes the whole text invalid: " 2" gives
        // 2 and "2 " gives 0. A negative number keeps its sign.
        int value;
    } ints[] = {{"", 0}, {"0", 0}, {"1", 1}, {" 2", 2}, {"2 ", 0}, {"x", 0}, {"-1", -1}};
    for (const auto& c : ints) EXPECT_EQ(IntOrZero(c.text), c.value) << c.text;
    // The first argument is the field's number, the second the text of the box. An empty or
    // non-numeric box accepts whatever the field holds.
    EXPECT_TRUE(FilterAccepts(0, ""));
    EXPECT_TRUE(FilterAccepts(5, "a"));
    EXPECT_TRUE(FilterAccepts(1, "1"));
    EXPECT_FALSE(FilterAccepts(0, "1"));
}

// Opens kTeachers before each test body. tab refers to the form's own exercise tab, so what a test
// does through it acts on the same form and table.
class ExerciseTest : public TeacherFixture {
protected:
    ExerciseTab& tab = form.exercise;
    ExerciseTest() { Open(kTeachers); }
};

// With both groups ignored at the start, the four cases are Ana, Bia, Fabi and zeca.
TEST_F(ExerciseTest, TheFilterListsNumberedByNameAndAResultLineSelectsItsTeacher) {
    tab.BtCompararClick();
    EXPECT_EQ(tab.LbFiltro.Get(), "Número de casos: 4");
    EXPECT_EQ(tab.SGResult.RowStrings(1), (std::vector<std::string>{"1", "Ana", "Ana-CPF"}));
    EXPECT_EQ(tab.SGResult.RowStrings(4), (std::vector<std::string>{"4", "zeca", "zeca-CPF"}));
    EXPECT_TRUE(tab.BtCompararEnabled.Get());
    EXPECT_GT(tab.SGResult.ColWidth(1), tab.SGResult.ColWidth(0));

    // The "Ignorar" boxes open their groups of filter boxes.
    EXPECT_FALSE(tab.GBEnsinoEnabled.Get());
    // Setting the box and running its handler are separate steps here; the group's state is
    // checked after both. Bia then leaves the list, since her empty field 31 reads 0 and the box
    // asks for 1, which makes 3 cases.
    tab.CBEnsino.Set(false);
    tab.CBEnsinoChange();
    EXPECT_TRUE(tab.GBEnsinoEnabled.Get());
    tab.BtCompararClick();
    EXPECT_EQ(tab.LbFiltro.Get(), "Número de casos: 3");
    // The 4 agrees with the list of those not in exercise in the first test: DIRCEU, Edu, Fabi and
    // Gil.
    tab.CB24.Set(1);
    tab.BtCompararClick();
    EXPECT_EQ(tab.LbFiltro.Get(), "Número de casos: 4");

    // A result's CPF, punctuated and valid, selects the teacher; an invalid one does nothing.
    form.Table.SetCell(4, 8, "52998224725");
    // Only the CPF cell of Ana's line is replaced, so finding Gil in row 8 shows that the search
    // goes by CPF, not by name, and ignores the blanks and punctuation.
    tab.SGResult.SetCell(2, 1, " 529.982.247-25 ");
    tab.SGResultSelectCell(1);
    EXPECT_EQ(form.Table.Row(), 8);
    EXPECT_EQ(form.lookup.FoundRow, 8);
    EXPECT_EQ(form.LbDocente.Get(), "Docente: Gil (52998224725)");
    // The last check digit is 4 where 5 would be valid.
    tab.SGResult.SetCell(2, 2, "529.982.247-24");
    // Moves the current row away from 8, so that staying on row 1 proves nothing was selected.
    form.Table.SetRow(1);
    tab.SGResultSelectCell(2);
    EXPECT_EQ(form.Table.Row(), 1);

    tab.BtAjudaClick();
    EXPECT_EQ(ui.shown.back().caption, "AJUDA");
}

TEST_F(ExerciseTest, InconsistentTeachingIsListedWithAWarning) {
    form.Table.SetCell(31, 8, "1");  // Gil, the last teacher, teaches undergraduates without a link
    // A marker text, to show at the end that this button leaves the label alone.
    tab.LbFiltro.Set("kept");
    tab.Button7Click();
    EXPECT_EQ(tab.SGResult.RowCount(), 6);
    EXPECT_EQ(tab.SGResult.RowStrings(5), (std::vector<std::string>{"5", "Gil", "Gil-CPF"}));
    EXPECT_EQ(ui.LastText(),
              "Vincular docente a curso de Graduação quando informada a opção Ensino em curso de Graduação no campo "
              "Atuação do docente.");
    EXPECT_EQ(tab.LbFiltro.Get(), "kept");
}

}  // namespace
}  // namespace quiralto::teacher::testing
