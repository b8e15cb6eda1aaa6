/*
 * Builds a page with an editable list above two search buttons and a check box. The text and the
 * tick travel through the bindings to the tab object, and clicks go through the handler runner to
 * its methods.
 */
#include "teacher/qt/batch_search_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::teacher {

// The button lambdas hold `b` by reference, so the tab must outlive this page.
BatchSearchPage::BatchSearchPage(BatchSearchTab& b, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(new QLabel("Inserir aqui a lista dos CPFs para extração do arquivo de exportação."));
    // Stretch 1 gives the memo the spare height.
    layout->addWidget(qt::NewMemo("MmCPF2", b.MmCPF2, bindings, /*readOnly=*/false), 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Carregar o arquivo de exportação"));
    bottom->addStretch(1);
    qt::AddButton(bottom, {"BtPesquisarCPF2", "Pesquisar CPF", [&b] { b.BtPesquisarCPF2Click(); }}, run);
    auto* remove = new QCheckBox("Excluir docente");
    remove->setObjectName("cbExluir");
    bindings.Check(b.cbExluir, remove);
    bottom->addWidget(remove);
    qt::AddButton(bottom, {"BtPesquisarNome2", "Pesquisar Nomes", [&b] { b.BtPesquisarNome2Click(); }}, run);
    layout->addLayout(bottom);
}

}  // namespace quiralto::teacher
