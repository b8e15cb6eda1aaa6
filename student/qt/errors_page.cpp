/*
 * Builds the errors tab: an explanation, the buttons to paste a report and to choose its folder,
 * the report's name, and a memo with the text. The memo offers word picking by double click and a
 * Ctrl+C shortcut, both handed to the tab object through the runner.
 */
#include "student/qt/errors_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"
#include "student/qt/search_page.h"

namespace quiralto::student {

ErrorsPage::ErrorsPage(ErrorReportTab& e, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* panel13 = new QWidget;
    panel13->setObjectName("Panel13");
    auto* top = new QVBoxLayout(panel13);
    top->setContentsMargins(0, 0, 0, 0);
    // The explanation wraps above the buttons and the report's path is cut:
    // the page never grows wider than its tab.
    auto* text = new QLabel("Arquivo de erros gerado pelo INEP vinculado ao arquivo de migração utilizado.");
    text->setWordWrap(true);
    top->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The memo is built first: the paste gives it the focus.
    auto* memo = new SearchMemo;
    // The click handler, the flush of the bindings and the focus run in this order, as one step of
    // the runner. The memo is captured as a pointer, so it must exist here although it joins the
    // layout further down.
    qt::AddButton(buttons,
                  {"BtClipboardErros1", "Colar Dados",
                   [&e, &bindings, memo] {
                       e.BtClipboardErros1Click();
                       bindings.Flush();
                       memo->setFocus();
                   }},
                  run);
    qt::AddButton(buttons, {"BtAbrirPastaErros", "Definir Pasta de Erros", [&e] { e.BtAbrirPastaErrosClick(); }}, run);
    top->addLayout(buttons);
    QLabel* reportName = qt::NewStatusLabel("LbErros2");
    bindings.Label(e.LbErros2, reportName);
    top->addWidget(reportName);
    layout->addWidget(panel13);

    memo->setObjectName("MmErros2");
    // Replaces the as-needed scroll bars that SearchMemo sets in its constructor.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bindings.Memo(e.MmErros2, memo);
    layout->addWidget(memo, 1);
    ConnectWordPick(
        memo, [&e](std::string_view selected) { return e.MmErros2DblClick(selected); }, run);
    // Ctrl+W also arrives here, as false. The step is named after the CPF search, whichever of the
    // two keys caused it.
    memo->KeyReleased = [&e, &run](bool ctrlC, bool) { run.Run([&] { e.MmErros2KeyUp(ctrlC); }, kSearchCpfCaption); };
}

}  // namespace quiralto::student
