// Osmirane's window, offscreen: its build, a file opened through the dialog,
// a click on a link row, the count, and the question over an edited cell at
// closing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "laboratory/qt/laboratory_window.h"
#include "tests/support/module_fixture.h"

namespace quiralto::laboratory::testing {
namespace {

using quiralto::testing::MigrationText;
using quiralto::testing::Record;

QString Text(const QAbstractItemModel* model, int row, int col) { return model->index(row, col).data().toString(); }

class LaboratoryWindowTest : public quiralto::testing::ModuleTest {
protected:
    // Both files must be in place before a test builds its window: the caption takes 1234 from
    // config.ini, and the course list is the file that Dir eMEC and Arq eMEC name together.
    LaboratoryWindowTest() {
        home.Write("Documentos/Quiralto/config.ini",
                   "[IES]\r\nCodigo=1234\r\nDir eMEC=" + home.File("Cursos") + "\r\nArq eMEC=cursos.csv\r\n");
        home.Write("Cursos/cursos.csv",
                   "Código,Grau,Modalidade,Nome,Local\r\n1001,Bacharelado,Presencial,QUÍMICA,Centro\r\n"
                   "1002,Licenciatura,EAD,FÍSICA,\r\n");
    }

    // Shows the window and opens two laboratories through its button.
    void ShowAndOpen(LaboratoryWindow& window) {
        // The path is queued before the click because the scripted dialog takes its answer from
        // this list. The file has two laboratories and three links; the first laboratory has no
        // code and course 1002 is linked from both.
        ui.openFiles.push_back(home.Write(
            "labs.txt", MigrationText("10", {Record("11", {{2, "QUÍMICA"}, {18, "3136702"}}), "12|1001", "12|1002",
                                             Record("11", {{2, "FÍSICA"}, {3, "5"}}), "12|1002"})));
        window.show();
        // Lets Qt deliver the events of showing the window before the button is clicked.
        QApplication::processEvents();
        QTest::mouseClick(window.OpenButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(LaboratoryWindowTest, BuildsWithItsTabsButtonsAndCaption) {
    LaboratoryWindow window(&ui, &folders);
    window.show();
    QApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), "Quiralto:  Laboratório - IES 1234");
    EXPECT_EQ(window.size(), QSize(1208, 652));
    QStringList tabs;
    for (int i = 0; i < window.Tabs()->count(); ++i) tabs << window.Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Detalhes", "Cursos  ", "Lab. por Curso", "Pesquisar / Inserir Curso",
                                 "Associar Lab. Curso", "Verificação"}));
    // Counted from 0, so this is the course tab, not "Detalhes".
    EXPECT_EQ(window.Tabs()->currentIndex(), 1);

    QStringList buttons;
    for (const char* name :
         {"BtLerCursos", "BtSalvarCurso", "BtLimpar", "BtContagemLab", "BtSalvarCursoContagem", "BtClipboardCursos",
          "BtPesquisarNomeCurso", "BtIncluirCurso", "BtExcluirCurso", "BtAssociarLabs"}) {
        // findChild gives null for an unknown name; the "?" then holds the button's place in the
        // list, so the comparison below shows which one is absent.
        auto* button = window.findChild<QPushButton*>(name);
        buttons << (button ? button->text() : QString("?"));
    }
    EXPECT_EQ(buttons, (QStringList{"Abrir Lab. Migração", "Salvar", "Limpar", "Contagem de Lab.", "Salvar", "Copiar",
                                    "Pesquisar Curso", "Incluir Curso Novo", "Excluir Curso", "Associar"}));
    QStringList groups;
    for (auto* group : window.findChildren<QGroupBox*>()) groups << group->title();
    EXPECT_TRUE(groups.contains("Dados de Migração"));
    EXPECT_TRUE(groups.contains("Cursos do eMEC"));
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("MmLabs1")->toPlainText(), "Nomes aqui.");
    EXPECT_TRUE(ui.unanswered.empty());
}

TEST_F(LaboratoryWindowTest, OpensShowsALinksLaboratoryCountsAndAsksOnlyOverAnEdit) {
    LaboratoryWindow window(&ui, &folders);
    ShowAndOpen(window);

    qt::GridView* grid = window.MainGrid();
    // The model leaves out row 0 and column 0 of the form's grid, so its indexes are one lower:
    // model row 0, column 2 is the code the form keeps at column 3, row 1.
    ASSERT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(Text(grid->model(), 0, 2), "0");  // the empty code filled
    EXPECT_EQ(window.findChild<QLabel*>("LbArquivo")->text(), "labs.txt");
    EXPECT_EQ(window.findChild<QLabel*>("LbRegistro")->text(), "Nr Registros: 5    -    Nr Laboratóris: 2");
    EXPECT_EQ(grid->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x80));
    // A link row gives no background at all, so the view paints it in its default colour.
    EXPECT_FALSE(grid->model()->index(1, 1).data(Qt::BackgroundRole).isValid());

    // A click on the second link shows its laboratory, the town by name, and finds the course.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    QApplication::processEvents();
    auto* detail = window.findChild<qt::GridView*>("sgParte1");
    ASSERT_NE(detail, nullptr);
    // Field 1 is the title row, so field k is on line k - 1.
    EXPECT_EQ(detail->model()->headerData(2, Qt::Horizontal).toString(), "11");
    EXPECT_EQ(Text(detail->model(), 0, 2), "QUÍMICA");
    EXPECT_EQ(Text(detail->model(), 16, 2), "Juiz de Fora");
    // The clicked row links course 1002, the second course under the titles.
    EXPECT_EQ(window.Form().sgCursosEmec.Row(), 2);

    QTest::mouseClick(window.findChild<QPushButton*>("BtContagemLab"), Qt::LeftButton);
    QApplication::processEvents();
    // Laboratories are grouped by course, so FÍSICA and QUÍMICA both stand under 1002 while 1001
    // has one. Course 1002 has no place in the list, and its heading ends with its modality, EAD,
    // instead.
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("MemoLabs")->toPlainText(),
              "\n1001 - QUÍMICA - Bacharelado - Centro\n   QUÍMICA\n\n1002 - FÍSICA - Licenciatura - EAD\n"
              "   QUÍMICA\n   FÍSICA");

    // Nothing edited: the window closes without a question.
    EXPECT_TRUE(window.close());
    // Neither the filled code nor the count is taken for an edit.
    EXPECT_TRUE(ui.shown.empty()) << ui.LastText();

    // Closing hid the window without destroying it, so the same object is shown again and the grid
    // pointer still holds.
    window.show();
    QApplication::processEvents();
    // Writing through the model takes the path of a cell edit and leaves the table unsaved, which
    // the next close must notice.
    grid->model()->setData(grid->model()->index(0, 1), "QUÍMICA II");
    ui.answers = {Answer::Cancel};
    // close() returns false when the window refuses the close event, here because the question was
    // answered with Cancel.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(ui.LastText(), "Tem dados não salvos, deseja salvar?");
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(ui.unanswered.empty());
}

}  // namespace
}  // namespace quiralto::laboratory::testing
