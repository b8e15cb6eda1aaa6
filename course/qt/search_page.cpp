/*
 * Builds the search page from top to bottom: the search field, the buttons for what was found, a
 * status label and the memo with its tools. The page holds no search logic. Each button and the
 * end of an entry call a SearchTab handler through the runner, and the results come back through
 * the bound properties.
 */
#include "course/qt/search_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::course {

SearchPage::SearchPage(SearchTab& s, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* search = new QHBoxLayout;
    auto* code = new QLineEdit;
    code->setObjectName("EditNome");
    bindings.Edit(s.EditNome, code);
    // Qt sends this signal on Enter and when the field loses the focus, not at each key, so the
    // handler runs on a finished entry.
    connect(code, &QLineEdit::editingFinished, this, [&s, &run] { run.Run([&s] { s.EditNomeEditingDone(); }); });
    search->addWidget(code, 1);
    qt::AddButton(search, {"BtPesquisarCodigo", "Pesquisar Código", [&s] { s.BtPesquisarCodigoClick(); }}, run);
    layout->addLayout(search);

    auto* found = new QHBoxLayout;
    qt::AddButton(found, {"CopiarAluno", "Copiar", [&s] { s.CopiarAlunoClick(); }}, run);
    qt::AddButton(found, {"ExtrairAluno", "Extrair", [&s] { s.ExtrairAlunoClick(); }}, run);
    found->addStretch(1);
    layout->addLayout(found);

    QLabel* fileName = qt::NewStatusLabel("lbErros");
    bindings.Label(s.lbErros, fileName);
    layout->addWidget(fileName);

    auto* group = new QGroupBox("Dados Extraidos", this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    // The memo can be written in, so the user may change the text before using the tools below it.
    MmErros_ = qt::NewMemo("MmErros", s.MmErros, bindings, /*readOnly=*/false);
    MmErros_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MmErros_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    groupLayout->addWidget(MmErros_, 1);

    auto* tools = new QHBoxLayout;
    qt::AddButton(tools, {"BrCorrigirMemo", "Corrigir", [&s] { s.BrCorrigirMemoClick(); }}, run);
    qt::AddButton(tools, {"BtSalvarErros", "Salvar", [&s] { s.BtSalvarErrosClick(); }}, run);
    qt::AddButton(tools,
                  {"BtClipboardErros", "Colar",
                   [this, &s] {
                       // Paste first, then focus: the user can go on typing in the memo at once.
                       s.BtClipboardErrosClick();
                       MmErros_->setFocus();
                   }},
                  run);
    tools->addStretch(1);
    groupLayout->addLayout(tools);
    layout->addWidget(group, 1);
}

}  // namespace quiralto::course
