// The tab "Busca": the code search one hit a click, "Copiar" and "Extrair"
// into the found-records memo, and the memo's tools.
#include "common/file_io.h"
#include "tests/course/course_fixture.h"

namespace quiralto::course::testing {
namespace {

// Rows 1-4: codes 1001, 2001, 1002, 3001.
const std::vector<std::string> kCourses = {Record("21", {{2, "1001"}}), Record("21", {{2, "2001"}}),
                                           Record("21", {{2, "1002"}}), Record("21", {{2, "3001"}})};

// Each test starts on the four courses of kCourses, loaded by the constructor. Grid row 0 is the
// title row, so kCourses[i] stands at row i + 1: 1001 at row 1, 3001 at row 4. The tests call the
// form's own click and editing handlers, then read the grid, the memo and the saved flags back.
class CourseSearchTest : public CourseFixture {
protected:
    SearchTab& search = form.search;

    CourseSearchTest() { LoadTable(Courses(kCourses)); }

    // Types the text (its editing done) and clicks "Pesquisar Código" as often as asked.
    std::vector<int> Search(const std::string& text, int clicks) {
        search.EditNome.Set(text);
        search.EditNomeEditingDone();
        std::vector<int> rows;
        for (int i = 0; i < clicks; ++i) {
            // Cleared before each click, so a click that finds nothing records 0 and not the row
            // of the hit before it.
            search.FoundRow = 0;
            search.BtPesquisarCodigoClick();
            rows.push_back(search.FoundRow);
        }
        return rows;
    }
};

TEST_F(CourseSearchTest, EachClickFindsTheNextCourseWhoseCodeContainsTheText) {
    // "100" is contained in 1001 and 1002, hence rows 1 and 3, then 0 when no further course
    // matches. " 10|02 " is searched as 1002, yet the box keeps the text as typed. The "not found"
    // message belongs to a search without a single hit; a series that had hits ends without it.
    const struct {
        const char* name;
        const char* text;
        int clicks;
        std::vector<int> found;
        std::vector<std::string> messages;
        const char* editAfter;
    } cases[] = {
        {"a series ends silently and empties the box", "100", 3, {1, 3, 0}, {}, ""},
        {"the last row found ends the series at once", "3001", 2, {4, 0}, {}, ""},
        {"bars and blanks around are dropped", " 10|02 ", 1, {3}, {}, " 10|02 "},
        {"not found", "999", 1, {0}, {"Curso: 999 não encontrado!"}, ""},
        {"only blanks: nothing happens", "   ", 1, {0}, {}, "   "},
    };
    for (const auto& c : cases) {
        ui.Clear();
        EXPECT_EQ(Search(c.text, c.clicks), c.found) << c.name;
        EXPECT_EQ(ui.Texts(), c.messages) << c.name;
        EXPECT_EQ(search.EditNome.Get(), c.editAfter) << c.name;
    }

    // After the end of a series the next search starts again from the top.
    Search("100", 3);
    // The text is set without the editing-done handler, so starting again at row 1 has to come
    // from the end of the series and not from the typing.
    search.EditNome.Set("100");
    search.BtPesquisarCodigoClick();
    EXPECT_EQ(search.FoundRow, 1);
}

TEST_F(CourseSearchTest, AHitBecomesTheCurrentRowAndIsShown) {
    Search("2001", 1);
    EXPECT_EQ(form.sgCurso.Row(), 2);
    EXPECT_EQ(form.detail.ShownCourseRow, 2);
    EXPECT_EQ(form.detail.sgParte1.CellText(2, 2), "2001");
}

TEST_F(CourseSearchTest, CopyTwiceGivesOneHeaderAndExtractTakesTheRowOut) {
    Search("2001", 1);
    search.CopiarAlunoClick();
    Search("3001", 1);
    search.CopiarAlunoClick();
    // The header "20|1234" goes in with the first copy; the second appends its record alone. Each
    // copy also resets the search: no found row, an empty box, the cursor on row 1.
    EXPECT_EQ(form.MmErros.Lines(), (std::vector<std::string>{"20|1234", kCourses[1], kCourses[3]}));
    EXPECT_EQ(search.FoundRow, 0);
    EXPECT_EQ(search.EditNome.Get(), "");
    EXPECT_EQ(form.sgCurso.Row(), 1);
    // Copying changes the memo and leaves the table alone, so just the memo becomes unsaved.
    EXPECT_FALSE(form.FoundMemoSaved());
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_EQ(form.sgCurso.RowCount(), 5);

    // Nothing found: a copy adds nothing.
    search.CopiarAlunoClick();
    EXPECT_EQ(form.MmErros.LineCount(), 3);

    Search("1001", 1);
    search.ExtrairAlunoClick();
    EXPECT_EQ(form.MmErros.Lines().back(), kCourses[0]);
    EXPECT_EQ(form.MmErros.LineCount(), 4);
    EXPECT_EQ(form.sgCurso.RowCount(), 4);
    // With 1001 taken out, 2001 moves up into row 1, and the detail view has to follow to the
    // course now there.
    EXPECT_EQ(form.sgCurso.CellText(2, 1), "2001");
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 3    -    Nr Alunos: 3");
    EXPECT_FALSE(form.MigrationSaved());
    EXPECT_EQ(form.detail.sgParte1.CellText(2, 2), "2001");
}

// Taking row 1 out moves 1002 into row 1, so the next click must look at row 1 once more. A search
// going on at row 2 would find 1003 and miss 1002.
TEST_F(CourseSearchTest, ASeriesGoesOnAfterAnExtractionWithoutSkippingTheNextCourse) {
    LoadTable(Courses({Record("21", {{2, "1001"}}), Record("21", {{2, "1002"}}), Record("21", {{2, "1003"}}),
                       Record("21", {{2, "2000"}})}));
    std::vector<std::string> taken;
    search.EditNome.Set("100");
    search.EditNomeEditingDone();
    for (int i = 0; i < 3; ++i) {
        search.BtPesquisarCodigoClick();
        // Read before the extraction, while FoundRow still names the course about to leave the
        // table.
        taken.push_back(form.sgCurso.CellText(2, search.FoundRow));
        search.EditNome.Set("100");  // the extraction empties the box; the officer's text stays typed
        search.ExtrairAlunoClick();
        search.EditNome.Set("100");
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(form.sgCurso.RowCount(), 2);
}

TEST_F(CourseSearchTest, MemoToolsPasteRepairAndSaveTheMemo) {
    // The clipboard mixes LF and CRLF; both end a line, and no carriage return may stay in the
    // memo.
    ui.clipboard = "20|1234\n21|1001\r\n21|1002";
    search.BtClipboardErrosClick();
    EXPECT_EQ(form.MmErros.Lines(), (std::vector<std::string>{"20|1234", "21|1001", "21|1002"}));

    // One memo line holds a line break inside it; the repair makes two lines of it, so two entries
    // become three.
    form.MmErros.SetLines({"20|1234", "21|1003\n21|1004"});
    search.BrCorrigirMemoClick();
    EXPECT_EQ(form.MmErros.Lines(), (std::vector<std::string>{"20|1234", "21|1003", "21|1004"}));

    // Marked unsaved first, so that the flag read after the save can be true through the save
    // itself.
    SavedFlags::SetMemo(form, false);
    const std::string path = home.File("Migracao/extraidos.txt");
    ui.saveFiles = {path};
    search.BtSalvarErrosClick();
    EXPECT_EQ(ui.fileRequests.back().initialFolder, form.MigrationFolder);
    EXPECT_EQ(ui.fileRequests.back().fileName, "");
    EXPECT_EQ(ReadAll(path), "20|1234\r\n21|1003\r\n21|1004\r\n");
    EXPECT_TRUE(form.FoundMemoSaved());  // written by its own "Salvar": nothing left to ask about

    // A cancelled dialog writes nothing.
    ui.saveFiles = {std::nullopt};
    form.MmErros.SetLines({"outro"});
    search.BtSalvarErrosClick();
    EXPECT_EQ(ReadAll(path), "20|1234\r\n21|1003\r\n21|1004\r\n");
}

TEST_F(CourseSearchTest, ANewTableForgetsTheCourseFound) {
    Search("3001", 1);
    EXPECT_EQ(search.FoundRow, 4);
    ui.openFiles.push_back(home.Write("Migracao/menor.txt", Courses({Record("21", {{2, "5000"}})})));
    form.BtLerCursosClick();
    search.CopiarAlunoClick();
    EXPECT_TRUE(form.MmErros.Empty());

    Search("5000", 1);
    // The title click sorts the table, after which a row number found earlier may name another
    // course. The extraction therefore does nothing, and the title row and one course remain.
    form.sgCursoTitleClick(2);
    search.ExtrairAlunoClick();
    EXPECT_EQ(form.sgCurso.RowCount(), 2);
}

}  // namespace
}  // namespace quiralto::course::testing
