// Tirvesk's windows, offscreen: the main window's build, a file opened
// through its button with a teacher shown, and the INEP window processing a
// list against the staff data.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "teacher/qt/detail_page.h"
#include "teacher/qt/inep_window.h"
#include "teacher/qt/teacher_window.h"
#include "tests/support/module_fixture.h"

namespace quiralto::teacher::testing {
namespace {

using quiralto::testing::MigrationText;
using quiralto::testing::Record;

// Runs the real Qt windows with mouse clicks and button presses, then reads labels, captions and
// grid models back. File dialogs and questions are answered from `ui`, so each answer is queued
// before the click that needs it. Widgets are found by object name, which makes those names part
// of what the tests depend on. Events are processed after showing and clicking, so that the
// windows have caught up before they are read. Model rows do not count the title row: model row 3
// is table row 4.
QString Text(const QAbstractItemModel* model, int row, int col) { return model->index(row, col).data().toString(); }

QStringList Captions(QWidget& window, std::initializer_list<const char*> names) {
    QStringList captions;
    for (const char* name : names) {
        auto* button = window.findChild<QPushButton*>(name);
        // A button that does not exist gives "?", so the comparison fails and shows which one is
        // missing instead of crashing on a null pointer.
        captions << (button ? button->text() : QString("?"));
    }
    return captions;
}

class TeacherWindowTest : public quiralto::testing::ModuleTest {
protected:
    // Runs before the test body builds its window, so the settings are there when the window reads
    // them.
    TeacherWindowTest() { WriteSettings(); }

    void ShowAndOpen(TeacherWindow& window, const std::string& secondName = "BRUNO COSTA") {
        // Table rows: 1 ANA with her link to 100 in row 2, 3 the second teacher with the link to
        // 200 in row 4. The second name can be replaced to see how odd text is shown.
        const std::string file = MigrationText(
            "30", {Record("31", {{2, "77"}, {3, "ANA SILVA"}, {4, "12345678901"}, {23, "6"}, {26, "1"}}),
                   Record("32", {{2, "100"}}), Record("31", {{3, secondName}, {4, "98765432100"}, {23, "5"}}),
                   Record("32", {{2, "200"}})});
        // Queued before the click, since the button's handler asks for the file at once.
        ui.openFiles.push_back(home.Write("docentes.txt", file));
        window.show();
        QApplication::processEvents();
        QTest::mouseClick(window.findChild<QPushButton*>("BtLerCursos"), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(TeacherWindowTest, BuildsWithItsTabsButtonsAndCaption) {
    TeacherWindow window(&ui, &folders);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Quiralto: Módulo Docente - IES 1234");
    QStringList tabs;
    for (int i = 0; i < window.Tabs()->count(); ++i) tabs << window.Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Detalhes", "Busca", "Busca Est.", "Exercício", "Atualização", "Cursos/Lista", "Dados",
                                 "Verificação"}));
    EXPECT_EQ(window.Tabs()->currentIndex(), 0);
    EXPECT_EQ(Captions(window, {"BtLerCursos", "BtSalvarCurso", "BtLimpar", "BtDadosDocente", "BtAssociar", "Button6",
                                "Button8"}),
              (QStringList{"Abrir Arq. Migração", "Salvar", "Limpar", "Docentes - Detalhes", "Associar Departamento",
                           "Ensino sem Curso", "Mestres/Doutores"}));
    auto* start = window.findChild<QLineEdit*>("EdtDiaInicioAnoLetivo");
    // ASSERT stops the test here; going on would use a null pointer in the next line.
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text().toStdString(), window.Form().staff.AcademicYearStart.Get());
    // The filter groups open with their "Ignorar" boxes.
    auto* teaching = window.findChild<QGroupBox*>("GBEnsino");
    ASSERT_NE(teaching, nullptr);
    EXPECT_FALSE(teaching->isEnabled());
    // Unticking "Ignorar" puts the group of filters in use; until then it is disabled.
    window.findChild<QCheckBox*>("CBEnsino")->click();
    QApplication::processEvents();
    EXPECT_TRUE(teaching->isEnabled());
}

TEST_F(TeacherWindowTest, OpensAFileAndShowsTheTeacherOfAClickedLink) {
    TeacherWindow window(&ui, &folders);
    ShowAndOpen(window);
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "docentes.txt");
    EXPECT_EQ(window.findChild<QLabel*>("LbRegistro")->text(), "Nr Registros: 4    -    Nr Docentes: 2");

    qt::GridView* grid = window.MainGrid();
    // Model row 3 is the second teacher's link, so the label must show the teacher above the
    // clicked row. The click goes to the viewport, because visualRect gives its coordinates and
    // that is the widget receiving the mouse.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 2)).center());
    QApplication::processEvents();
    EXPECT_EQ(window.findChild<QLabel*>("LbDocente")->text(), "Docente: BRUNO COSTA (98765432100)");
    const QAbstractItemModel* teacher = window.Details()->Part1()->model();
    // Row n of the detail model shows field n + 1: row 3 is the CPF, here with dots and a dash,
    // and row 22 is field 23, whose "5" is shown with its meaning.
    EXPECT_EQ(Text(teacher, 3, 2), "987.654.321-00");
    EXPECT_EQ(Text(teacher, 22, 2), "5-Mestrado");
    EXPECT_EQ(Text(window.Details()->Part2()->model(), 1, 2), "200");
}

// A name holding markup shows as the text it is: in the label and in its hint.
TEST_F(TeacherWindowTest, FileContentIsShownAsPlainTextInTheTeacherLabelAndItsHint) {
    const std::string markup = "<b style='color:red;font-size:40px'>BRUNO</b><img src='file:///etc/x.png'>";
    TeacherWindow window(&ui, &folders);
    ShowAndOpen(window, markup);
    qt::GridView* grid = window.MainGrid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(3, 2)).center());
    QApplication::processEvents();

    auto* teacher = window.findChild<QLabel*>("LbDocente");
    // A QLabel left on its automatic format would take this name for rich text, draw it in large
    // red letters and try to load the image.
    EXPECT_EQ(teacher->textFormat(), Qt::PlainText);
    EXPECT_TRUE(teacher->text().contains(QString::fromStdString(markup)));
    // Tool tips have no text format to set and detect markup by themselves, so the name has to be
    // escaped there: "<img" arrives as "&lt;img".
    EXPECT_TRUE(teacher->toolTip().contains("&lt;img src="));
    EXPECT_FALSE(teacher->toolTip().contains("<img "));
    EXPECT_FALSE(teacher->toolTip().contains("<b "));
    // The name may stand in other labels too; each one that shows it must be plain text as well.
    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->text().contains("BRUNO")) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
}

TEST_F(TeacherWindowTest, TheInepWindowProcessesAListAgainstTheStaffData) {
    TeacherWindow window(&ui, &folders);
    ShowAndOpen(window);
    // "Docentes - Detalhes" shows it modally; "&Fechar" closes it.
    QTimer::singleShot(50, [&window] { window.Inep()->findChild<QPushButton*>("BitBtn1")->click(); });
    QTest::mouseClick(window.findChild<QPushButton*>("BtDadosDocente"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(window.Inep()->isVisible());

    InepWindow& inep = *window.Inep();
    // Shown without being modal this time, so that the test can go on and press its buttons.
    inep.show();
    QApplication::processEvents();
    // The staff file is separated by commas and the INEP list by semicolons. ANA's CPF has dots
    // only in the staff file and must still match, and "Nulo" as a dismissal date must not count
    // as a dismissal.
    ui.openFiles.push_back(home.Write("tarvina.csv",
                                      "MATRICULA,NOME COMPLETO,CPF,a,b,c,d,e,f,SIGLA,ADMISSAO,RESCISAO\r\n"
                                      "M1,ANA SILVA,123.456.789-01,,,,,,,DEP,01/01/2010,Nulo\r\n"
                                      "M2,BRUNO COSTA,98765432100,,,,,,,DEP2,20/12/2024,\r\n"));
    inep.findChild<QPushButton*>("BtArquivoTarvina")->click();
    ui.openFiles.push_back(
        home.Write("inep.csv", "A;B;C;Nome;CPF\r\n1;;;ANA;12345678901\r\n2;;;BRUNO;98765432100\r\n"));
    inep.findChild<QPushButton*>("BtArquivoINEP")->click();
    QApplication::processEvents();
    EXPECT_EQ(inep.findChild<QLabel*>("NLinhas")->text(), "2");
    EXPECT_EQ(inep.findChild<QLabel*>("NLinhas2")->text(), "2");
    // With the year ending on 10/02/2025, BRUNO's admission on 20/12/2024 leaves 52 days (11 + 31
    // + 10). That is below 60, hence his "X" and the one admission in the message.
    inep.findChild<QLineEdit*>("DeInicioAnoLetivo")->setText("14/05/2024");
    inep.findChild<QLineEdit*>("DeFimAnoLetivo")->setText("10/02/2025");
    // Processing asks a question first; the answer has to be waiting.
    ui.answers = {Answer::Yes};
    inep.findChild<QPushButton*>("BtProcessar")->click();
    QApplication::processEvents();
    const QAbstractItemModel* list = inep.List()->model();
    EXPECT_EQ(Text(list, 0, 2), "M1");
    EXPECT_EQ(Text(list, 1, 7), "X");
    EXPECT_EQ(Text(list, 1, 10), "DEP2");
    // Percentages in the decimal separator of the program's locale.
    EXPECT_EQ(inep.findChild<QLabel*>("Label3")->text(), "100" + QLocale().decimalPoint() + "00%");
    EXPECT_EQ(ui.LastText(),
              "Número de docentes com atuação inferior a 60 dias no ano letivo (Recisão): 0\r"
              "Número de docentes com atuação inferior a 60 dias no ano letivo (Admissão): 1");
    // The main window's start box shows the year the INEP window was given.
    EXPECT_EQ(window.findChild<QLineEdit*>("EdtDiaInicioAnoLetivo")->text(), "14/05/2024");
}

}  // namespace
}  // namespace quiralto::teacher::testing
