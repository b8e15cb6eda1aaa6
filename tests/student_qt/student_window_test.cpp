// Pelmora's window, offscreen: its build, opening a file through the dialog,
// from the command line and by a drop, and the detail shown for a clicked row.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "common/qt/qt_platform.h"
#include "common/qt/qt_ui_port.h"
#include "student/qt/detail_page.h"
#include "student/qt/student_window.h"
#include "tests/support/module_fixture.h"

namespace quiralto::student::testing {
namespace {

using quiralto::testing::MigrationText;
using quiralto::testing::Record;
using quiralto::testing::SavedFlags;
using quiralto::testing::TempFolder;

QString Text(const QAbstractItemModel* model, int row, int col) { return model->index(row, col).data().toString(); }

class StudentWindowTest : public quiralto::testing::ModuleTest {
protected:
    StudentWindowTest() { WriteSettings(); }

    // Shows the window and opens a two-student file through its button.
    void ShowAndOpen(StudentWindow& window, const std::string& secondName = "BRUNO COSTA") {
        const std::string file = MigrationText(
            "40", {Record("41", {{3, "ANA SILVA"}}), Record("42", {{2, "RA1"}}),
                   Record("41", {{3, secondName}, {4, "98765432100"}}), Record("42", {{2, "RA2"}, {7, "2"}})});
        ui.openFiles.push_back(home.Write("alunos.txt", file));
        window.show();
        QApplication::processEvents();
        QTest::mouseClick(window.OpenButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(StudentWindowTest, BuildsWithItsTabsPanelsAndCaptions) {
    StudentWindow window(&ui, &folders);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), "Quiralto: Módulo Aluno - IES 1234");
    EXPECT_EQ(window.size(), QSize(1228, 613));
    QStringList tabs;
    for (int i = 0; i < window.Tabs()->count(); ++i) tabs << window.Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Detalhes", "Erros", "Busca", "Busca Est.", "Cópia", "Atualiza", "Cursos",
                                 "Dados gerais", "Metabase", "Verificação"}));
    EXPECT_EQ(window.Tabs()->currentIndex(), 0);

    QStringList buttons;
    for (const char* name :
         {"BtLerArqExport", "BtSalvarArqExport", "BtLimpar", "BtCorrigirCasoLicenciatura", "BtExcluirLinha",
          "BtExcluirDup", "BtExcluirErros", "BtExcluriDesvinc", "Button15", "Button6"}) {
        auto* button = window.findChild<QPushButton*>(name);
        buttons << (button ? button->text() : QString("?"));
    }
    EXPECT_EQ(buttons, (QStringList{"Abrir Arq. Migração", "Salvar", "Limpar", "Corrigir Licenc.", "Excluir Linha",
                                    "Excluir Duplic.", "Excluir Erros", "Excluir Desvinc.", "Recentes", "Corrigir"}));

    QStringList groups;
    for (auto* group : window.findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_TRUE(groups.contains("Dados de Migração"));
    EXPECT_TRUE(groups.contains("Detalhes do Aluno"));
    auto* year = window.findChild<QLineEdit*>("EdAno");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text().toStdString(), window.Form().EdAno.Get());

    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "Editar");
    EXPECT_EQ(menus[1]->text(), "Ordenar por");
    EXPECT_EQ(menus[2]->text(), "Ajuda");
    QStringList items;
    for (QAction* item : menus[1]->menu()->actions()) items << item->text();
    EXPECT_EQ(items, (QStringList{"Código do Curso", "ID do Aluno na IES", "ID no INEP", "Data de Ingresso no Curso",
                                  "CH Cumprida"}));

    // The detail grids show the layouts: field names under "Nome".
    const QAbstractItemModel* part1 = window.Details()->Part1()->model();
    EXPECT_EQ(part1->headerData(1, Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(Text(part1, 2, 1), "Nome");
    EXPECT_EQ(window.Details()->Part2()->model()->rowCount(), 73);
}

TEST_F(StudentWindowTest, OpeningAFileThroughTheDialogFillsTheGrid) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);

    const QAbstractItemModel* grid = window.MainGrid()->model();
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(Text(grid, 2, 2), "BRUNO COSTA");  // row 3, field 3
    EXPECT_EQ(grid->headerData(2, Qt::Horizontal).toString(), "3");
    EXPECT_EQ(grid->headerData(3, Qt::Vertical).toString(), "4");
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "alunos.txt");
    EXPECT_EQ(window.findChild<QLabel*>("LbRegistro")->text(), "Nr Registros: 4    -    Nr Alunos: 2");
    EXPECT_TRUE(ui.unanswered.empty());
}

TEST_F(StudentWindowTest, AClickOnARowFillsBothDetailGrids) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);

    qt::GridView* grid = window.MainGrid();
    const QRect cell = grid->visualRect(grid->model()->index(3, 1));  // row 4: the second student's record 42
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();

    EXPECT_EQ(Text(window.Details()->Part1()->model(), 2, 2), "BRUNO COSTA");  // field 3 of record 41
    EXPECT_EQ(Text(window.Details()->Part1()->model(), 3, 2), "987.654.321-00");
    EXPECT_EQ(Text(window.Details()->Part2()->model(), 1, 2), "RA2");
    EXPECT_EQ(Text(window.Details()->Part2()->model(), 6, 2), "2-Cursando");
    EXPECT_TRUE(window.findChild<QLabel*>("LbAluno")->text().startsWith("Aluno(a): BRUNO COSTA - ("));
    EXPECT_EQ(window.Form().lookup.CurrentStudentRow, 3);
}

// A name holding markup shows as the text it is: in the label, its hint, the
// detail grid's hint and a message box.
TEST_F(StudentWindowTest, FileContentIsShownAsPlainTextEverywhere) {
    const std::string markup = "<b style='color:red;font-size:40px'>BRUNO</b><img src='file:///etc/x.png'>";
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window, markup);
    qt::GridView* grid = window.MainGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 2)).center());
    QApplication::processEvents();

    auto* student = window.findChild<QLabel*>("LbAluno");
    EXPECT_EQ(student->textFormat(), Qt::PlainText);
    EXPECT_TRUE(student->text().contains(QString::fromStdString(markup)));
    // Hints take markup on a guess: the text comes escaped.
    EXPECT_TRUE(student->toolTip().contains("&lt;b style="));
    EXPECT_FALSE(student->toolTip().contains("<b "));
    const QVariant hint = window.Details()->Part1()->model()->index(2, 2).data(Qt::ToolTipRole);
    EXPECT_TRUE(hint.toString().contains("&lt;img src="));
    EXPECT_FALSE(hint.toString().contains("<img "));
    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->text().contains("BRUNO"))
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }

    qt::QtUiPort port(&window);
    Qt::TextFormat shown = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->textFormat();
            box->accept();
        }
    });
    port.ShowMessage(markup);
    EXPECT_EQ(shown, Qt::PlainText);
}

TEST_F(StudentWindowTest, ClosingWithUnsavedDataAsksAndCancelKeepsTheWindow) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);
    SavedFlags::SetTable(window.Form(), false);
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(ui.LastText(), "Deseja salvar os dados atuais antes de sair?");

    ui.answers = {Answer::No};
    EXPECT_TRUE(window.close());
}

TEST_F(StudentWindowTest, MissingLayoutsCloseTheWindow) {
    TempFolder emptyInstall;
    FixedFolders noLayouts{home.File("Documentos"), emptyInstall.Path(), home.File("local"), home.File("bin")};
    StudentWindow window(&ui, &noLayouts);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(ui.LastText(), "Arquivo de leiaute não encontrado! Reinstale o programa.");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StudentWindowTest, TheWindowOpensWhollyOnTheScreenWhereverItWasLastClosed) {
    const struct {
        const char* what;
        const char* section;  // the window's place in config.ini
    } cases[] = {
        {"the designed place", ""},
        {"a place on a screen no longer there", "[Aluno]\r\nLeft=3000\r\nTop=142\r\n"},
        {"a place below the screen", "[Aluno]\r\nLeft=100\r\nTop=2000\r\n"},
    };
    for (const auto& c : cases) {
        home.Write("Documentos/Quiralto/config.ini", std::string("[IES]\r\nCodigo=1234\r\n") + c.section);
        StudentWindow window(&ui, &folders);
        window.show();
        QApplication::processEvents();
        const QRect screen = window.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window.geometry())) << c.what;
        EXPECT_EQ(window.size(), QSize(1228, 613)) << c.what;
    }
}

// Every tab at the designed size, long paths on show: nothing scrolls
// sideways and the course codes are read whole.
TEST_F(StudentWindowTest, EveryTabFitsTheDesignedSize) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);
    StudentForm& form = window.Form();
    const std::string path = "/home/secretaria/Documentos/Quiralto/Aluno/Erros/" + std::string(80, 'x') + ".txt";
    form.errors.LbErros2.Set(path);
    form.search.lbErros1.Set(path);
    form.courses.SGCursosEMEC.SetRowCount(2);
    form.courses.SGCursosEMEC.SetRowCells(1, std::vector<std::string>{"1234567", "Bacharelado", "Presencial", "X", ""});
    for (int i = 0; i < window.Tabs()->count(); ++i) {
        window.Tabs()->setCurrentIndex(i);
        QApplication::processEvents();
        auto* scroll = qobject_cast<QScrollArea*>(window.Tabs()->widget(i));
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width())
            << window.Tabs()->tabText(i).toStdString();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << window.Tabs()->tabText(i).toStdString();
    }
    auto* courses = window.findChild<QTableView*>("SGCursosEMEC");
    ASSERT_NE(courses, nullptr);
    EXPECT_GE(courses->columnWidth(0), courses->fontMetrics().horizontalAdvance("1234567") + 6);
}

// The file Pelmora was started with ("Abrir com", a double click in the
// file manager) opens once the window has started, as after the open
// dialog: a relative path is taken from the folder it was started in.
TEST_F(StudentWindowTest, TheFileGivenOnTheCommandLineOpensOnceTheWindowHasStarted) {
    home.Write("Área de Trabalho/alunos 2024.txt",
               MigrationText("40", {Record("41", {{3, "ANA SILVA"}}), Record("42", {{2, "RA1"}})}));
    const QString started = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home.Path()));
    qt::NoteFileGivenAtStart({"Pelmora", "Área de Trabalho/alunos 2024.txt"});
    QDir::setCurrent(started);

    StudentWindow window(&ui, &folders);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "alunos 2024.txt");
    EXPECT_EQ(Text(window.MainGrid()->model(), 0, 2), "ANA SILVA");
    EXPECT_EQ(window.Form().MigrationFolder, home.File("Área de Trabalho"));
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
    EXPECT_EQ(qt::TakeFileGivenAtStart(), "");  // opened once, by the first window

    // A window that closes at start (no layouts) opens nothing.
    qt::NoteFileGivenAtStart({"Pelmora", QString::fromStdString(home.File("Área de Trabalho/alunos 2024.txt"))});
    TempFolder emptyInstall;
    FixedFolders noLayouts{home.File("Documentos"), emptyInstall.Path(), home.File("local"), home.File("bin")};
    StudentWindow closing(&ui, &noLayouts);
    closing.show();
    QApplication::processEvents();
    EXPECT_EQ(closing.Form().CurrentFileName, "");
    EXPECT_EQ(ui.LastText(), "Arquivo de leiaute não encontrado! Reinstale o programa.");
}

// Drags from the file manager: a file dropped anywhere on the window, a memo
// included, opens as after the open dialog (the unsaved-data question
// first); text and web addresses are not taken as files.
TEST_F(StudentWindowTest, AFileDroppedOnTheWindowOpensAsAfterTheOpenDialog) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);
    const std::string dropped = home.Write(
        "Downloads/alunos-2.txt", MigrationText("40", {Record("41", {{3, "CARLA"}}), Record("42", {{2, "RA9"}})}));
    auto* memo = window.findChild<QPlainTextEdit*>("MmErros2");
    ASSERT_NE(memo, nullptr);

    // Enter, move and drop on a widget, as the desktop sends them; true when the drag was taken.
    const auto drag = [](QWidget* target, const QList<QUrl>& urls, const QString& text = {}) {
        QMimeData data;
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();
        return drop.isAccepted();
    };
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString(dropped));

    EXPECT_FALSE(drag(&window, {QUrl("https://www.gov.br/inep/alunos.txt")}));
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "alunos.txt");

    SavedFlags::SetTable(window.Form(), false);
    ui.answers = {Answer::No};
    EXPECT_TRUE(drag(memo->viewport(), {file}, file.toString()));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Tem dados de migração não salvos, deseja salvar?"});
    EXPECT_TRUE(memo->toPlainText().isEmpty());  // not pasted as text
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "alunos-2.txt");
    EXPECT_EQ(Text(window.MainGrid()->model(), 0, 2), "CARLA");
    EXPECT_EQ(window.Form().MigrationFolder, home.File("Downloads"));

    ui.Clear();
    SavedFlags::SetTable(window.Form(), true);
    EXPECT_TRUE(drag(&window, {QUrl::fromLocalFile(QString::fromStdString(home.File("alunos.txt")))}));
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "alunos.txt");
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();
}

// "Verificar", then a double-click on a problem: the main grid's cursor on its record and field.
TEST_F(StudentWindowTest, DoubleClickingAProblemOfTheCheckLandsOnItsRecordAndField) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);
    auto* check = window.findChild<QPushButton*>("BtVerificar");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "Verificar");
    QTest::mouseClick(check, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window.Tabs()->tabText(window.Tabs()->currentIndex()), "Verificação");

    auto* problems = window.findChild<QTableView*>("sgVerificacao");
    ASSERT_NE(problems, nullptr);
    const QAbstractItemModel* model = problems->model();
    ASSERT_GT(model->rowCount(), 0);
    // BRUNO (line 4 of the file: the table's row 3) has no birth date.
    int found = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (Text(model, r, 0) == "4" && Text(model, r, 2) == "6") found = r;
    ASSERT_GE(found, 0);
    EXPECT_EQ(Text(model, found, 5), "data de nascimento vazia");
    problems->scrollTo(model->index(found, 5));
    // A double-click as the mouse makes it: a click, then the second press.
    const QPoint at = problems->visualRect(model->index(found, 5)).center();
    QTest::mouseClick(problems->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(problems->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();

    auto* grid = window.findChild<QTableView*>("sgAlunoAtual");
    EXPECT_EQ(grid->currentIndex().row(), 2);     // the table's row 3 below the title row
    EXPECT_EQ(grid->currentIndex().column(), 5);  // field 6 after the row-number column
    EXPECT_TRUE(window.findChild<QLabel*>("LbAluno")->text().startsWith("Aluno(a): BRUNO COSTA"));
    EXPECT_EQ(window.Tabs()->tabText(window.Tabs()->currentIndex()), "Verificação");
}

// The "Editar" menu: a cell typed into and a button's work each one step,
// taken back by Ctrl+Z and made again from the menu.
TEST_F(StudentWindowTest, TheEditMenuTakesBackACellEditAndAButtonsWork) {
    StudentWindow window(&ui, &folders);
    ShowAndOpen(window);
    auto* undo = window.findChild<QAction*>("MenuDesfazer");
    auto* redo = window.findChild<QAction*>("MenuRefazer");
    ASSERT_TRUE(undo && redo);
    const auto menu = [&] {
        return QStringList{undo->text(), undo->isEnabled() ? "on" : "off", redo->text(),
                           redo->isEnabled() ? "on" : "off"};
    };
    EXPECT_EQ(menu(), (QStringList{"Desfazer", "off", "Refazer", "off"}));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // BRUNO's CPF typed with dots: the dots go when the editor closes, in the same step.
    qt::GridView* grid = window.MainGrid();
    const QModelIndex cpf = grid->model()->index(2, 3);  // row 3, field 4
    grid->setCurrentIndex(cpf);
    grid->edit(cpf);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cpf));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "111.222.333-44");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Text(grid->model(), 2, 3), "111222333-44");
    EXPECT_EQ(menu(), (QStringList{"Desfazer edição da célula", "on", "Refazer", "off"}));

    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Text(grid->model(), 2, 3), "98765432100");
    EXPECT_TRUE(window.Form().MigrationSaved());  // the table as the file holds it
    EXPECT_EQ(menu(), (QStringList{"Desfazer", "off", "Refazer edição da célula", "on"}));

    // "Excluir Linha" on ANA's record 41, then back from the menu.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    ui.answers = {Answer::Yes};
    QTest::mouseClick(window.findChild<QPushButton*>("BtExcluirLinha"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(menu(), (QStringList{"Desfazer Excluir Linha", "on", "Refazer", "off"}));
    undo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(Text(grid->model(), 0, 2), "ANA SILVA");
    EXPECT_EQ(window.findChild<QLabel*>("LbRegistro")->text(), "Nr Registros: 4    -    Nr Alunos: 2");
    EXPECT_TRUE(window.Form().MigrationSaved());
    redo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(window.findChild<QLabel*>("LbRegistro")->text(), "Nr Registros: 3    -    Nr Alunos: 1");
}

}  // namespace
}  // namespace quiralto::student::testing
