// Vandrel's main window, offscreen: its build, a file opened through the
// dialog, the detail of a clicked row, the code search's buttons and the
// vacancy window shown from "Vagas ".
#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "course/qt/course_window.h"
#include "course/qt/detail_page.h"
#include "course/qt/names_page.h"
#include "course/qt/search_page.h"
#include "course/qt/vacancy_window.h"
#include "tests/support/module_fixture.h"

namespace quiralto::course::testing {
namespace {

using quiralto::testing::MigrationText;
using quiralto::testing::Record;

QString Text(const QAbstractItemModel* model, int row, int col) { return model->index(row, col).data().toString(); }

class CourseWindowTest : public quiralto::testing::ModuleTest {
protected:
    // Only course 1001 is in the table, so a record with another code has no name to find. Both
    // files are written before a test body builds its window.
    CourseWindowTest() {
        home.Write("Documentos/Cursos_eMEC/cursos.csv",
                   "Código,Grau,Modalidade,Curso,Local\r\n1001,Bacharelado,Presencial,DIREITO,Centro\r\n");
        home.Write(
            "Documentos/Quiralto/config.ini",
            "[IES]\r\nCodigo=1234\r\nDir eMEC=" + home.File("Documentos/Cursos_eMEC") + "\r\nArq eMEC=cursos.csv\r\n");
    }

    // Finds by object name, since captions repeat: two buttons of the window read "Salvar".
    QPushButton* Button(CourseWindow& window, const char* name) { return window.findChild<QPushButton*>(name); }

    // Shows the window and opens a file of two courses through its button.
    void ShowAndOpen(CourseWindow& window) {
        // Code 1001 is in the course table and 5555 is not, so one file gives both a course with a
        // name and one without. Field 4 differs too, 2 against 1, which lets the detail show which
        // record it stands on.
        const std::string file =
            MigrationText("20", {Record("21", {{2, "1001"}, {4, "2"}}), Record("21", {{2, "5555"}, {4, "1"}})});
        // The path must be queued before the click: the scripted dialog answers from this list
        // while the click is being handled.
        ui.openFiles.push_back(home.Write("cursos.txt", file));
        window.show();
        QApplication::processEvents();
        QTest::mouseClick(Button(window, "BtLerCursos"), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(CourseWindowTest, BuildsWithItsButtonsTabsAndCaptions) {
    CourseWindow window(&ui, &folders);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), "Quiralto: Módulo Curso - IES 1234");
    EXPECT_EQ(window.size(), QSize(1040, 537));
    QStringList tabs;
    for (int i = 0; i < window.Tabs()->count(); ++i) tabs << window.Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Detalhes do Curso", "Busca                 ", "Nomes dos Cursos", "Verificação"}));
    EXPECT_EQ(window.Tabs()->currentIndex(), 0);

    QStringList buttons;
    for (const char* name : {"BtLerCursos", "BtSalvarCurso", "BtLimpar", "BtVagas", "BtApVagas", "BtPesquisarCodigo",
                             "CopiarAluno", "ExtrairAluno", "BrCorrigirMemo", "BtSalvarErros", "BtClipboardErros"}) {
        QPushButton* button = Button(window, name);
        // A missing button puts "?" in its place, so the comparison below shows which one is gone
        // rather than the test stopping on a null pointer.
        buttons << (button ? button->text() : QString("?"));
    }
    EXPECT_EQ(buttons, (QStringList{"Abrir Arq. Migração", "Salvar", "Limpar", "Vagas ", "Ap. Vagas ",
                                    "Pesquisar Código", "Copiar", "Extrair", "Corrigir", "Salvar", "Colar"}));
    EXPECT_EQ(Button(window, "BtApVagas")->toolTip(), "Atualizar Cursos. Carregar Cursos Censo Anterior");
    QStringList groups;
    for (auto* group : window.findChildren<QGroupBox*>()) groups << group->title();
    // findChildren follows the object tree, so sorting frees the check from the order of building.
    // Capitals sort before small letters: "Dados Extraidos" comes ahead of "Dados de Migração".
    groups.sort();
    EXPECT_EQ(groups, (QStringList{"Dados Extraidos", "Dados de Migração", "Detalhes do Curso"}));

    // The detail grid shows the layout of record 21; the list its courses; the warning is hidden.
    const QAbstractItemModel* part1 = window.Details()->Part1()->model();
    EXPECT_EQ(part1->rowCount(), 44);
    EXPECT_EQ(part1->headerData(2, Qt::Horizontal).toString(), "Valor");
    // Column 3, counted from 0, is "Curso" in the table's heading; row 0 is already the first
    // course, not the heading.
    EXPECT_EQ(Text(window.Names()->List()->model(), 0, 3), "DIREITO");
    EXPECT_FALSE(window.Names()->Warning()->isVisible());
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CourseWindowTest, OpeningAFileShowsTheFirstCourseAndAClickShowsAnother) {
    CourseWindow window(&ui, &folders);
    ShowAndOpen(window);

    const QAbstractItemModel* grid = window.MainGrid()->model();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(Text(grid, 1, 1), "5555");
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "cursos.txt");
    auto* course = window.findChild<QLabel*>("LbCurso");
    EXPECT_EQ(course->text(), "Curso DIREITO - Bacharelado - Presencial");
    const QAbstractItemModel* part1 = window.Details()->Part1()->model();
    EXPECT_EQ(Text(part1, 3, 2), "2-Curso novo");

    qt::GridView* view = window.MainGrid();
    // The view takes mouse events on its viewport, and visualRect is in the viewport's
    // coordinates. Column 6 of row 1 is field 7 of course 5555.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(grid->index(1, 6)).center());
    QApplication::processEvents();
    EXPECT_EQ(Text(part1, 1, 2), "5555");
    EXPECT_EQ(Text(part1, 3, 2), "1-Curso extinto");
    EXPECT_EQ(course->text(), QString::fromUtf8("CURSO NÃO LOCALIZADO!"));
    // The label's isVisible is true only while its page is on show, so the tab has to change
    // before the check.
    window.Tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(window.Names()->Warning()->isVisible());
    // The detail follows the clicked field (7); the rest of the morning shift's block has its colour.
    EXPECT_EQ(window.Details()->Part1()->currentIndex().row(), 6);
    EXPECT_EQ(part1->index(7, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    EXPECT_TRUE(ui.unanswered.empty());
}

TEST_F(CourseWindowTest, TheSearchButtonsFindAndCopyACourseIntoTheMemo) {
    CourseWindow window(&ui, &folders);
    ShowAndOpen(window);
    window.Tabs()->setCurrentIndex(1);
    auto* code = window.findChild<QLineEdit*>("EditNome");
    code->setFocus();
    // Part of a code is enough: 555 is found in 5555 and not in 1001, so the search lands on the
    // second row.
    QTest::keyClicks(code, "555");
    QTest::mouseClick(Button(window, "BtPesquisarCodigo"), Qt::LeftButton);
    EXPECT_EQ(window.MainGrid()->currentIndex().row(), 1);
    QTest::mouseClick(Button(window, "CopiarAluno"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window.Search()->Memo()->toPlainText().split('\n').value(0), "20|1234");
    EXPECT_TRUE(window.Search()->Memo()->toPlainText().contains("21|5555|"));
    EXPECT_EQ(code->text(), "");
}

TEST_F(CourseWindowTest, VagasShowsTheVacancyWindowOverTheMainWindow) {
    CourseWindow window(&ui, &folders);
    window.show();
    QApplication::processEvents();
    QString title;
    int offers = 0;
    // The click on "Vagas " returns only once the modal window is closed, so the look inside has
    // to be queued first and runs in that window's own event loop. Closing it there lets the click
    // return. With another window on top the cast gives null, and title and offers keep their
    // starting values.
    QTimer::singleShot(0, [&] {
        if (auto* vacancies = qobject_cast<VacancyWindow*>(QApplication::activeModalWidget())) {
            title = vacancies->windowTitle();
            offers = vacancies->ViewOf(window.Form().FormVagas.SGCurso)->model()->rowCount();
            vacancies->close();
        }
    });
    QTest::mouseClick(Button(window, "BtVagas"), Qt::LeftButton);
    EXPECT_EQ(title, "Vagas & Inscritos");
    EXPECT_EQ(offers, 20);  // the installed offer table
}

}  // namespace
}  // namespace quiralto::course::testing
