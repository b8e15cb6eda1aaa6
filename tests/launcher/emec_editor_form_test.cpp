/*
 * Drives the e-MEC course list editor without a window, by calling its button handlers and
 * comparing the whole grid afterwards. A list enters from the scripted clipboard or a CSV file, is
 * cleaned so that grade lines become columns of their course, and can then be edited, sorted,
 * saved and undone. Cleaning works only on a list just pasted, so tests paste first. Dialog
 * answers and file names are queued in the scripted UI before the handler that uses them, and the
 * shared settings carry the folder and file name between forms. The last tests check the two text
 * helpers on their own.
 */
#include "launcher/emec_editor_form.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/file_io.h"
#include "tests/launcher/emec_sample.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace quiralto::launcher {
namespace {

using quiralto::testing::ReadAll;
using quiralto::testing::ScriptedUi;
using quiralto::testing::TempFolder;
using testing::kCampi;
using testing::kCopiedEmecPage;

using Rows = std::vector<std::vector<std::string>>;

// Only the folder is set; the file name keeps its default, so a form shown with these settings has
// no list to load.
SharedSettings InFolder(const std::string& emecFolder) {
    SharedSettings settings;
    settings.EmecFolder = emecFolder;
    return settings;
}

// Every cell of the grid, row by row.
Rows Cells(const StringGrid& grid) {
    Rows rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        rows.emplace_back();
        // Cell takes the column first, while the result is indexed as rows[row][column].
        for (int c = 0; c < grid.ColCount(); ++c) rows.back().emplace_back(grid.Cell(c, r));
    }
    return rows;
}

// "Ano" stands twice, so the columns are told apart by position: 7 and 8 hold the CPC grade and
// its year, 9 and 10 the ENADE grade and its year.
const std::vector<std::string> kTitles = {"Código",   "Grau",   "Modalidade", "Curso", "Endereço de Funcionamento",
                                          "Situação", "Início", "CPC",        "Ano",   "Enade",
                                          "Ano"};

// The members are declared in the order they depend on each other: the settings need the folder,
// and the form needs the UI and the settings. The form works on this same settings object, so a
// test can change it after construction and read back what a save wrote.
class EmecEditorTest : public ::testing::Test {
protected:
    TempFolder home;
    ScriptedUi ui;
    SharedSettings shared = InFolder(home.Path());
    EmecEditorForm form{ui, shared, kCampi};

    void Paste(std::string_view text) {
        ui.clipboard = std::string(text);
        form.Button3Click();
    }
};

TEST_F(EmecEditorTest, PasteSplitsTheCopiedPageIntoElevenColumnsAndDropsEmptyLines) {
    Paste(kCopiedEmecPage);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(form.SGMec.FixedRows(), 1);
    const Rows rows = Cells(form.SGMec);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], kTitles);
    // Until the clean-up, an indicator line is a row of its own with its text in column 0.
    EXPECT_EQ(rows[2][0], "CPC: 3 (2019)");
    EXPECT_EQ(rows[7],
              (std::vector<std::string>{"1003", "Bacharelado", "Presencial", "DIREITO, NOTURNO", "Fazenda Experimental",
                                        "Em atividade", "10/02/2010", "CC: 5 (2017)", "x", "y", "z"}));
    // The count is the number of rows under the titles, indicator lines included, so 9 here
    // becomes 3 once they are cleaned away.
    EXPECT_EQ(form.StatusBar1.Get(), "Cursos: 9");
    EXPECT_TRUE(form.Button4Enabled.Get());
}

TEST_F(EmecEditorTest, CleanUpMovesTheGradesIntoTheCourseRowsAndRenamesPlaces) {
    Paste(kCopiedEmecPage);
    form.Button4Click();
    // What the paste left in the last four columns is replaced by the grades: course 1003 had "CC:
    // 5 (2017)", x, y, z there and ends with 4, 2021, 5, 2021.
    const Rows expected = {
        kTitles,
        {"1001", "Bacharelado", "Presencial", "ADMINISTRAÇÃO", "Campus Centro", "Em atividade", "01/03/2001", "3",
         "2019", "4", "2019"},
        // dashes for grades: the course keeps no grade and no "CC: -"
        {"1002", "Licenciatura", "EAD", "PEDAGOGIA", "Campus Agrárias", "Em atividade", "02/08/2015", "", "", "", ""},
        {"1003", "Bacharelado", "Presencial", "DIREITO, NOTURNO", "Campus Rural", "Em atividade", "10/02/2010", "4",
         "2021", "5", "2021"},
    };
    EXPECT_EQ(Cells(form.SGMec), expected);
    EXPECT_EQ(form.StatusBar1.Get(), "Cursos: 3");

    form.Button4Click();  // a second run finds nothing more to do
    EXPECT_EQ(Cells(form.SGMec), expected);
}

TEST_F(EmecEditorTest, CtrlVGivesWhatColarThenDepurarGive) {
    Paste(kCopiedEmecPage);
    form.Button4Click();

    // A second form with its own clipboard and grid, so the two ways of pasting are compared
    // without sharing a list. SGMecCtrlV must do both steps by itself, as no clean-up is called
    // here.
    ScriptedUi keyboardUi;
    keyboardUi.clipboard = std::string(kCopiedEmecPage);
    EmecEditorForm keyboard{keyboardUi, shared, kCampi};
    keyboard.SGMecCtrlV();
    EXPECT_EQ(Cells(keyboard.SGMec), Cells(form.SGMec));
    EXPECT_EQ(keyboard.StatusBar1.Get(), "Cursos: 3");
}

TEST_F(EmecEditorTest, TextNotFromTheEmecPageIsRefusedAndTheListStays) {
    Paste(kCopiedEmecPage);
    const Rows before = Cells(form.SGMec);
    Paste("Nome\tCurso\r\nMaria\tDireito\r\n");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kNotEmecMessage);
    EXPECT_EQ(ui.shown[0].caption, "Erro");
    EXPECT_EQ(Cells(form.SGMec), before);
    // The refused paste also switches the clean-up off, although the earlier list is still in the
    // grid with its indicator lines. The handler has to check this itself, since a direct call is
    // not stopped by a disabled button.
    EXPECT_FALSE(form.Button4Enabled.Get());
    form.Button4Click();  // nothing pasted to clean
    EXPECT_EQ(Cells(form.SGMec), before);
}

TEST_F(EmecEditorTest, TheFirstNonEmptyLineBecomesTheTitleRow) {
    struct Case {
        const char* text;
        const char* firstTitle;
    };
    const Case cases[] = {
        {"\r\n\r\nCódigo\tGrau\r\n1001\tBacharelado\r\n", "Código"},  // the selection began above the table
        {"CD MEC\tCódigo do curso\r\n\r\n1001\tBacharelado\r\n", "CD MEC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Paste(c.text);
        // Each paste replaces the grid, so the second case also has two rows, the empty lines
        // being dropped.
        ASSERT_EQ(form.SGMec.RowCount(), 2);
        EXPECT_EQ(form.SGMec.Cell(0, 0), c.firstTitle);
        // The pasted title line has only two columns; the titles of the grade columns are filled
        // in by the form.
        EXPECT_EQ(form.SGMec.Cell(7, 0), "CPC");
        EXPECT_EQ(form.SGMec.Cell(0, 1), "1001");
    }
}

TEST_F(EmecEditorTest, IndicatorLinesRightUnderTheTitlesLeaveTheTitlesAlone) {
    Paste("Código\tGrau\r\nCPC: 3 (2019)\r\nENADE: 4 (2019)\r\n1001\tBacharelado\r\n");
    // Grades go to the course above their lines. Here only the title row is above, so both lines
    // are dropped and course 1001 below them gets no grade.
    form.Button4Click();
    EXPECT_EQ(Cells(form.SGMec), (Rows{{"Código", "Grau", "", "", "", "", "", "CPC", "Ano", "Enade", "Ano"},
                                       {"1001", "Bacharelado", "", "", "", "", "", "", "", "", ""}}));
}

TEST_F(EmecEditorTest, SavedListReadsBackCellForCell) {
    Paste(kCopiedEmecPage);
    form.Button4Click();
    // This cell and the next put quotes and a leading space into the list, which a CSV reader
    // would lose if they were written bare.
    form.SGMec.SetCell(3, 2, "CURSO \"ESPECIAL\" DE PEDAGOGIA");
    form.SGMec.SetCell(5, 2, " recuo");
    const std::string path = home.File("cursos.csv");
    ui.saveFiles = {path};
    form.Button2Click();

    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].filter, "Cursos do eMEC|*.csv");
    EXPECT_EQ(ui.fileRequests[0].initialFolder, home.Path());
    const std::string bytes = ReadAll(path);
    // The + 2 keeps the CR LF in the compared text. Only the title with spaces is quoted.
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2),
              "Código,Grau,Modalidade,Curso,\"Endereço de Funcionamento\",Situação,Início,CPC,Ano,Enade,Ano\r\n");
    // A quote inside a field is doubled and the field quoted, the leading space is kept by its
    // quotes, and the four empty grades are written as bare commas.
    EXPECT_NE(bytes.find("1002,Licenciatura,EAD,\"CURSO \"\"ESPECIAL\"\" DE PEDAGOGIA\",\"Campus Agrárias\","
                         "\" recuo\",02/08/2015,,,,\r\n"),
              std::string::npos)
        << bytes;
    EXPECT_EQ(shared.EmecFileName, "cursos.csv");
    EXPECT_TRUE(form.Saved());

    ScriptedUi otherUi;
    // Starts from another folder and no file name, so the values checked at the end can only come
    // from opening the file.
    SharedSettings otherShared = InFolder(home.File("outra"));
    EmecEditorForm reader{otherUi, otherShared, kCampi};
    otherUi.openFiles = {path};
    reader.Button1Click();
    EXPECT_EQ(Cells(reader.SGMec), Cells(form.SGMec));
    EXPECT_EQ(reader.SGMec.FixedRows(), 1);
    EXPECT_EQ(reader.StatusBar1.Get(), "Cursos: 3");
    EXPECT_EQ(otherShared.EmecFolder, home.Path());
    EXPECT_EQ(otherShared.EmecFileName, "cursos.csv");
}

TEST_F(EmecEditorTest, ShowingReloadsTheSavedListAndKeepsTheGridWithoutOne) {
    Paste(kCopiedEmecPage);
    form.FormShow();  // no list named yet
    EXPECT_EQ(form.SGMec.RowCount(), 10);

    home.Write("lista.csv", "Código,Curso\r\n1001,ADMINISTRAÇÃO\r\n\r\n1002,\"DIREITO, NOTURNO\"\r\n");
    shared.EmecFileName = "lista.csv";
    form.FormShow();
    // A list read from a file keeps its own width: two columns here, where a paste would give
    // eleven. The empty line is skipped.
    EXPECT_EQ(Cells(form.SGMec), (Rows{{"Código", "Curso"}, {"1001", "ADMINISTRAÇÃO"}, {"1002", "DIREITO, NOTURNO"}}));
    EXPECT_EQ(form.StatusBar1.Get(), "Cursos: 2");
    EXPECT_TRUE(form.Saved());
}

TEST_F(EmecEditorTest, DeletingARowAsksFirstAndNeverTakesTheTitles) {
    Paste(kCopiedEmecPage);
    form.Button4Click();
    form.SGMec.SetCurrent(0, 2);
    // One answer is used for each question: No keeps the row, Yes deletes it.
    ui.answers = {Answer::No, Answer::Yes};
    form.Button6Click();
    EXPECT_EQ(form.SGMec.RowCount(), 4);
    form.Button6Click();
    EXPECT_EQ(form.SGMec.RowCount(), 3);
    // Course 1002 was on row 2; the row below has moved up into its place.
    EXPECT_EQ(form.SGMec.Cell(0, 2), "1003");
    EXPECT_EQ(form.StatusBar1.Get(), "Cursos: 2");
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Apagar a linha selecionada?");
    EXPECT_EQ(ui.shown[0].caption, "Aviso");

    form.SGMec.SetCurrent(0, 0);
    form.Button6Click();
    // Still two messages: with the cursor on the titles the handler returns before asking.
    EXPECT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(form.SGMec.RowCount(), 3);
}

TEST_F(EmecEditorTest, ClosingWithUnsavedChangesAsksWhetherToSave) {
    EXPECT_TRUE(form.FormCloseQuery());  // nothing to lose
    Paste(kCopiedEmecPage);
    ui.answers = {Answer::Cancel, Answer::Yes, Answer::No};
    EXPECT_FALSE(form.FormCloseQuery());
    EXPECT_EQ(ui.LastText(), "Deseja salvar os dados atuais antes de sair?");
    EXPECT_FALSE(form.FormCloseQuery());  // Yes, then the save dialog is cancelled
    EXPECT_TRUE(form.FormCloseQuery());   // No: the officer gives the changes up

    // Answering No let the window close but did not mark the list as saved, so this query asks
    // again, and this time a file name is ready for the save.
    ui.answers = {Answer::Yes};
    ui.saveFiles = {home.File("salva.csv")};
    EXPECT_TRUE(form.FormCloseQuery());
    EXPECT_TRUE(FileExists(home.File("salva.csv")));
    // No answers are left: after the save the form closes without asking.
    EXPECT_TRUE(form.FormCloseQuery());
}

TEST_F(EmecEditorTest, TitleClickSortsTheCoursesAndASecondClickReverses) {
    Paste(kCopiedEmecPage);
    form.Button4Click();
    // Reads the course names afresh at each call, starting under the title row.
    const auto names = [&] {
        std::vector<std::string> out;
        for (int r = 1; r < form.SGMec.RowCount(); ++r) out.emplace_back(form.SGMec.Cell(3, r));
        return out;
    };
    // In lower case the name would sort after the capitals if bytes were compared; it must come
    // first, so the sort ignores case.
    form.SGMecCellEdited(3, 1, "administração");
    form.SGMecTitleClick(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"administração", "DIREITO, NOTURNO", "PEDAGOGIA"}));
    form.SGMecTitleClick(3);
    EXPECT_EQ(names(), (std::vector<std::string>{"PEDAGOGIA", "DIREITO, NOTURNO", "administração"}));
    // The title row takes no part in the sort, even when it is reversed.
    EXPECT_EQ(form.SGMec.Cell(0, 0), "Código");
    EXPECT_FALSE(form.Saved());
}

// Each handler run as the window runs it: one undo step named by its button.
TEST_F(EmecEditorTest, PasteCleanUpAndDeletionAreUndoneOneByOneBackToTheSavedList) {
    const auto run = [this](std::string_view operation, const std::function<void()>& handler) {
        form.History.Begin(operation);
        handler();
        form.History.End();
    };
    run("Colar", [&] { Paste(kCopiedEmecPage); });
    const Rows pasted = Cells(form.SGMec);
    ui.saveFiles = {home.File("cursos.csv")};
    // Saved outside run, so it adds no undo step; it only marks the pasted list as the state that
    // counts as saved.
    form.Button2Click();
    ASSERT_TRUE(form.Saved());
    run("Depurar", [&] { form.Button4Click(); });
    const Rows cleaned = Cells(form.SGMec);
    form.SGMec.SetCurrent(0, 2);
    ui.answers = {Answer::Yes};
    run("Apagar linha", [&] { form.Button6Click(); });
    EXPECT_EQ(form.StatusBar1.Get(), "Cursos: 2");
    EXPECT_EQ(form.History.UndoCaption.Get(), "Desfazer Apagar linha");

    form.Undo();
    EXPECT_EQ(Cells(form.SGMec), cleaned);
    EXPECT_EQ(form.StatusBar1.Get(), "Cursos: 3");
    // Undoing the deletion gives the cleaned list, which still differs from the file.
    EXPECT_FALSE(form.Saved());
    form.Undo();
    EXPECT_EQ(Cells(form.SGMec), pasted);
    EXPECT_TRUE(form.Saved());  // back at the list written to cursos.csv
    EXPECT_EQ(form.History.RedoCaption.Get(), "Refazer Depurar");
    form.Redo();
    EXPECT_EQ(Cells(form.SGMec), cleaned);
    EXPECT_FALSE(form.Saved());

    // Reading a list starts afresh (the cleaned one given up): nothing of the pasted one to undo.
    ui.answers = {Answer::No};
    ui.openFiles = {home.File("cursos.csv")};
    run("Ler Arquivo", [&] { form.Button1Click(); });
    EXPECT_EQ(Cells(form.SGMec), pasted);
    // Although run closes a step after the handler, the load leaves none behind.
    EXPECT_FALSE(form.History.CanUndo.Get());
    EXPECT_FALSE(form.History.CanRedo.Get());
}

TEST(ParseIndicatorLine, ReadsGradeAndYearOfLinesWithoutADash) {
    struct Case {
        const char* label;
        const char* text;
        std::optional<std::pair<std::string, std::string>> parsed;
    };
    // The ENADE label includes its colon, so a line without one does not match. A dash anywhere
    // refuses the line, even between two years. A grade without a year in brackets is accepted but
    // gives two empty strings.
    const Case cases[] = {
        {"CPC", "CPC: 4 (2019)", std::pair{"4", "2019"}},
        {"CPC", "CPC:  5  ( 2020 ) ", std::pair{"5", "2020"}},
        {"ENADE:", "ENADE: 3 (2019)", std::pair{"3", "2019"}},
        {"ENADE:", "ENADE 3 (2019)", std::nullopt},
        {"CPC", "CPC: -", std::nullopt},
        {"CPC", "CPC: 4 (2019-2020)", std::nullopt},
        {"CPC", "CPC: 4", std::pair{"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto indicator = ParseIndicatorLine(c.label, c.text);
        // Stops the test on a mismatch, since reading *c.parsed below is undefined when it holds
        // no value.
        ASSERT_EQ(indicator.has_value(), c.parsed.has_value());
        if (indicator) {
            EXPECT_EQ(std::pair(indicator->grade, indicator->year), *c.parsed);
        }
    }
}

TEST(CampusName, TheLastMatchingPairWinsAndCaseCounts) {
    EXPECT_EQ(CampusName(kCampi, "Rua das Flores, 100"), "Campus Centro");
    EXPECT_EQ(CampusName(kCampi, "Fazenda Escola Modelo"), "Campus Agrárias");
    EXPECT_EQ(CampusName(kCampi, "Fazenda Experimental"), "Campus Rural");
    // An address that matches no pair, here because of its case, comes back unchanged.
    EXPECT_EQ(CampusName(kCampi, "rua das flores, 100"), "rua das flores, 100");
    EXPECT_EQ(CampusName(kCampi, ""), "");
}

}  // namespace
}  // namespace quiralto::launcher
