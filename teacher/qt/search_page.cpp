/*
 * Builds a tab page that shows a SearchTab's state and sends user actions to its handlers. The
 * constructor lays out a button row, a status label, the memo box and a grid of three search
 * lines, binding each text to the matching property of the tab. Clicks, focus changes and Enter go
 * through the HandlerRunner instead of calling the tab directly. The page keeps no state of its
 * own, and its lambdas hold references to the tab and the runner, so both must outlive it.
 */
#include "teacher/qt/search_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::teacher {

SearchPage::SearchPage(SearchTab& s, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout;
    // The memo is made before the button table because the paste button's lambda captures its
    // pointer; it gets its place in the layout further down, inside the group box.
    QPlainTextEdit* memo = qt::NewMemo("MmErros", s.MmErros, bindings, /*readOnly=*/false);
    const qt::HandlerButton buttons[] = {
        {"BtClipboardErros", "Colar",
         [&s, memo] {
             s.BtClipboardErrosClick();
             memo->setFocus();
         }},
        {"BtAbrirPastaErros", "Abrir Pasta de Erros", [&s] { s.BtAbrirPastaErrosClick(); }},
        {"BtSalvarErros", "Salvar", [&s] { s.BtSalvarErrosClick(); }},
        {"BrCorrigirMemo", "Corrigir Formatação", [&s] { s.BrCorrigirMemoClick(); }},
    };
    for (const qt::HandlerButton& button : buttons) qt::AddButton(top, button, run);
    top->addStretch(1);
    layout->addLayout(top);
    QLabel* file = qt::NewStatusLabel("lbErros");
    bindings.Label(s.lbErros, file);
    layout->addWidget(file);

    auto* group = new QGroupBox("Dados Extraidos");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    groupLayout->addWidget(memo);
    layout->addWidget(group, 1);

    // One box and its button a line; entering a box empties it, Enter searches.
    auto* bottom = new QGridLayout;
    struct Search {
        const char* edit;
        TextProperty* text;
        qt::HandlerButton button;
        std::function<void()> enter;
        std::function<void()> done;
    };
    const Search searches[] = {
        {"EditCpf", &s.EditCpf, {"BtPesquisarCPF", "Pesquisar CPF", [&s] { s.BtPesquisarCPFClick(); }},
         [&s] { s.EditCpfEnter(); }, [&s] { s.EditCpfEditingDone(); }},
        {"EditNome", &s.EditNome, {"BtPesquisarNome", "Pesquisar Nome", [&s] { s.BtPesquisarNomeClick(); }},
         [&s] { s.EditNomeEnter(); }, [&s] { s.EditNomeEditingDone(); }},
        {"EditCurso", &s.EditCurso, {"BtPesquisarCurso", "Pesquisar Curso", [&s] { s.BtPesquisarCursoClick(); }},
         [&s] { s.EditCursoEnter(); }, nullptr},
    };
    int line = 0;
    for (const Search& search : searches) {
        auto* edit = new QLineEdit;
        edit->setObjectName(search.edit);
        bindings.Edit(*search.text, edit);
        bottom->addWidget(edit, line, 0);
        bottom->addWidget(qt::NewButton(search.button, run), line, 1);
        // The table of searches is a local of the constructor, so the handlers are copied into the
        // lambdas; a reference to a table entry would dangle once the page is built.
        const auto click = search.button.click;
        qt::OnFocusAndEnter(
            edit, [&run, enter = search.enter] { run.Run(enter); }, [&run, click] { run.Run(click); });
        // An empty done handler means no connection, as for the course box. QLineEdit emits
        // editingFinished on Return as well as on loss of focus, so a done handler can run while
        // the box still has focus.
        if (search.done)
            connect(edit, &QLineEdit::editingFinished, this, [&run, done = search.done] { run.Run(done); });
        ++line;
    }
    bottom->setColumnStretch(0, 1);
    layout->addLayout(bottom);
}

}  // namespace quiralto::teacher
