/*
 * Builds a tab page by laying widgets out from top to bottom and tying each to a member of the
 * CheckTab it is given. Data comes in through the Bindings and the problem grid's own model.
 * Clicks go out through the HandlerRunner to the tab's handlers. The page keeps no state beyond
 * the grid pointer, and its lambdas hold references, so the tab and the runner must outlive it.
 */
#include "common/qt/check_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::qt {

CheckPage::CheckPage(CheckTab& tab, Bindings& bindings, HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* panel = new QWidget;
    panel->setObjectName("PanelVerificacao");
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    AddButton(buttons, CheckButton(tab), run)->setObjectName("BtVerificar2");
    AddButton(buttons,
              {"BtSalvarRelatorio", "Salvar Relatório", [&tab] { tab.BtSalvarRelatorioClick(); },
               "Grava a lista de problemas como CSV para planilhas"},
              run);
    if (tab.ComparesPreviousYear())
        AddButton(buttons,
                  {"BtAnterior", "Censo Anterior", [&tab] { tab.BtAnteriorClick(); },
                   "Arquivo de alunos do censo anterior: os vínculos abertos nele devem ser informados de novo"},
                  run);
    AddLabelledEdit(buttons, "Ano do censo:", "EdAnoCenso", tab.EdAnoCenso, bindings, 50,
                    "Datas posteriores a este ano são problemas; as idades são calculadas em 31/12 dele");
    buttons->addStretch(1);
    AddBoundLabel(buttons, "LbProgresso", tab.LbProgresso, bindings);
    // Disabling the panel disables its child buttons and the year edit with it, while the memo and
    // the grid below stay usable.
    bindings.Enabled(tab.PanelEnabled, panel);
    layout->addWidget(panel);

    if (tab.ComparesPreviousYear()) {
        auto* previous = NewStatusLabel("LbAnterior");
        bindings.Label(tab.LbAnterior, previous);
        layout->addWidget(previous);
    }

    QPlainTextEdit* counts = NewMemo("MmContagem", tab.MmContagem, bindings, /*readOnly=*/true);
    // Caps the memo at six text lines plus 12 pixels for its frame: a line spacing of 16 gives
    // 108.
    counts->setMaximumHeight(counts->fontMetrics().lineSpacing() * 6 + 12);
    layout->addWidget(counts);

    sgVerificacao_ = new GridView(tab.sgVerificacao, {.rowSelect = true});
    sgVerificacao_->setObjectName("sgVerificacao");
    // The row is read and turned into a grid row before the handler starts, so the handler gets a
    // plain number that later moves in the view can't change. With one title row, view row 4
    // becomes grid row 5.
    const auto goTo = [this, &tab, &run] {
        const int row = sgVerificacao_->Model().GridRow(sgVerificacao_->currentIndex().row());
        run.Run([&tab, row] { tab.sgVerificacaoDblClick(row); });
    };
    connect(sgVerificacao_, &QAbstractItemView::doubleClicked, this, goTo);
    OnFocusAndEnter(sgVerificacao_, nullptr, goTo);
    layout->addWidget(sgVerificacao_, 1);
}

}  // namespace quiralto::qt
