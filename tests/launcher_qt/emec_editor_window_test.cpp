/*
 * Drives the real e-MEC editor window with key presses and mouse clicks and looks at the result in
 * two places: the form's SGMec grid and the Qt model that shows it. For pasting, the expected
 * cells are not written out; a second form without a window gets the same clipboard, runs the
 * paste and clean handlers, and the two grids are compared cell by cell. The other tests cover the
 * undo and redo actions and the question asked on closing.
 */
#include "launcher/qt/emec_editor_window.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/launcher/emec_sample.h"
#include "tests/support/scripted_ui.h"

namespace quiralto::launcher {
namespace {

using quiralto::testing::ScriptedUi;
using testing::kCampi;
using testing::kCopiedEmecPage;

// Finds a button by its visible caption and gives nullptr when none has it, so a caption changed
// in the window has to be changed in these tests too.
QPushButton* Button(QWidget& window, const QString& caption) {
    for (auto* b : window.findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

// The editor on show, with the copied e-MEC page on the clipboard.
class EmecEditorWindowTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    SharedSettings shared;
    EmecEditorWindow window{shared, kCampi, &ui};

    EmecEditorWindowTest() {
        // This is the clipboard of the scripted UI, which the form reads. It is separate from the
        // system clipboard that the cell editor test fills.
        ui.clipboard = std::string(kCopiedEmecPage);
        window.show();
    }
};

TEST_F(EmecEditorWindowTest, CtrlVInTheGridPastesAndCleansLikeColarThenDepurar) {
    EXPECT_EQ(window.windowTitle(), "Cursos e-MEC");
    EXPECT_EQ(window.size(), QSize(918, 556));
    QPushButton* depurar = Button(window, "Depurar");
    ASSERT_NE(depurar, nullptr);
    EXPECT_FALSE(depurar->isEnabled());

    window.Grid()->setFocus();
    QTest::keyClick(window.Grid(), Qt::Key_V, Qt::ControlModifier);

    ScriptedUi referenceUi;
    referenceUi.clipboard = ui.clipboard;
    // Button3Click pastes and Button4Click cleans: the work of Colar and Depurar, which one Ctrl+V
    // has to match.
    EmecEditorForm reference(referenceUi, shared, kCampi);
    reference.Button3Click();
    reference.Button4Click();
    const StringGrid& grid = window.Form().SGMec;
    // Stops the test when the row counts differ, so the loop does not ask the reference for rows
    // it lacks.
    ASSERT_EQ(grid.RowCount(), reference.SGMec.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) EXPECT_EQ(grid.Cell(c, r), reference.SGMec.Cell(c, r));

    // The model counts the three courses; SGMec has one row more, its header at row 0.
    EXPECT_EQ(window.Grid()->model()->rowCount(), 3);
    // Counted from 0, column 7 is the eighth, which the copied page titles Indicadores; the grid
    // has its own titles.
    EXPECT_EQ(window.Grid()->model()->headerData(7, Qt::Horizontal).toString(), "CPC");
    EXPECT_EQ(window.Grid()->findChild<QLineEdit*>(), nullptr);  // no cell editor took the keys
    EXPECT_TRUE(depurar->isEnabled());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(EmecEditorWindowTest, CtrlVInACellEditorPastesOneLineIntoTheCellAndAPageIntoTheGrid) {
    QTest::mouseClick(Button(window, "Colar"), Qt::LeftButton);
    const auto editCourseName = [&] {
        window.Grid()->setFocus();
        // Takes the form's coordinates, column and then row with the header as row 0, so this is
        // the cell read below as Cell(3, 1).
        window.Grid()->setCurrentIndex(window.Grid()->Model().IndexOf(3, 1));
        window.Grid()->edit(window.Grid()->currentIndex());
        auto* editor = window.Grid()->findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr);
        if (editor) editor->selectAll();
        return editor;
    };

    // One line with its line ending still counts as one line, and the ending does not reach the
    // cell. The scripted clipboard holds the whole page meanwhile, so the choice between cell and
    // grid rests on the system clipboard.
    QGuiApplication::clipboard()->setText("MEDICINA VETERINÁRIA\r\n");
    QLineEdit* editor = editCourseName();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits once its key has been handled
    EXPECT_EQ(window.Form().SGMec.Cell(3, 1), "MEDICINA VETERINÁRIA");

    // The copied page: the cell keeps its text and the grid is pasted as Ctrl+V on the grid pastes.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kCopiedEmecPage));
    // Both clipboards now hold the same page, so the reference is right whichever one the window
    // pastes from.
    ScriptedUi referenceUi;
    referenceUi.clipboard = ui.clipboard;
    EmecEditorForm reference(referenceUi, shared, kCampi);
    reference.Button3Click();
    reference.Button4Click();
    editor = editCourseName();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    const StringGrid& grid = window.Form().SGMec;
    ASSERT_EQ(grid.RowCount(), reference.SGMec.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) EXPECT_EQ(grid.Cell(c, r), reference.SGMec.Cell(c, r));
    // The text typed before is gone, which shows that the paste replaced the rows and did not add
    // to them.
    EXPECT_NE(grid.Cell(3, 1), "MEDICINA VETERINÁRIA");
}

TEST_F(EmecEditorWindowTest, CtrlZTakesBackThePasteAndCtrlYMakesItAgain) {
    QAction* undo = window.findChild<QAction*>("MenuDesfazer");
    QAction* redo = window.findChild<QAction*>("MenuRefazer");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Desfazer");

    // The keys are the window's shortcuts: they reach it while it is active.
    QApplication::setActiveWindow(&window);
    window.Grid()->setFocus();
    QTest::keyClick(window.Grid(), Qt::Key_V, Qt::ControlModifier);
    const StringGrid& grid = window.Form().SGMec;
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Desfazer Colar");

    QTest::keyClick(window.Grid(), Qt::Key_Z, Qt::ControlModifier);
    // The paste and its cleaning are one undo step: a single Ctrl+Z leaves the header row alone
    // and nothing more to take back.
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(window.Grid()->model()->rowCount(), 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), "Refazer Colar");

    QTest::keyClick(window.Grid(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(window.Grid()->model()->rowCount(), 3);
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(EmecEditorWindowTest, ClosingWithAnUnsavedPasteAsksFirst) {
    QTest::mouseClick(Button(window, "Colar"), Qt::LeftButton);
    // Cancel answers the question raised by Fechar and keeps the window open; No answers the one
    // raised by window.close() and lets it go without saving.
    ui.answers = {Answer::Cancel, Answer::No};
    QTest::mouseClick(Button(window, "Fechar"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Two equal questions: the button and the window's own close both pass through the same check.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>(2, "Deseja salvar os dados atuais antes de sair?")));
}

}  // namespace
}  // namespace quiralto::launcher
