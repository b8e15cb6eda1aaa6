// The "Busca" and "Busca Est." tabs: step-by-step searches and their
// messages, the batch searches with their copies and removals.
#include "common/form/substring_keys.h"
#include "common/text_utils.h"
#include "teacher/activity_update.h"
#include "tests/teacher/teacher_fixture.h"

namespace quiralto::teacher::testing {
namespace {

// Rows 1-3 ANA (two links), 4 BRUNO (no link), 5-6 ANA MARIA, 7-9 CELIA (the last, two links).
const std::vector<std::string> kTeachers = {
    Record("31", {{3, "ANA SILVA"}, {4, "11111111111"}}),
    Record("32", {{2, "100"}}),
    Record("32", {{2, "200"}}),
    Record("31", {{3, "BRUNO COSTA"}, {4, "22222222222"}}),
    Record("31", {{3, "ANA MARIA"}, {4, "33333333333"}}),
    Record("32", {{2, "100"}}),
    Record("31", {{3, "CELIA ANA"}, {4, "11111111111"}}),
    Record("32", {{2, "300"}}),
    Record("32", {{2, "100"}}),
};

TEST(SubstringKeys, ReportsEveryKeyContainedInATextAsAPlainSearchWould) {
    // The keys overlap on purpose: he ends inside she and begins hers, the duplicate he must be
    // reported under both of its indexes, and the empty key must not be reported at all.
    const std::vector<std::string> keys = {"he", "she", "his", "hers", "", "e", "he", "xyz", "ssh"};
    const SubstringKeys finder(keys);
    // Texts such as hhe and sssh make a key start inside a failed attempt at it, where a search
    // that restarts too late would miss it.
    for (const std::string text : {"ushers", "", "shhisheq", "hhe", "sssh", "x"}) {
        std::vector<int> reported(keys.size(), 0);
        // A key may occur more than once in a text, so the callback only sets a mark by index and
        // does not count.
        finder.ForEachIn(text, [&](int k) { reported[static_cast<std::size_t>(k)] = 1; });
        for (std::size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(reported[k] == 1, !keys[k].empty() && Contains(text, keys[k])) << text << " / " << keys[k];
    }
}

class SearchTest : public TeacherFixture {
protected:
    SearchTab& tab = form.search;
    SearchTest() { Open(kTeachers); }
};

// Rows 1 and 7 hold the same CPF. The presses run on one form and build on each other; nullptr
// means pressing again without touching the box, which is what carries the search from row 1 to
// row 7.
TEST_F(SearchTest, EachCpfPressGoesOnToTheNextTeacherAndAMissStartsOver) {
    const struct {
        const char* typed;
        int selected;  // the main grid's row after the press
        const char* boxAfter;
        std::vector<std::string> messages;
    } presses[] = {
        {"11111111111", 1, "11111111111", {}},
        {nullptr, 7, "11111111111", {}},
        // Nothing more: the round ends without a message, the box is emptied.
        {nullptr, 7, "", {}},
        {"'22222222222", 4, "22222222222", {}},  // twelve characters: the first one goes
        {"99999999999", 4, "", {"Docente CPF: 99999999999 não foi encontrado!"}},
    };
    for (const auto& p : presses) {
        ui.Clear();
        // Leaving the box already selects a holder and resets the search position, so the press
        // that follows starts from the top and finds that same row.
        if (p.typed) {
            // Typed, then the box is left for the button.
            tab.EditCpfEnter();
            tab.EditCpf.Set(p.typed);
            tab.EditCpfEditingDone();
        }
        tab.BtPesquisarCPFClick();
        EXPECT_EQ(form.Table.Row(), p.selected) << (p.typed ? p.typed : "again");
        EXPECT_EQ(tab.EditCpf.Get(), p.boxAfter) << (p.typed ? p.typed : "again");
        EXPECT_EQ(ui.Texts(), p.messages) << (p.typed ? p.typed : "again");
    }
    // The miss changed neither the selected row nor the label, so both still belong to the last
    // teacher found.
    EXPECT_EQ(form.LbDocente.Get(), "Docente: BRUNO COSTA (22222222222)");
}

TEST_F(SearchTest, NameAndCourseSearchesAndTheirMessages) {
    // The blanks in front, the small letters and the accent must not prevent the match with CELIA
    // ANA. The box is put into capitals but keeps its blanks and accent.
    tab.EditNome.Set("  celia ána");
    tab.BtPesquisarNomeClick();
    EXPECT_EQ(form.Table.Row(), 7);
    EXPECT_EQ(tab.EditNome.Get(), "  CELIA ÁNA");
    ui.Clear();
    tab.BtPesquisarNomeClick();
    // The round ended after the last row: the box is emptied.
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Busca Encerrada!"});
    EXPECT_EQ(tab.EditNome.Get(), "");
    ui.Clear();
    tab.EditNome.Set("JOSE");
    tab.BtPesquisarNomeClick();
    // The round before has ended, so this search starts at the top and finds nothing at all; that
    // gives the extra message before the closing one.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Docente Nome: JOSE não foi encontrado!", "Busca Encerrada!"}));

    ui.Clear();
    tab.EditCurso.Set(" 300 ");
    tab.BtPesquisarCursoClick();
    // A course search stops at the link, row 8, not at its teacher in row 7, while the label names
    // the teacher above the link.
    EXPECT_EQ(form.Table.Row(), 8);
    EXPECT_EQ(form.LbDocente.Get(), "Docente: CELIA ANA (11111111111)");
    // A miss after a find only ends the round; from the top, the miss is told.
    for (int press = 0; press < 2; ++press) {
        tab.EditCurso.Set("999");
        tab.BtPesquisarCursoClick();
        EXPECT_EQ(tab.EditCurso.Get(), "");
    }
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Curso: 999 não foi encontrado!"});
}

TEST_F(SearchTest, LeavingTheCpfBoxSelectsTheNextHolderAndResetsTheSearch) {
    tab.EditCpf.Set("11111111111");
    tab.EditCpfEditingDone();
    EXPECT_EQ(form.Table.Row(), 1);
    // The row is selected but the position is back at 0; otherwise the press below would go on
    // from row 1 and land on row 7.
    EXPECT_EQ(form.lookup.cursor.SearchPos, 0);
    tab.BtPesquisarCPFClick();  // from the top again
    EXPECT_EQ(form.Table.Row(), 1);
    EXPECT_TRUE(ui.Texts().empty());
}

TEST_F(TeacherFixture, NamesAreFoundWithOrWithoutAccentsAndCaseInFilesOfEitherEncoding) {
    // Both files hold the same names, in UTF-8 and in single bytes, so the expected rows are the
    // same for each and a difference points to the decoding.
    const struct {
        const char* encoding;
        const char* first;  // a teacher's name as the file holds it
        const char* second;
    } files[] = {
        {"UTF-8", "JOSÉ DA CONCEIÇÃO", "Maria José"},
        {"Windows-1252", "JOS\xC9 DA CONCEI\xC7\xC3O", "Maria Jos\xE9"},
    };
    const struct {
        const char* typed;
        std::vector<int> rows;  // the rows one press after another selects
    } keys[] = {
        {"josé", {1, 3}},
        {"JOSE DA CONCEICAO", {1}},
        {"conceição", {1}},
        {"MARIA JOSE", {3}},
    };
    // From the second file on, Open finds the copies of the previous batch run unsaved and asks
    // about them; the No has to be queued before the call.
    for (const auto& f : files) {
        // The copies of the batch search before are not kept.
        if (&f != files) ui.answers = {Answer::No};
        Open({Record("31", {{3, f.first}, {4, "11111111111"}}), Record("32", {{2, "100"}}),
              Record("31", {{3, f.second}, {4, "22222222222"}})},
             std::string("docentes-") + f.encoding + ".txt");
        for (const auto& k : keys) {
            // Each key starts from the top; without the reset the position left by the key before
            // could skip row 1.
            form.lookup.ResetSearch();
            for (int row : k.rows) {
                ui.Clear();
                form.search.EditNome.Set(k.typed);
                form.search.BtPesquisarNomeClick();
                EXPECT_EQ(form.Table.Row(), row) << f.encoding << " / " << k.typed;
                // Row 3 is the last teacher, so a find there also ends the round and brings the
                // one message; a find in row 1 brings none.
                EXPECT_EQ(ui.Texts().size(), row == 3 ? 1u : 0u)
                    << f.encoding << " / " << k.typed;  // "Busca Encerrada!"
            }
        }
        // The two blanks in the first name are reduced to one before comparing. JOÃO is in neither
        // file and stays without the Ok mark.
        form.batch.MmCPF2.SetLines({"josé  da conceição", "MARIA JOSE", "JOÃO"});
        form.batch.BtPesquisarNome2Click();
        EXPECT_EQ(form.batch.MmCPF2.Lines(),
                  (std::vector<std::string>{"josé  da conceição - Ok", "MARIA JOSE - Ok", "JOÃO"}))
            << f.encoding;
        // Linking works on a copy, so the form's own table stays as opened. Part of a name is
        // enough: Conceicao marks row 1 and maria josé marks row 3.
        StringGrid table = form.Table;
        const CourseLinkOutcome linked = LinkCourse(table, {"Conceicao", "maria josé"}, "500", /*byName=*/true);
        EXPECT_EQ(linked.marked, 2) << f.encoding;
        EXPECT_EQ(linked.notFound, "") << f.encoding;
    }
}

class BatchTest : public TeacherFixture {
protected:
    BatchSearchTab& tab = form.batch;
    // An untouched copy of the records, since the form's table loses rows when teachers are
    // removed. Row numbers in the expectations refer to this one.
    StringGrid original = Table(kTeachers);
    BatchTest() { Open(kTeachers); }

    // Builds the memo text expected for the given rows: the header line first, then each record
    // with 38 fields for a teacher and 2 for a link.
    std::vector<std::string> Lines(const std::vector<int>& rows) const {
        std::vector<std::string> lines{"30|1234"};
        for (int r : rows) lines.push_back(RecordLine(original, r, IsTeacherRow(original, r) ? 38 : 2));
        return lines;
    }
};

TEST_F(BatchTest, CpfListCopiesOrRemovesWholeBlocksTheLastTeachersLinksIncluded) {
    // In the first case the second 11111111111 reaches CELIA in rows 7 to 9 because ANA SILVA's
    // block, rows 1 to 3, is gone by then. Without removal, as in the last case, each line
    // searches the full table and copies rows 1 to 3 again.
    const struct {
        const char* what;
        std::vector<std::string> list;
        bool remove;
        std::vector<std::string> listAfter;
        std::vector<int> copied;  // rows of the original table, in memo order
        std::vector<int> left;
    } cases[] = {
        {"the last teacher with both links; a CPF two teachers hold finds the first, then the next",
         {"33333333333", "11111111111", "11111111111"},
         true,
         {"33333333333 - Ok", "11111111111 - Ok", "11111111111 - Ok"},
         {5, 6, 1, 2, 3, 7, 8, 9},
         {4}},
        {"a line cut to eleven characters; one not found; an empty one",
         {" 22222222222xyz ", "99999999999", ""},
         true,
         {" 22222222222xyz  - Ok", "99999999999", ""},
         {4},
         {1, 2, 3, 5, 6, 7, 8, 9}},
        {"a CPF copied with dots and a dash, a name after it",
         {"222.222.222-22 JOAO"},
         true,
         {"222.222.222-22 JOAO - Ok"},
         {4},
         {1, 2, 3, 5, 6, 7, 8, 9}},
        {"without removal the same teacher is copied each time",
         {"111", "111"},
         false,
         {"111 - Ok", "111 - Ok"},
         {1, 2, 3, 1, 2, 3},
         {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        // Each case needs the full nine records again, as the one before may have removed some.
        Open(kTeachers);
        tab.MmCPF2.SetLines(c.list);
        tab.cbExluir.Set(c.remove);
        ui.Clear();
        // The question comes only with the removal box ticked, so an answer is queued only then.
        if (c.remove) ui.answers = {Answer::Yes};
        tab.BtPesquisarCPF2Click();
        EXPECT_EQ(tab.MmCPF2.Lines(), c.listAfter) << c.what;
        EXPECT_EQ(form.FoundMemo.Lines(), Lines(c.copied)) << c.what;
        EXPECT_EQ(ui.LastText(), "Concluído! Veja na outra abra.") << c.what;
        EXPECT_EQ(form.PageIndex.Get(), TabBusca) << c.what;
        // Asserted, because the loop below reads the rows by index. The extra row is the title
        // row.
        ASSERT_EQ(form.Table.RowCount(), static_cast<int>(c.left.size()) + 1) << c.what;
        for (std::size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(form.Table.RowStrings(static_cast<int>(i) + 1), original.RowStrings(c.left[i])) << c.what;
        // Only a removal changes the migration file; copying leaves it saved but makes the memo
        // unsaved.
        EXPECT_EQ(form.MigrationSaved(), !c.remove) << c.what;
        EXPECT_FALSE(form.FoundMemoSaved()) << c.what;
        EXPECT_EQ(form.Table.Row(), 1) << c.what;
        // Clears the unsaved state this case leaves behind, so that the next Open has nothing to
        // ask.
        form.MarkOpened();
    }
    // The last case removed nothing, so the counts are those of the whole file.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 9    -    Nr Docentes: 4");
}

TEST_F(BatchTest, RemovalIsAskedAndTheCountsFollow) {
    tab.MmCPF2.SetLines({"11111111111"});
    tab.cbExluir.Set(true);
    ui.answers = {Answer::No};
    // A No unticks the box and keeps the table whole, but the teachers are still copied; these
    // unsaved copies cause the second question of the next run.
    tab.BtPesquisarCPF2Click();
    EXPECT_FALSE(tab.cbExluir.Get());
    EXPECT_EQ(form.Table.RowCount(), 10);
    EXPECT_EQ(ui.Texts().front(), "Deseja excluir os docentes localizados do arquivo de migração?");

    // Unsaved found records are offered for saving before a new run empties the memo.
    tab.cbExluir.Set(true);
    ui.Clear();
    // The answers are used in the order of the questions: Yes to the removal, No to saving the
    // copies.
    ui.answers = {Answer::Yes, Answer::No};
    tab.MmCPF2.SetLines({"22222222222"});
    tab.BtPesquisarCPF2Click();
    EXPECT_EQ(ui.Texts()[1], "Tem dados de erros não salvos, deseja salvar?");
    EXPECT_EQ(form.FoundMemo.Lines(), Lines({4}));
    // BRUNO has no links, so his block is a single record: 9 becomes 8 and 4 teachers become 3.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 8    -    Nr Docentes: 3");
    EXPECT_EQ(form.lookup.FoundRow, 4);  // the row the removed block stood at
}

TEST_F(BatchTest, NameListMatchesWithoutAccentsOrDoubleBlanksAndNeverRemoves) {
    tab.MmCPF2.SetLines({"  Ána  Maria ", "bruno   costa", "celia", "JOSE", "ana"});
    tab.cbExluir.Set(true);
    // No answer is queued: a search by name asks nothing and removes nothing, although the box is
    // ticked.
    tab.BtPesquisarNome2Click();
    EXPECT_EQ(tab.MmCPF2.Lines(),
              (std::vector<std::string>{"  Ána  Maria  - Ok", "bruno   costa", "celia - Ok", "JOSE", "ana - Ok"}));
    // Three blanks made two by the single pass: "BRUNO  COSTA" is not in the file.
    EXPECT_EQ(form.FoundMemo.Lines(), Lines({5, 6, 7, 8, 9, 1, 2, 3}));
    EXPECT_EQ(form.Table.RowCount(), 10);
    EXPECT_TRUE(form.MigrationSaved());
    // The memo can be saved as the found-records file.
    EXPECT_FALSE(form.FoundMemoSaved());
    // The path the save dialog will return has to be queued before the click. The suggested name
    // is the opened file's with _ToCorrect added.
    ui.saveFiles.push_back(home.File("Erros/docentes_ToCorrect.txt"));
    form.search.BtSalvarErrosClick();
    EXPECT_EQ(ui.fileRequests.back().fileName, "docentes_ToCorrect.txt");
    // The file holds the memo's lines, the header among them, and ends with a line break.
    EXPECT_EQ(home.Read("Erros/docentes_ToCorrect.txt"), JoinLines(form.FoundMemo.Lines()) + "\r\n");
    EXPECT_TRUE(form.FoundMemoSaved());
    EXPECT_EQ(form.search.lbErros.Get(), home.File("Erros/docentes_ToCorrect.txt"));
}

}  // namespace
}  // namespace quiralto::teacher::testing
