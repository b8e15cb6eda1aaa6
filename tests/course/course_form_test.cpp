// Vandrel's main window: start and close, and its file handling (open, save,
// clear), with "Ap. Vagas " writing the vacancy totals into the table.
#include <algorithm>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "tests/course/course_fixture.h"

namespace quiralto::course::testing {
namespace {

// Drives the form by calling its event handlers directly. Dialog answers and file names are queued
// in ui beforehand, and the messages and file requests it recorded are checked afterwards.
class CourseFormTest : public CourseFixture {
protected:
    // Tests write this file before FormShow, which reads it, and look at it again after FormClose.
    std::string SettingsPath() const { return home.File("Documentos/Quiralto/config.ini"); }

    // Puts a file into the migration folder and answers the open dialog with it.
    std::string OfferFile(const std::string& name, const std::string& text) {
        // Only queues the path; nothing is opened until the test calls the open button's handler,
        // which takes it from the queue.
        const std::string path = home.Write("Migracao/" + name, text);
        ui.openFiles.push_back(path);
        return path;
    }
};

// Three course records and a row of another type.
std::string ThreeCourses() {
    // The header has a foreign code and an extra field, and the row "99" has a second one, so that
    // a save can show what is dropped. In the table the courses stand in rows 1, 2 and 4.
    return "20|9999|resto\r\n" + Record("21", {{2, "1001"}, {4, "2"}, {7, "1"}}) + "\r\n" +
           Record("21", {{2, "1002"}, {4, "1"}}) + "\r\n" + "99|solto\r\n" + Record("21", {{2, "1003"}}) + "\r\n";
}

// ---------------------------------------------------------------- start and close

TEST_F(CourseFormTest, StartUpMakesTheFoldersReadsTheSettingsAndLoadsLayoutListAndOffers) {
    home.Write("Documentos/Cursos_eMEC/cursos.csv", "Código,Grau,Modalidade,Curso,Local\r\n1001,B,P,DIREITO,C\r\n");
    // Folder and file name of the course list are separate keys and have to be joined. Top is
    // negative on purpose: it must come back as 0, while the valid Left stays 40.
    home.Write("Documentos/Quiralto/config.ini",
               "[IES]\r\nCodigo=1234\r\nDir eMEC=" + home.File("Documentos/Cursos_eMEC") +
                   "\r\nArq eMEC=cursos.csv\r\n[Curso]\r\nTop=-5\r\nLeft=40\r\n");
    // Starting from another tab makes the later check mean something: FormShow itself has to
    // switch to the details.
    form.PageIndex.Set(TabNomes);
    form.FormShow();

    EXPECT_EQ(form.Caption.Get(), "Quiralto: Módulo Curso - IES 1234");
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto/Curso/Migracao")));
    EXPECT_TRUE(DirectoryExists(home.File("Documentos/Quiralto/Curso/Erros")));
    EXPECT_EQ(form.MigrationFolder, home.File("Documentos/Quiralto/Curso/Migracao"));
    EXPECT_EQ(form.Position.top, 0);
    EXPECT_EQ(form.Position.left, 40);
    EXPECT_EQ(form.sgParte1.RowCount(), 45);  // the title row and the 44 fields of record 21
    EXPECT_EQ(form.sgParte1.CellText(1, 2), "Código do curso (e-MEC)");
    // The title row and the single course of the file written above.
    EXPECT_EQ(form.SGCursosNomes.RowCount(), 2);
    EXPECT_EQ(form.SGCursosNomes.CellText(3, 1), "DIREITO");
    EXPECT_EQ(form.SGCursosNomes.ColWidth(3), 158);
    EXPECT_EQ(form.PageIndex.Get(), TabDetalhes);
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());
    // The vacancy window's offer table holds the installed offers.
    EXPECT_EQ(form.FormVagas.SGCurso.RowCount(), 21);
    EXPECT_EQ(form.FormVagas.SGCurso.CellText(0, 1), "1100001");
    EXPECT_TRUE(ui.shown.empty());

    // Closing writes the module's section.
    form.Position = {12, 34};
    // Nothing is unsaved after the start-up, so closing goes through without a question and no
    // answer needs to be queued.
    EXPECT_TRUE(form.FormClose());
    const IniFile ini(SettingsPath());
    EXPECT_EQ(ini.ReadString("Curso", "Migracao", ""), form.MigrationFolder);
    // The position lists left before top, so {12, 34} is written as Top 34 and Left 12.
    EXPECT_EQ(ini.ReadString("Curso", "Top", ""), "34");
    EXPECT_EQ(ini.ReadString("Curso", "Left", ""), "12");
}

TEST_F(CourseFormTest, AMissingLayoutStopsTheStartUp) {
    FixedFolders bare{home.File("Documentos"), home.File("vazio"), home.File("local"), home.File("bin")};
    // A second form over the same ui, so its messages land in the list this test reads. The
    // settings may be written after it is built, because they are read in FormShow.
    CourseForm bareForm(ui, bare);
    home.Write("Documentos/Quiralto/config.ini", "[IES]\r\nCodigo=1234\r\n");
    bareForm.FormShow();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Arquivo de leiaute não encontrado! Reinstale o programa."});
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    // A start-up that runs to its end leaves this flag true, so false shows that this one stopped
    // early.
    EXPECT_FALSE(bareForm.MigrationSaved());
    EXPECT_TRUE(bareForm.FoundMemoSaved());  // an empty memo holds nothing to lose
}

TEST_F(CourseFormTest, ClosingWithUnsavedDataAsks) {
    home.Write("Documentos/Quiralto/config.ini", "[IES]\r\nCodigo=1234\r\n");
    LoadTable(Courses({Record("21", {{2, "1001"}})}));
    const struct {
        const char* name;
        bool tableSaved, memoSaved;
        Answer answer;
        bool closes;
        bool asked;
    } cases[] = {
        {"nothing unsaved", true, true, Answer::None, true, false},
        {"table unsaved, No", false, true, Answer::No, true, true},
        {"memo unsaved, Cancel", true, false, Answer::Cancel, false, true},
        {"table unsaved, Yes saves and stays", false, true, Answer::Yes, false, true},
    };
    for (const auto& c : cases) {
        // The flags are set directly, which lets each case combine them freely without really
        // editing the table or the memo.
        SavedFlags::SetTable(form, c.tableSaved);
        SavedFlags::SetMemo(form, c.memoSaved);
        ui.Clear();
        if (c.asked) ui.answers = {c.answer};
        // An empty optional stands for a cancelled save dialog. In the Yes case the form therefore
        // stays open with its data still unsaved.
        ui.saveFiles = {std::nullopt};
        EXPECT_EQ(form.FormClose(), c.closes) << c.name;
        // The test for an empty list comes first, as the case without a question has no first
        // message to read.
        EXPECT_EQ(!ui.shown.empty() && ui.shown[0].text == "Deseja salvar os dados atuais antes de sair?", c.asked)
            << c.name;
        // Only Yes may lead to a file dialog; No and Cancel must not open one.
        EXPECT_EQ(ui.fileRequests.size(), c.answer == Answer::Yes ? 1u : 0u) << c.name;
    }
}

// ---------------------------------------------------------------- open and save

TEST_F(CourseFormTest, OpenShowsTheFirstCourseAndSaveWritesTheHeaderAndEveryFieldOfTheLayout) {
    form.MarkOpened();
    OfferFile("cursos.txt", ThreeCourses());
    // A leftover filter text, so that the check below can see that opening a file clears it.
    form.names.LbFiltro.Set("Arquivo");
    form.BtLerCursosClick();

    ASSERT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(ui.fileRequests[0].filter, "Cursos|*.txt");
    EXPECT_EQ(form.sgCurso.RowCount(), 5);
    EXPECT_EQ(form.LbArquivo.Get(), "cursos.txt");
    EXPECT_EQ(form.names.LbFiltro.Get(), "");
    // The header row is not counted: four of the five rows are records, and three of these are
    // courses. The row of type 99 makes the difference.
    EXPECT_EQ(form.LbRegistro.Get(), "Nr Registros: 4    -    Nr Alunos: 3");
    // Row 0 is the file's header, so the first course is in row 1.
    EXPECT_EQ(form.sgCurso.Row(), 1);
    EXPECT_EQ(form.detail.ShownCourseRow, 1);
    EXPECT_EQ(form.detail.sgParte1.CellText(2, 2), "1001");
    EXPECT_EQ(form.detail.LbCurso.Get(), "Curso DIREITO - Bacharelado - Presencial");

    const std::string saved = home.File("Migracao/saida.txt");
    ui.saveFiles = {saved};
    form.BtSalvarCursoClick();
    // Request 0 was the open dialog, so the save dialog is request 1.
    EXPECT_EQ(ui.fileRequests[1].title, "Savar arquivo como");
    EXPECT_EQ(ui.fileRequests[1].filter, "Arquivo|*.txt");
    EXPECT_EQ(ui.fileRequests[1].fileName, "cursos.txt");
    // The header gets the institution's code alone; every course record has
    // the layout's 44 fields; a row of another type keeps its type only.
    EXPECT_EQ(ReadAll(saved), "20|1234\r\n" + Record("21", {{2, "1001"}, {4, "2"}, {7, "1"}}) + "\r\n" +
                                  Record("21", {{2, "1002"}, {4, "1"}}) + "\r\n99\r\n" + Record("21", {{2, "1003"}}) +
                                  "\r\n");
    // The expected file above is built with Record, so this makes sure that Record itself yields
    // 44 fields, that is 43 separators. Without it, a helper that was too short would hide a save
    // that was too short.
    const std::string empty21 = Record("21");
    EXPECT_EQ(std::count(empty21.begin(), empty21.end(), '|'), 43);
    // After a save the form keeps the full path, while the label shows the bare file name.
    EXPECT_EQ(form.CurrentFileName, saved);
    EXPECT_EQ(form.LbArquivo.Get(), "saida.txt");
    EXPECT_TRUE(form.MigrationSaved());
}

TEST_F(CourseFormTest, AFileThatCannotBeReadChangesNothing) {
    LoadTable(Courses({Record("21", {{2, "1001"}})}));
    // In the second case the first record is good and only a later one belongs to another module.
    // The table may therefore be replaced only once the whole file has been accepted, or 1005
    // would already be in it.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a student file", MigrationText("40", {Record("41", {{3, "ANA"}}), Record("42")})},
        {"a course file with a teacher's record further down",
         Courses({Record("21", {{2, "1005"}}), Record("31", {{3, "ANA"}})})},
        {"an empty file", ""},
    };
    for (const auto& c : cases) {
        ui.Clear();
        OfferFile("outro.txt", c.text);
        form.BtLerCursosClick();
        // A fatal check, because the lines below read the first message and would go out of range
        // without one.
        ASSERT_EQ(ui.shown.size(), 1u) << c.name;
        // Only the part up to the line break is fixed here; the text after it is left open.
        EXPECT_TRUE(ui.shown[0].text.starts_with("Erro de leitura. Confira o formato do arquivo!\r")) << c.name;
        EXPECT_EQ(ui.shown[0].caption, "AVISO") << c.name;
        EXPECT_EQ(form.sgCurso.RowCount(), 2) << c.name;
        EXPECT_EQ(form.sgCurso.CellText(2, 1), "1001") << c.name;
        EXPECT_EQ(form.CurrentFileName, "cursos.txt") << c.name;
    }
}

TEST_F(CourseFormTest, OpeningOverUnsavedDataAsksFirst) {
    LoadTable(Courses({Record("21", {{2, "1001"}})}));
    SavedFlags::SetMemo(form, false);  // a copied course in the memo is enough to ask
    OfferFile("outro.txt", Courses({Record("21", {{2, "1002"}}), Record("21", {{2, "1003"}})}));
    // No means open without saving: the new file replaces the table, and the unsaved memo no
    // longer counts as unsaved.
    ui.answers = {Answer::No};
    form.BtLerCursosClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Tem dados não salvos, deseja salvar?"});
    // The header and the two courses of the new file.
    EXPECT_EQ(form.sgCurso.RowCount(), 3);
    EXPECT_TRUE(form.MigrationSaved());
    EXPECT_TRUE(form.FoundMemoSaved());

    // Yes saves first; a cancelled save keeps the table and opens nothing.
    SavedFlags::SetTable(form, false);
    ui.Clear();
    ui.answers = {Answer::Yes};
    ui.saveFiles = {std::nullopt};
    OfferFile("terceiro.txt", Courses({Record("21", {{2, "1009"}})}));
    form.BtLerCursosClick();
    // The table still begins with 1002 from the second file, so "terceiro.txt" was not loaded
    // although its name was queued.
    EXPECT_EQ(form.sgCurso.CellText(2, 1), "1002");
    EXPECT_FALSE(form.MigrationSaved());
}

// ---------------------------------------------------------------- clear

TEST_F(CourseFormTest, ClearAsksTwiceAndEmptiesTheTableAndTheDetailButKeepsTheCourseList) {
    // The answers are taken in order: the first is for the question about deleting, the second for
    // the one about saving, which comes only when something is unsaved.
    const struct {
        const char* name;
        bool unsaved;
        std::vector<Answer> answers;
        bool cleared;
        bool saveDialog;
    } cases[] = {
        {"No to the first question stops at once", true, {Answer::No}, false, false},
        {"Yes to saving saves and clears nothing", true, {Answer::Yes, Answer::Yes}, false, true},
        {"No to saving clears", true, {Answer::Yes, Answer::No}, true, false},
        {"nothing unsaved: one question", false, {Answer::Yes}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for every case, since a clear empties the table. Code 9999 is not in the
        // course list, so selecting it shows the warning that a clear has to take away.
        LoadTable(Courses({Record("21", {{2, "1001"}}), Record("21", {{2, "9999"}})}));
        form.SelectCell(2, 2);
        form.MmErros.SetText("20|1234");
        // Set after the table and the memo are filled, so that the case alone decides what counts
        // as unsaved.
        SavedFlags::SetTable(form, !c.unsaved);
        ui.Clear();
        ui.answers = {c.answers.begin(), c.answers.end()};
        // The one case that reaches the save dialog finds it cancelled.
        ui.saveFiles = {std::nullopt};
        form.BtLimparClick();
        EXPECT_EQ(ui.shown[0].text, "Deseja apagar todos os dados!");
        EXPECT_EQ(ui.fileRequests.size(), c.saveDialog ? 1u : 0u);
        // A clear leaves one row; otherwise the header and both courses remain.
        EXPECT_EQ(form.sgCurso.RowCount(), c.cleared ? 1 : 3);
        EXPECT_EQ(form.MmErros.Empty(), c.cleared);
        EXPECT_EQ(form.detail.LbCurso.Get().empty(), c.cleared);
        EXPECT_EQ(form.detail.sgParte1.Cell(2, 2).empty(), c.cleared);
        EXPECT_EQ(form.names.PNAvisoVisible.Get(), !c.cleared);
        EXPECT_EQ(form.CurrentFileName.empty(), c.cleared);
        // The course-name list is read at start-up only: a clear leaves it.
        EXPECT_EQ(form.SGCursosNomes.RowCount(), 4);
        if (c.cleared) EXPECT_TRUE(form.MigrationSaved());
    }
}

// ---------------------------------------------------------------- "Ap. Vagas "

TEST_F(CourseFormTest, ApVagasWritesTheTotalsShowsRowOneAndMarksTheTableUnsaved) {
    LoadTable(Courses({Record("21", {{2, "1001"}, {4, "2"}}), Record("21", {{2, "1002"}})}));
    StringGrid& total = form.FormVagas.SGTotal;
    total.SetColCount(TotalColumns);
    // Row 0 is left for the titles, so the totals start at row 1.
    total.SetRowCount(2);
    total.SetRowCells(1, std::vector<std::string>{"1002", "Noturno", "10", "100", "5", "50", "15", "150", "2", "20",
                                                  "0", "0", "8", ""});
    // The cursor is put on the second course so that the return to row 1 can be seen.
    form.SelectCell(2, 2);
    form.BtApVagasClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Dados atualizados!"});
    EXPECT_EQ(ui.shown[0].caption, "AVISO");
    const std::vector<std::string> record = form.sgCurso.RowStrings(2);
    // The column number equals the field number, so the evening block, fields 23 to 30, is taken
    // from offset 23 up to but not including 31.
    const std::vector<std::string> evening(record.begin() + 23, record.begin() + 31);
    // The totals are rearranged on the way: after the 1 and the duration 8 come the places 15, 2
    // and 0, then the applicants 150, 20 and 0. In the totals row each number of places stands
    // next to its applicants.
    EXPECT_EQ(evening, (std::vector<std::string>{"1", "8", "15", "2", "0", "150", "20", "0"}));
    EXPECT_EQ(form.sgCurso.CellText(7, 2), "0");
    // Course 1001 has no row in the totals, so it is left as it was and does not get the zero that
    // 1002 has for its morning shift.
    EXPECT_EQ(form.sgCurso.CellText(7, 1), "");
    EXPECT_EQ(form.sgCurso.Row(), 1);
    EXPECT_EQ(form.detail.ShownCourseRow, 1);
    EXPECT_FALSE(form.MigrationSaved());

    // The same totals again change nothing, and a saved table stays saved.
    SavedFlags::SetTable(form, true);
    ui.Clear();
    // The values are written only if they differ, or at least count as a change only then, so a
    // repeated click does not bring back the question about unsaved data.
    form.BtApVagasClick();
    EXPECT_TRUE(form.MigrationSaved());

    // A shift that is none of the four stops before any field changes.
    total.SetCell(TotalShift, 1, "Noite");
    ui.Clear();
    // Copied before the click, because the check below is that a bad shift leaves no half-updated
    // record.
    const std::vector<std::string> before = form.sgCurso.RowStrings(2);
    form.BtApVagasClick();
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Curso não encontrado: 1002"});
    EXPECT_EQ(form.sgCurso.RowStrings(2), before);
}

}  // namespace
}  // namespace quiralto::course::testing
