// The cleaning buttons above the main grid and "Alunos Desatualizados": what
// each removes or lists on files that mix one- and two-record students, its
// messages and the saved flags.
#include <algorithm>
#include <vector>

#include "common/form/grid_index.h"
#include "tests/student/student_fixture.h"

namespace quiralto::student::testing {
namespace {

// Fields are addressed by number, here 3 for the name and 4 for the CPF. An empty CPF is allowed
// and gives a student that the CPF lookups pass over.
std::string S41(const std::string& name, const std::string& cpf) { return Record("41", {{3, name}, {4, cpf}}); }
// The defaults make an enrolled record, situation 2, that entered in the first semester of 2024.
// Tests pass 5 for a transfer, 4 for an unlinked record and -1 for an out-of-date one. The entry
// holds the semester in two digits and then the year, so 022023 is earlier than 012024 although it
// is greater as text.
std::string S42(const std::string& ra, const std::string& course, const std::string& situation = "2",
                const std::string& entry = "012024") {
    return Record("42", {{2, ra}, {4, course}, {7, situation}, {13, entry}});
}

class CleaningTest : public StudentFixture {
protected:
    // Both references are bound to objects inside the inherited form, so they show the state after
    // a reload or a click without being set again.
    StringGrid& table = form.sgAlunoAtual;
    MemoModel& found = form.search.MmExtracao;

    // The e-MEC list knows the courses of the files below, so the counts
    // after a change report no unknown course.
    CleaningTest() {
        // Code 100 is stored with blanks around it while the records carry it plain, so the tests
        // pass just when codes are compared trimmed.
        StringGrid& courses = form.courses.SGCursosEMEC;
        const std::vector<std::pair<std::string, std::string>> list = {
            {" 100 ", "Licenciatura"}, {"200", "Bacharelado"}, {"300", "Bacharelado"}, {"400", "Tecnológico"}};
        // The extra row is title row 0: four courses need five rows, and course i goes to row i +
        // 1.
        courses.SetRowCount(static_cast<int>(list.size()) + 1);
        for (std::size_t i = 0; i < list.size(); ++i)
            courses.SetRowCells(static_cast<int>(i) + 1, std::vector<std::string>{list[i].first, list[i].second});
    }

    // "type:name or RA" of every row, in table order.
    std::vector<std::string> Rows() const {
        // Column numbers equal field numbers, with the record type in column 1. A record 41 is
        // shown by its name, another row by field 2, so ANA's block reads 41:ANA, 42:1 and a
        // record with an empty RA reads 42: with nothing after it.
        std::vector<std::string> rows;
        for (int r = 1; r < table.RowCount(); ++r)
            rows.push_back(table.CellText(1, r) + ":" + table.CellText(table.CellIs(1, r, "41") ? 3 : 2, r));
        return rows;
    }
    std::vector<std::string> TableLines() const {
        // These are whole record lines, so comparing them before and after an action also shows a
        // change in a field that Rows leaves out.
        std::vector<std::string> lines;
        for (int r = 1; r < table.RowCount(); ++r) lines.push_back(form.RecordLine(r));
        return lines;
    }
    // The lines of the given rows as the memo gets them.
    std::vector<std::string> LinesOf(std::initializer_list<int> rows) const {
        // Take the lines before clicking a button that deletes rows, because the numbers are
        // positions in the table as it stands at the call. The result keeps the order of the
        // arguments.
        std::vector<std::string> lines;
        for (int r : rows) lines.push_back(form.RecordLine(r));
        return lines;
    }
};

// Rows 1-2 ANA, 3-5 BRUNO (transfer; his new course unlinked), 6-7 CAIO (unlinked), 8-9 DORA.
const std::vector<std::string> kMixed = {
    S41("ANA", "11111111111"),   S42("1", "100"),
    S41("BRUNO", "22222222222"), S42("2", "100", "5"), S42("2", "200", "4"),
    S41("CAIO", "33333333333"),  S42("3", "200", "4"),
    S41("DORA", "44444444444"),  S42("4", "300"),
};

// ---------------------------------------------------------------- "Corrigir Licenc."

TEST_F(CleaningTest, LicentiateFieldsFollowTheDegreeOfTheCourseInTheEmecList) {
    LoadTable(
        MigrationText("40", {
                                S41("ANA", "1"), Record("42", {{4, "100"}}),             // licentiate, fields empty
                                S41("BIA", "2"), Record("42", {{4, "100"}, {10, "1"}}),  // licentiate, field 10 kept
                                S41("CIA", "3"), Record("42", {{4, "200"}, {10, "1"}, {11, "0"}}),  // bachelor
                                S41("DAN", "4"), Record("42", {{4, "999"}, {10, "0"}, {11, "1"}}),  // not in the list
                            }));
    form.cleaning.BtClipboardCursosClick();
    // The pairs are fields 10 and 11. On the licentiate course an empty field becomes 0 and a
    // filled one stays, so BIA keeps her 1 and gets a 0 beside it. On a bachelor's course, and on
    // a code missing from the list, both fields are emptied whatever they held.
    const std::vector<std::pair<std::string, std::string>> expected = {{"0", "0"}, {"1", "0"}, {"", ""}, {"", ""}};
    for (int i = 0; i < 4; ++i) {
        // The students here have two rows each, so the records 42 stand in rows 2, 4, 6 and 8.
        const int row = 2 + 2 * i;
        const auto fields = std::make_pair(table.CellText(10, row), table.CellText(11, row));
        EXPECT_EQ(fields, expected[static_cast<std::size_t>(i)]) << "row " << row;
    }
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_TRUE(ui.shown.empty());

    // The degree comes back in upper case although the list has it as Licenciatura. An unknown
    // code and an empty one both give an empty text.
    EXPECT_EQ(form.cleaning.CourseDegree("100"), "LICENCIATURA");
    EXPECT_EQ(form.cleaning.CourseDegree("999"), "");
    EXPECT_EQ(form.cleaning.CourseDegree(""), "");
}

TEST_F(CleaningTest, LicentiateFieldsAlreadyRightLeaveTheTableSaved) {
    // Course 200 is a bachelor's and fields 10 and 11 are not filled, which is already the right
    // state. The saved flag has to follow real changes of cells, not the click.
    LoadTable(MigrationText("40", {S41("ANA", "1"), Record("42", {{4, "200"}})}));
    form.cleaning.BtClipboardCursosClick();
    EXPECT_TRUE(form.MigrationSaved());
}

// ---------------------------------------------------------------- "Excluir Linha"

TEST_F(CleaningTest, DeletingTheSelectedRowAsksFirst) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        // The file is loaded anew for both answers, since the Yes round takes a row out.
        LoadTable(MigrationText("40", kMixed));
        // The arguments are column and row; row 3 is BRUNO's record 41.
        table.SetCurrent(1, 3);
        ui.Clear();
        ui.answers = {answer};
        form.cleaning.BtExcluirLinhaClick();
        EXPECT_EQ(ui.shown.at(0).text, "Excluir a linha selecionada?");
        EXPECT_EQ(ui.shown.at(0).caption, "AVISO");
        EXPECT_EQ(table.RowCount(), answer == Answer::Yes ? 9 : 10);
        // After the deletion BRUNO's first record 42 moves up into row 3, and its field 3 is
        // empty. The rest of his block is not removed with the selected row.
        EXPECT_EQ(table.CellText(3, 3), answer == Answer::Yes ? "" : "BRUNO");
        EXPECT_EQ(form.MigrationSaved(), answer != Answer::Yes);
        // One record less is also one student less here, because the deleted row was a record 41.
        EXPECT_EQ(form.LbRegistro.Get(), answer == Answer::Yes ? "Nr Registros: 8    -    Nr Alunos: 3"
                                                               : "Nr Registros: 9    -    Nr Alunos: 4");
    }
}

TEST_F(CleaningTest, TheTitleRowIsNeverDeleted) {
    // Without records the table is the title row alone. A Yes is queued, so the row must survive
    // even when the user agrees to delete.
    LoadTable(MigrationText("40", {}));
    ui.answers = {Answer::Yes};
    form.cleaning.BtExcluirLinhaClick();
    EXPECT_EQ(table.RowCount(), 1);
    // The title of column 1 is its field number, which shows that row 0 is still the title.
    EXPECT_EQ(table.CellText(1, 0), "1");
    EXPECT_TRUE(form.MigrationSaved());
}

// ---------------------------------------------------------------- "Excluir Duplic."

TEST_F(CleaningTest, DuplicatesGoAndOnlyAdjacentOnesAreCounted) {
    // Past its first hundred characters the record above has one field more.
    const std::string longName(100, 'Z');
    // The name of 100 characters pushes field 70 beyond the part of the line that decides, so the
    // two records pass for duplicates though their lines are not equal.
    const std::string moreFields = Record("42", {{2, "3"}, {3, longName}, {4, "400"}, {70, "X"}});
    const std::string fewerFields = Record("42", {{2, "3"}, {3, longName}, {4, "400"}});
    LoadTable(MigrationText("40", {
                                      S41("ANA", "11111111111"),
                                      S42("1", "100"),
                                      S42("1", "100"),  // same line twice
                                      S41("BRUNO", "22222222222"),
                                      S42("2", "100", "5"),
                                      S42("2", "200"),
                                      S41("BRUNO", "22222222222"),
                                      S42("2", "100", "5"),
                                      S42("2", "200"),  // the same student again
                                      S41("SEM CPF 1", ""),
                                      S42("5", "100"),
                                      S41("SEM CPF 2", ""),
                                      S42("6", "100"),  // no CPF: another student
                                      S41("CAIO", "33333333333"),
                                      moreFields,
                                      fewerFields,
                                  }));
    form.cleaning.BtExcluirDupClick();
    // Sixteen records become eleven. Gone are ANA's repeated line, BRUNO's second block of three
    // rows and the lower of CAIO's two records 42. An empty CPF is no shared key, so both students
    // without one stay.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"41:ANA", "42:1", "41:BRUNO", "42:2", "42:2", "41:SEM CPF 1", "42:5",
                                                "41:SEM CPF 2", "42:6", "41:CAIO", "42:3"}));
    // Row 11 is CAIO's remaining record 42, and the X shows that the upper one of the pair was
    // kept.
    EXPECT_EQ(table.CellText(70, 11), "X");
    // Five rows went but two are counted, the repeats of ANA and CAIO that directly follow their
    // twins. BRUNO's second block stands apart from his first and is left out of the number.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Número de casos duplicados: 2"});
    EXPECT_EQ(ui.shown.back().kind, quiralto::testing::Shown::Plain);
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 11    -    Nr Alunos: 5");
    // A busy state entered during the work must have been left again, one exit for each entry.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(CleaningTest, WithoutDuplicatesNothingIsShownAndTheTableStaysSaved) {
    // BRUNO's two records 42 share an RA but differ in course and situation, so they are not
    // duplicates.
    LoadTable(MigrationText("40", kMixed));
    form.cleaning.BtExcluirDupClick();
    EXPECT_EQ(table.RowCount(), 10);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(form.MigrationSaved());
}

// Step 4 looks every student up by CPF with the batch tab's operation; it
// must give what FindStudentByCpf gives student after student.
TEST_F(CleaningTest, EveryStudentIsLookedUpAgainWithTheBatchOperation) {
    // ANA's two blocks have different records 42, so the duplicate removal takes nothing and the
    // table keeps 9 records and the title. Her CPF stands in field 4 of rows 1, 4 and 8, so the
    // lookups must agree on which of several hits they use and in what order.
    const std::vector<std::string> file = {
        S41("ANA", "11111111111"), S42("1", "100"),
        S41("BIA", "22222222222"), S42("2", "X11111111111"),  // a course code holding ANA's CPF
        S41("CAIO", "33333333333"), S42("3", "100", "5"), S42("3", "200"),
        S41("ANA", "11111111111"), S42("9", "100"),
    };
    // Extraction is left to the tests below, because it asks for confirmation and takes rows out
    // of the table.
    for (const int operation : {OpLocate, OpCopy}) {
        LoadTable(MigrationText("40", file));
        form.batch.RGO.Set(operation);
        // This walk is the reference: one lookup for each record 41 from top to bottom. The memo,
        // the current row and the search box it leaves are kept for comparison with the button.
        for (int r = 1; r < table.RowCount(); ++r)
            if (table.CellIs(1, r, "41")) form.lookup.FindStudentByCpf(table.Cell(4, r), operation, true);
        const std::vector<std::string> expectedMemo = found.Lines();
        const int expectedRow = table.Row();
        const std::string expectedCpf = form.search.EditCpf.Get();

        // The button must start without the lines of the reference walk, or a copy would add to
        // them and the memos would differ.
        found.Clear();
        LoadTable(MigrationText("40", file));
        table.SetCurrent(1, 1);
        form.cleaning.BtExcluirDupClick();
        EXPECT_EQ(found.Lines(), expectedMemo) << "operation " << operation;
        EXPECT_EQ(table.Row(), expectedRow);
        EXPECT_EQ(form.search.EditCpf.Get(), expectedCpf);
        EXPECT_EQ(table.RowCount(), 10);
        // Locating leaves the memo as saved, while copying writes lines to it.
        EXPECT_EQ(form.FoundMemoSaved(), operation == OpLocate);
    }
}

TEST_F(CleaningTest, ExtractingEveryStudentIsConfirmedFirst) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        LoadTable(MigrationText("40", kMixed));
        // The Yes round fills the memo, and the No round must find it empty at its end.
        found.Clear();
        form.batch.RGO.Set(OpExtract);
        ui.Clear();
        ui.answers = {answer};
        form.cleaning.BtExcluirDupClick();
        EXPECT_EQ(ui.shown.at(0).text, "Esta operação altera o arquivo corrente.\rExtrair os dados?");
        EXPECT_EQ(ui.shown.at(0).caption, "ALERTA");
        if (answer == Answer::Yes) {
            // The four students of kMixed have a CPF each, so all are extracted and only the title
            // row is left.
            EXPECT_EQ(table.RowCount(), 1);
            EXPECT_EQ(found.LineCount(), 10);  // the header and every record, in file order
            EXPECT_EQ(found.Line(2).substr(0, 3), "42|");
            EXPECT_FALSE(form.MigrationSaved());
        } else {
            EXPECT_EQ(table.RowCount(), 10);
            EXPECT_TRUE(found.Empty());
            EXPECT_TRUE(form.MigrationSaved());
        }
    }
}

// The index behind step 4 finds what a walk over field 4 finds, also for a
// key that many longer fields hold.
TEST(Field4Index, FindsEveryRowWhoseField4HoldsTheKeyInTableOrder) {
    // The second size makes some keys very common: with 2000 long fields the key 7 hits 2001 rows,
    // the value 7 itself and each long field, since 12345678901 contains a 7.
    for (const int longFields : {3, 2000}) {
        StringGrid g(5, 1, 1, 1);
        const std::vector<std::string> values = {"0", "10", "0", "X0Y", "", "7"};
        for (const auto& v : values) g.AppendRow({"", "42", "", "", v});
        // The last digit runs from 0 to 9 in turn, so the key 123456789010 hits one long field in
        // ten: 200 of 2000, and 1 of 3.
        for (int i = 0; i < longFields; ++i) g.AppendRow({"", "42", "", "", "12345678901" + std::to_string(i % 10)});
        const Field4Index index(g);
        for (const std::string key : {"0", "10", "7", "X", "", "123456789010", "99"}) {
            std::vector<int> walk;
            // The expected rows come from ContainsKey, so the test fixes no meaning of its own for
            // the empty key; the index has to agree with the walk.
            for (int r = 1; r < g.RowCount(); ++r)
                if (ContainsKey(g.Cell(4, r), key)) walk.push_back(r);
            EXPECT_EQ(index.RowsContaining(key), walk) << key << " " << longFields;
            // A second lookup of the same key must give the same rows, unchanged by the first.
            EXPECT_EQ(index.RowsContaining(key), walk) << key << " again";
        }
    }
}

// ---------------------------------------------------------------- "Excluir Erros"

TEST_F(CleaningTest, RowsMarkedAsErrorsInAnyCaseAreDeletedAndCounted) {
    // The mark is read from the first field. Text may follow it there, as in ERRO NO CAMPO, and
    // the row may have further fields or none.
    LoadTable(MigrationText("40", {S41("ANA", "1"), S42("1", "100"), "erro|x", S41("BIA", "2"), "ERRO NO CAMPO|y",
                                   S42("2", "100"), "Erro"}));
    form.cleaning.BtExcluirErrosClick();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"41:ANA", "42:1", "41:BIA", "42:2"}));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Linhas com Erro: 3"});
    EXPECT_FALSE(form.MigrationSaved());

    // On the table just cleaned there is nothing to delete, and a count of zero is not shown.
    ui.Clear();
    form.cleaning.BtExcluirErrosClick();
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CleaningTest, ExtractingEveryStudentCountsTheCoursesOnce) {
    std::vector<std::string> file = kMixed;
    file.push_back(S41("SEM CPF", ""));  // no CPF: never looked up, so it stays
    file.push_back(S42("9", "999"));     // on a course the list lacks
    LoadTable(MigrationText("40", file));
    form.courses.NewFile();
    form.batch.RGO.Set(OpExtract);
    ui.answers = {Answer::Yes};
    form.cleaning.BtExcluirDupClick();
    const std::vector<std::string> texts = ui.Texts();
    // The texts also hold the confirmation, so one message is counted instead of comparing the
    // whole list. Four students leave in one click, and the course report must not come again for
    // each of them.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Cursos não encontrados na lista do e-MEC: \r999\r"), 1);
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 2    -    Nr Alunos: 1");
}

// ---------------------------------------------------------------- "Excluir Desvinc."

TEST_F(CleaningTest, UnlinkedStudentsMoveWholeToTheFoundRecords) {
    LoadTable(MigrationText("40", kMixed));
    // The lines are taken before the click, because it removes these rows from the table.
    const std::vector<std::string> caio = LinesOf({6, 7});
    const std::vector<std::string> bruno = LinesOf({3, 4, 5});
    form.cleaning.BtExcluriDesvincClick();

    // BRUNO has situation 4 in his second record 42 alone, yet his transfer record leaves with it,
    // so no record stays behind without its student.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"41:ANA", "42:1", "41:DORA", "42:4"}));
    std::vector<std::string> memo{"40|1234"};
    memo.insert(memo.end(), caio.begin(), caio.end());  // from the end of the file up
    memo.insert(memo.end(), bruno.begin(), bruno.end());
    EXPECT_EQ(found.Lines(), memo);
    // The message counts students, not the five rows moved.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Alunos desvinculados: 2"});
    // The move changes the table and the memo alike, so both lose their saved flag.
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 4    -    Nr Alunos: 2");
}

TEST_F(CleaningTest, UnlinkedStudentsGoneTheCoursesAreCountedOnce) {
    std::vector<std::string> file = kMixed;
    file.back() = S42("4", "999");  // DORA stays, on a course the list lacks
    LoadTable(MigrationText("40", file));
    form.courses.NewFile();
    form.cleaning.BtExcluriDesvincClick();
    // The order is part of the check: the course report comes before the total of students.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Cursos não encontrados na lista do e-MEC: \r999\r",
                                                    "Alunos desvinculados: 2"}));
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 4    -    Nr Alunos: 2");
}

// ---------------------------------------------------------------- "Recentes"

TEST_F(CleaningTest, RecentKeepsTheMostRecentBlockOfEachRaAndNeverSplitsABlock) {
    // Entries must be compared by year and then by semester. For RA 10 the text 022023 is greater
    // than 012024, yet the block of 2024 is the recent one and stays.
    LoadTable(MigrationText("40", {
                                      S41("ANA 2023", "1"),
                                      S42("10", "100", "2", "022023"),
                                      S41("ANA 2024", "1"),
                                      S42("10", "100", "2", "012024"),
                                      S41("BRUNO 2022", "2"),
                                      S42("20", "100", "5", "022022"),
                                      S42("21", "200", "2", "012024"),
                                      S41("BRUNO 2023", "2"),
                                      S42("21", "200", "2", "012023"),
                                      S41("SEM RA 1", "3"),
                                      S42("", "100", "2", "012024"),
                                      S41("SEM RA 2", "4"),
                                      S42("", "100", "2", "012024"),
                                  }));
    form.cleaning.Button15Click();
    // The blocks left run from the latest entry to the earliest, three of 012024 and then BRUNO
    // 2023, with file order kept among equals. BRUNO 2022 goes whole, RA 20 included, although its
    // record for RA 21 has a later entry than the block kept. An empty RA is no shared key, so
    // both students without one stay.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"41:ANA 2024", "42:10", "41:SEM RA 1", "42:", "41:SEM RA 2", "42:",
                                                "41:BRUNO 2023", "42:21"}));
    EXPECT_EQ(table.CellText(13, 2), "012024");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 8    -    Nr Alunos: 4");
    EXPECT_TRUE(ui.shown.empty());
}

// ---------------------------------------------------------------- listings

TEST_F(CleaningTest, CorrectListsEveryStudentWithARecord42MarkedInField55) {
    LoadTable(MigrationText("40", {
                                      S41("ANA", "1"),
                                      Record("42", {{2, "1"}, {55, "1"}}),
                                      S41("BIA", "2"),
                                      Record("42", {{2, "2"}, {7, "5"}}),
                                      Record("42", {{2, "2"}, {55, "1"}}),
                                      S41("CAIO", "3"),
                                      Record("42", {{2, "3"}, {55, "0"}}),
                                  }));
    // A listing must leave the table alone down to the last field, so the full lines are kept for
    // comparison.
    const std::vector<std::string> before = TableLines();
    std::vector<std::string> memo{"40|1234"};
    // BIA is expected with rows 3 to 5 although the mark is in row 5 alone: one marked record
    // brings in the whole block. CAIO has 0 in field 55 and is left out.
    for (const auto& l : LinesOf({1, 2, 3, 4, 5})) memo.push_back(l);
    form.cleaning.Button6Click();
    EXPECT_EQ(found.Lines(), memo);
    EXPECT_EQ(TableLines(), before);
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_FALSE(form.FoundMemoSaved());
}

TEST_F(CleaningTest, OutOfDateStudentsAreListedAndCounted) {
    LoadTable(MigrationText("40", {S41("ANA", "1"), S42("1", "100", "-1"), S41("BIA", "2"), S42("2", "100", "5"),
                                   S42("2", "200", "-1"), S41("CAIO", "3"), S42("3", "100")}));
    // Another tab is chosen first so that the jump to the search tab can be seen. Without a hit,
    // as in the second half, the tab must stay.
    form.PageIndex.Set(TabDetalhes);
    form.cleaning.BtAlunosAtualizadosClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Número de registros encontrados: 2"});
    // The header, ANA's 2 rows and BIA's 3 make 6 lines, while the message counts the two
    // students.
    EXPECT_EQ(found.LineCount(), 1 + 2 + 3);
    EXPECT_EQ(form.PageIndex.Get(), TabBusca);

    LoadTable(MigrationText("40", {S41("CAIO", "3"), S42("3", "100")}));
    ui.Clear();
    form.PageIndex.Set(TabDetalhes);
    form.cleaning.BtAlunosAtualizadosClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Concluído sem encontrar registro!"});
    EXPECT_EQ(form.PageIndex.Get(), TabDetalhes);
}

}  // namespace
}  // namespace quiralto::student::testing
