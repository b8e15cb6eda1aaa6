/*
 * Builds the batch search tab: a memo for the list of CPFs or RAs, and below it a panel with the
 * operation, the two search buttons and the status. The widgets hold no logic: bindings tie them
 * to the properties of the tab object, and user actions call its handlers through the runner. The
 * lambdas keep references to the tab object and the runner, so both must outlive the page.
 */
#include "student/qt/batch_search_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"
#include "student/qt/search_page.h"

namespace quiralto::student {

BatchSearchPage::BatchSearchPage(BatchSearchTab& b, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Inserir aqui a lista dos CPF/RA para extração do arquivo de migração."), 1);
    auto* count = new QLabel;
    count->setObjectName("LbRegLote");
    bindings.Label(b.LbRegLote, count);
    top->addWidget(count);
    layout->addLayout(top);

    auto* memo = new SearchMemo;
    memo->setObjectName("MmBucaLote");
    bindings.Memo(b.MmBucaLote, memo);
    layout->addWidget(memo, 1);
    // The number the handler returns becomes the length of the new selection, counted from the
    // start of the double-clicked word.
    ConnectWordPick(
        memo, [&b](std::string_view selected) { return b.MmBucaLoteDblClick(selected); }, run);
    // SearchMemo reports Ctrl+C here as well; the handler then gets false, since the first flag is
    // ignored.
    memo->KeyReleased = [&b, &run](bool, bool ctrlW) { run.Run([&] { b.MmBucaLoteKeyUp(ctrlW); }); };

    auto* panel1 = new QWidget;
    panel1->setObjectName("Panel1");
    auto* bottom = new QHBoxLayout(panel1);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(OperationGroup(b.RGO, bindings));
    auto* buttons = new QVBoxLayout;
    qt::AddButton(buttons, {"BtPesquisarCPF", "Pesquisar CPF", [&b] { b.BtPesquisarCPFClick(); }}, run);
    qt::AddButton(buttons, {"BtPesquisarRA2", "Pesquisar RA", [&b] { b.BtPesquisarRA2Click(); }}, run);
    bottom->addLayout(buttons);
    auto* status = new QVBoxLayout;
    auto* dropFound = new QCheckBox("Excluir encontrados");
    dropFound->setObjectName("CBLimpar");
    dropFound->setToolTip("Exclui da lista o CFP/RA que foi localizado.");
    // Bound here, well before the toggled connection at the end, because Qt calls the slots of a
    // signal in the order they were connected.
    bindings.Check(b.CBLimpar, dropFound);
    status->addWidget(dropFound);
    // The pairs hold pointers, so the labels are bound to the tab's own properties and not to
    // copies.
    for (auto [property, name] : {std::pair{&b.LbProcessado, "LbProcessado"}, std::pair{&b.LbCasos, "LbCasos"}}) {
        auto* label = new QLabel;
        label->setObjectName(name);
        bindings.Label(*property, label);
        status->addWidget(label);
    }
    bottom->addLayout(status, 1);
    // Disabling a Qt parent disables its children, so this one flag covers the operation, the
    // buttons and the check box; the memo lies outside the panel and stays usable.
    bindings.Enabled(b.Panel1Enabled, panel1);
    layout->addWidget(panel1);

    // After the binding's own slot, so the handler sees the new state.
    QObject::connect(dropFound, &QCheckBox::toggled, this, [&b, &run] { run.Run([&b] { b.CBLimparChange(); }); });
}

}  // namespace quiralto::student
