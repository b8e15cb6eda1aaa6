/*
 * Holds the search tab and the pieces other pages borrow from it: the memo with word picking and
 * Ctrl shortcuts, and the group of operations. SearchMemo knows no tab object; it calls two
 * optional callbacks that the pages fill in. ConnectWordPick wraps the first so that it runs
 * through the runner and still returns a length. SearchPage builds its four search lines from a
 * table, wrapping focus and Enter handlers the same way. The tab object and the runner are held by
 * reference and must outlive the widgets.
 */
#include "student/qt/search_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"
#include "common/qt/text_conv.h"

namespace quiralto::student {

// ---------------------------------------------------------------- SearchMemo

SearchMemo::SearchMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Lets Qt select the word, hands it to WordPicked, and then selects again from the same start with
// the length returned. The start is read before the callback, which may change the text or the
// cursor.
void SearchMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);  // selects the word
    if (!WordPicked) return;
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int length = WordPicked(cursor.selectedText());
    // Moving without KeepAnchor drops the old selection; the next call then extends from this
    // point.
    cursor.setPosition(start);
    // characterCount includes the closing paragraph separator, so the last valid position is one
    // less. With 10 characters the count is 11: a start of 6 and a length of 8 would give 14 and
    // is cut to 10.
    cursor.setPosition(std::min(start + length, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void SearchMemo::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+C is ignored, and so is a C released after
    // Ctrl has already been let go. Auto-repeat releases are skipped so that a held key counts
    // once.
    if (!KeyReleased || event->isAutoRepeat() || event->modifiers() != Qt::ControlModifier) return;
    if (event->key() == Qt::Key_C) KeyReleased(true, false);
    if (event->key() == Qt::Key_W) KeyReleased(false, true);
}

// The radio buttons get the ids 0, 1 and 2 in the order of the list, and the property is bound to
// that id. Reordering the items changes what a stored index means.
QGroupBox* OperationGroup(IndexProperty& operation, qt::Bindings& bindings) {
    auto* box = new QGroupBox("Operação:");
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* item : {"Buscar", "Copiar", "Extrair"}) {
        auto* radio = new QRadioButton(item);
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    bindings.Choice(operation, group);
    return box;
}

void ConnectWordPick(SearchMemo* memo, std::function<int(std::string_view)> pick, qt::HandlerRunner& run) {
    memo->WordPicked = [pick = std::move(pick), &run](const QString& selected) {
        // Starts as the length of the present selection, which stays in force if the runner comes
        // back without a result from pick.
        int length = static_cast<int>(selected.size());
        // The lambda writes to a local by reference, so this relies on Run finishing the call
        // before it returns.
        run.Run([&] { length = pick(qt::ToStd(selected)); });
        return length;
    };
}

// ---------------------------------------------------------------- SearchPage

SearchPage::SearchPage(SearchTab& s, std::span<const qt::HandlerButton> lists, qt::Bindings& bindings,
                       qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* panel4 = new QWidget;
    panel4->setObjectName("Panel4");
    auto* top = new QHBoxLayout(panel4);
    top->setContentsMargins(0, 0, 0, 0);
    qt::AddButton(
        top, {"BrCorrigirMemo", kRepairMemoCaption, [&s] { s.BrCorrigirMemoClick(); }, "Corrigir formatação "}, run);
    qt::AddButton(top, {"BtSalvarErros", "Salvar", [&s] { s.BtSalvarErrosClick(); }}, run);
    qt::AddButton(top, {"Button1", "Limpar", [&s] { s.Button1Click(); }}, run);
    // The found-records file's full path, cut to the room left by the buttons.
    QLabel* fileName = qt::NewStatusLabel("lbErros1");
    bindings.Label(s.lbErros1, fileName);
    top->addWidget(fileName, 1);
    layout->addWidget(panel4);

    auto* foundGroup = new QGroupBox("Dados Encontrados");
    auto* foundLayout = new QVBoxLayout(foundGroup);
    auto* memo = new SearchMemo;
    memo->setObjectName("MmExtracao");
    foundLayout->addWidget(memo);
    bindings.Memo(s.MmExtracao, memo);
    layout->addWidget(foundGroup, 1);
    ConnectWordPick(
        memo, [&s](std::string_view selected) { return s.MmExtracaoDblClick(selected); }, run);
    memo->KeyReleased = [&s, &run](bool ctrlC, bool ctrlW) {
        // SearchMemo sets exactly one of the two flags, so the else branch here means Ctrl+W, and
        // the step is named after the repair button.
        run.Run([&] { s.MmExtracaoKeyUp(ctrlC, ctrlW); }, ctrlC ? kSearchCpfCaption : kRepairMemoCaption);
    };

    auto* panel5 = new QWidget;
    panel5->setObjectName("Panel5");
    auto* bottom = new QVBoxLayout(panel5);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(OperationGroup(s.RGO2, bindings));
    auto* searches = new QGridLayout;
    // Each handler runs through the runner, never inside another one; Enter
    // searches as the button beside does, and is a step of the same name.
    const auto handler = [&run](std::function<void()> f, std::string_view operation = {}) -> std::function<void()> {
        // An empty handler must stay empty: wrapped in a lambda it would look like a real one and
        // fail when called.
        if (!f) return nullptr;
        // The function is moved into the lambda and outlives the table below, which is gone when
        // the constructor returns. The operation is just a view, so its text must last as long as
        // the widget; the captions used are constants.
        return [&run, f = std::move(f), operation] { run.Run(f, operation); };
    };
    // One search line: an edit and its button. Null marks an event the line does not handle.
    struct Search {
        TextProperty& text;
        const char* editName;
        const char* buttonName;
        const char* caption;
        std::function<void()> click, focus, enter, enterOnButton;
    };
    // Enter is not handled alike: the CPF and name lines take it in the edit, the RA line on its
    // button, and the course line has no handler for it.
    const Search rows[] = {
        {s.EditCpf, "EditCpf", "BtPesquisar", kSearchCpfCaption, [&s] { s.BtPesquisarClick(); },
         [&s] { s.EditCpfEnter(s.EditCpf); }, [&s] { s.EditCpfKeyPress(); }, nullptr},
        {s.EditNome, "EditNome", "BtPesquisarNome", "Pesquisar Nome", [&s] { s.BtPesquisarNomeClick(); },
         [&s] { s.EditNomeEnter(); }, [&s] { s.EditNomeKeyPress(); }, nullptr},
        {s.EditRA, "EditRA", "BtPesquisarRA", "Pesquisar RA", [&s] { s.BtPesquisarRAClick(); },
         [&s] { s.EditCpfEnter(s.EditRA); }, nullptr, [&s] { s.BtPesquisarRAKeyPress(); }},
        {s.EditCurso, "EditCurso", "BtPesquisarCurso", "Pesquisar Curso", [&s] { s.BtPesquisarCursoClick(); },
         [&s] { s.EditCpfEnter(s.EditCurso); }, nullptr, nullptr},
    };
    int row = 0;
    for (const Search& search : rows) {
        auto* edit = new QLineEdit;
        edit->setObjectName(search.editName);
        bindings.Edit(search.text, edit);
        // The focus handler runs without an operation name, while Enter runs under the button's
        // caption.
        qt::OnFocusAndEnter(edit, handler(search.focus), handler(search.enter, search.caption));
        QPushButton* button = qt::NewButton({search.buttonName, search.caption, search.click}, run);
        // Reached just for the RA line, the one with an enterOnButton handler.
        if (search.enterOnButton) qt::OnFocusAndEnter(button, nullptr, handler(search.enterOnButton, search.caption));
        searches->addWidget(edit, row, 0);
        searches->addWidget(button, row, 1);
        ++row;
    }
    // The column of edits takes the spare width; the buttons keep their own.
    searches->setColumnStretch(0, 1);
    bottom->addLayout(searches);

    auto* listRow = new QHBoxLayout;
    // These buttons are supplied by the caller, and the span is read here and not kept.
    for (const qt::HandlerButton& list : lists) listRow->addWidget(qt::NewButton(list, run));
    listRow->addStretch(1);
    bottom->addLayout(listRow);
    layout->addWidget(panel5);

    // The delayed search runs as a handler too: never inside another one.
    bindings.Timer(s.Timer1, run, kWordSearchStep);
}

}  // namespace quiralto::student
