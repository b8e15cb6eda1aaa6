// The status labels under the buttons (a file's name, a teacher's name): text
// from files shown as it is, the whole of a cut text in the hint.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>

#include "common/qt/page_widgets.h"

namespace quiralto::qt {
namespace {

TEST(StatusLabelTest, ACutTextGivesItsWholeAsAPlainHint) {
    const QString markup = "<b style='font-size:40px'>ANA</b><img src='file:///etc/x.png'> DA SILVA E SOUZA";
    const struct {
        const char* what;
        int width;
        bool hinted;
    } cases[] = {
        {"room for the whole text: no hint", 2000, false},
        {"the text cut: the hint holds it escaped", 60, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QLabel> label(NewStatusLabel("LbArquivo"));
        label->setText(markup);
        label->resize(c.width, 30);
        label->show();
        label->repaint();
        QApplication::processEvents();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.what;
        EXPECT_EQ(!label->toolTip().isEmpty(), c.hinted) << c.what;
        if (!c.hinted) continue;
        EXPECT_TRUE(label->toolTip().contains("&lt;img src=")) << c.what;
        EXPECT_FALSE(label->toolTip().contains("<img ")) << c.what;
        EXPECT_TRUE(label->toolTip().contains("DA SILVA E SOUZA")) << c.what;
    }
}

}  // namespace
}  // namespace quiralto::qt
