// The help window: a page of the guide opened at a heading, links between
// pages with a heading to go to, pictures fitted to the view, and the search
// box going round the page.
#include "common/qt/help_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "tests/support/temp_folder.h"

namespace quiralto::qt {
namespace {

using quiralto::testing::TempFolder;

// Enough lines between headings that each heading needs the view scrolled to it.
std::string Filler(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "Uma linha de texto do guia, número " + std::to_string(i) + ".\n\n";
    return text;
}

class HelpWindowTest : public ::testing::Test {
protected:
    HelpWindowTest() {
        folder.Write("pelmora.md", "# Pelmora\n\nO programa dos alunos.\n\n" + Filler(40) +
                                       "## Aba Busca Est.\n\nCole a lista de CPFs aqui.\n\n" + Filler(40) +
                                       "## Aba Cursos\n\nVeja a [outra página](outra.md#seção-dois).\n\n"
                                       "![A janela inteira](imagens/larga.png)\n\n" +
                                       Filler(40));
        folder.Write("outra.md", "# Outra\n\n" + Filler(40) + "## Seção dois\n\nO fim da lista.\n\n" + Filler(40));
        folder.Write("imagens/.keep", "");
        QImage wide(2000, 100, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        wide.save(QString::fromStdString(folder.File("imagens/larga.png")));
        help.resize(900, 600);
    }

    QString Page(const char* name) const { return QString::fromStdString(folder.File(name)); }

    TempFolder folder;
    HelpWindow help;
};

TEST(HeadingAnchorTest, HeadingsBecomeTheAnchorsOfTheGuidesLinks) {
    const struct {
        const char* heading;
        const char* anchor;
    } cases[] = {
        {"Aba Busca Est.", "aba-busca-est"},
        {"Janela Vagas & Inscritos", "janela-vagas--inscritos"},
        {"Como recuperar dados", "como-recuperar-dados"},
        {"Aba Pesquisar / Inserir Curso", "aba-pesquisar--inserir-curso"},
        {"  Seção dois ", "seção-dois"},
    };
    for (const auto& c : cases) EXPECT_EQ(HeadingAnchor(QString::fromUtf8(c.heading)), QString::fromUtf8(c.anchor));
}

TEST_F(HelpWindowTest, APageOpensAtTheHeadingAskedForOrAtItsTop) {
    ASSERT_TRUE(help.Open(Page("pelmora.md"), "Aba Busca Est."));
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Browser()->SectionOnShow(), "Aba Busca Est.");
    // At the top of the view, the page's text below it.
    EXPECT_LT(help.Browser()->cursorRect().top(), 20);
    EXPECT_GE(help.Browser()->cursorRect().top(), 0);

    // Its anchor finds it as well; a section the page lacks shows the top.
    ASSERT_TRUE(help.Open(Page("pelmora.md"), "aba-cursos"));
    EXPECT_EQ(help.Browser()->SectionOnShow(), "Aba Cursos");
    EXPECT_LT(help.Browser()->cursorRect().top(), 20);
    ASSERT_TRUE(help.Open(Page("pelmora.md"), "Aba Inexistente"));
    EXPECT_EQ(help.Browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(help.Browser()->SectionOnShow(), "Pelmora");

    EXPECT_FALSE(help.Open(Page("nenhuma.md"), "Aba Cursos"));
}

TEST_F(HelpWindowTest, ALinkToAnotherPageOpensItAtItsHeading) {
    ASSERT_TRUE(help.Open(Page("pelmora.md"), "Aba Cursos"));
    QUrl link = QUrl::fromLocalFile(Page("outra.md"));
    link.setFragment(QString::fromUtf8("seção-dois"));
    help.Browser()->setSource(link);
    EXPECT_TRUE(help.Browser()->source().toLocalFile().endsWith("outra.md"));
    EXPECT_EQ(help.Browser()->SectionOnShow(), QString::fromUtf8("Seção dois"));

    // Back where the link was.
    help.Browser()->backward();
    EXPECT_TRUE(help.Browser()->source().toLocalFile().endsWith("pelmora.md"));
}

TEST_F(HelpWindowTest, APictureWiderThanTheViewIsShownAtTheViewsWidth) {
    ASSERT_TRUE(help.Open(Page("pelmora.md"), ""));
    const QVariant picture = help.Browser()->loadResource(QTextDocument::ImageResource, QUrl("imagens/larga.png"));
    ASSERT_EQ(picture.userType(), QMetaType::QImage);
    const QImage image = picture.value<QImage>();
    EXPECT_LE(image.width(), help.Browser()->viewport()->width());
    EXPECT_GT(image.width(), 600);
    EXPECT_NEAR(double(image.height()) / image.width(), 100.0 / 2000.0, 0.01);
}

TEST_F(HelpWindowTest, SearchFindsTheTextGoesRoundThePageAndSaysWhenItIsNotThere) {
    ASSERT_TRUE(help.Open(Page("pelmora.md"), ""));
    help.SearchBox()->setText("lista de CPFs");
    ASSERT_TRUE(help.FindNext());
    EXPECT_EQ(help.Browser()->textCursor().selectedText(), "lista de CPFs");
    EXPECT_EQ(help.Browser()->SectionOnShow(), "Aba Busca Est.");
    EXPECT_EQ(help.SearchNote()->text(), "");

    // The only place: the next search starts again from the top and finds it there.
    ASSERT_TRUE(help.FindNext());
    EXPECT_EQ(help.Browser()->textCursor().selectedText(), "lista de CPFs");
    EXPECT_EQ(help.SearchNote()->text(), QString::fromUtf8("Recomeçou do início."));

    // Case aside, backwards.
    help.SearchBox()->setText("O PROGRAMA");
    ASSERT_TRUE(help.FindNext(/*backwards=*/true));
    EXPECT_EQ(help.Browser()->textCursor().selectedText(), "O programa");

    help.SearchBox()->setText("matrícula trancada");
    const int before = help.Browser()->textCursor().position();
    EXPECT_FALSE(help.FindNext());
    EXPECT_EQ(help.SearchNote()->text(), QString::fromUtf8("Não encontrado."));
    EXPECT_EQ(help.Browser()->textCursor().position(), before);
}

}  // namespace
}  // namespace quiralto::qt
