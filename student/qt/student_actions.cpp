/*
 * Connects the handlers of a StudentForm to controls that already stand in a window. Two button
 * tables and an array of sort handlers drive the work: buttons are looked up by object name, menu
 * actions by caption. A list button that the window lacks is created on the "Busca" page, while
 * other missing controls give a warning and leave the rest connected. Clicks and menu choices pass
 * through the HandlerRunner. The connections refer to the form and the runner, so both must
 * outlive them.
 */
#include "student/qt/student_actions.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QtGlobal>
#include <algorithm>
#include <iterator>

namespace quiralto::student {

namespace {

using Handler = void (*)(StudentForm&);

// The object name is both the search key and the name of a created button. Caption and hint serve
// creation alone; a button that is found keeps its own.
struct ButtonAction {
    const char* objectName;
    const char* caption;
    const char* hint;
    // A lambda without captures converts to this plain pointer, so the form arrives as an argument
    // at click time.
    Handler handler;
};

const ButtonAction kCleaningButtons[] = {
    {"BtCorrigirCasoLicenciatura", "Corrigir Licenc.", "", [](StudentForm& f) { f.cleaning.BtClipboardCursosClick(); }},
    {"BtExcluirLinha", "Excluir Linha", "", [](StudentForm& f) { f.cleaning.BtExcluirLinhaClick(); }},
    {"BtExcluirDup", "Excluir Duplic.", "", [](StudentForm& f) { f.cleaning.BtExcluirDupClick(); }},
    {"BtExcluirErros", "Excluir Erros", "", [](StudentForm& f) { f.cleaning.BtExcluirErrosClick(); }},
    {"BtExcluriDesvinc", "Excluir Desvinc.", "", [](StudentForm& f) { f.cleaning.BtExcluriDesvincClick(); }},
    {"Button15", "Recentes", "", [](StudentForm& f) { f.cleaning.Button15Click(); }},
    {"Button6", "Corrigir", "", [](StudentForm& f) { f.cleaning.Button6Click(); }},
};

const ButtonAction kListButtons[] = {
    {"BtJuntarCPF", "Listar CPFs", "Coleta os CPFs de todos os alunos de arquivos de exportação selecionados",
     [](StudentForm& f) { f.lists.BtJuntarCPFClick(); }},
    {"Button12", "Listar RAs", "", [](StudentForm& f) { f.lists.Button12Click(); }},
    {"Button10", "Listar CPFs Matriculados", "", [](StudentForm& f) { f.lists.Button10Click(); }},
    {"BtAlunosAtualizados", "Alunos Desatualizados", "Alunos que com a situação desatualizada. ",
     [](StudentForm& f) { f.cleaning.BtAlunosAtualizadosClick(); }},
};

const Handler kSortHandlers[] = {
    [](StudentForm& f) { f.sort.MenuItem2Click(); }, [](StudentForm& f) { f.sort.MenuItem3Click(); },
    [](StudentForm& f) { f.sort.MenuItem4Click(); }, [](StudentForm& f) { f.sort.MenuItem5Click(); },
    [](StudentForm& f) { f.sort.MenuItem6Click(); },
};
// Handlers and captions pair up by index. This catches a missing entry but not a changed order,
// which would attach a caption to the wrong sort.
static_assert(std::size(kSortHandlers) == std::size(kSortMenu));

// The "Busca" page, by its tab's caption (inside the scroll area that holds it, if any).
QWidget* SearchPage(QWidget& window) {
    // The search covers nested tab widgets too, and the whole caption must match, so "Busca Est."
    // is passed over.
    for (auto* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) != "Busca") continue;
            QWidget* page = tabs->widget(i);
            // New controls belong in the scrolled widget; placed on the scroll area itself they
            // would not scroll with the page.
            if (auto* scroll = qobject_cast<QScrollArea*>(page); scroll && scroll->widget()) return scroll->widget();
            return page;
        }
    }
    return nullptr;
}

// Where new list buttons go: the page's bottom panel "Panel5" when it has a
// box layout, else a row of their own at the foot of the page.
QBoxLayout* ListButtonRow(QWidget& page) {
    if (auto* panel = page.findChild<QWidget*>("Panel5"))
        if (auto* box = qobject_cast<QBoxLayout*>(panel->layout())) {
            auto* row = new QHBoxLayout;
            box->addLayout(row);
            return row;
        }
    auto* pageLayout = qobject_cast<QBoxLayout*>(page.layout());
    // A widget takes one layout. A page without any gets a vertical box, but one with a layout of
    // another kind, such as a grid, gives null and no row.
    if (!pageLayout && !page.layout()) pageLayout = new QVBoxLayout(&page);
    if (!pageLayout) return nullptr;
    auto* row = new QHBoxLayout;
    pageLayout->addLayout(row);
    return row;
}

QPushButton* CreateButton(QBoxLayout& row, const ButtonAction& action) {
    auto* button = new QPushButton(QString::fromUtf8(action.caption));
    button->setObjectName(action.objectName);
    // The first character is read, so a table entry without a hint needs "" and not null.
    if (*action.hint) button->setToolTip(QString::fromUtf8(action.hint));
    row.addWidget(button);
    return button;
}

void Connect(QPushButton* button, const ButtonAction& action, StudentForm& form, qt::HandlerRunner& run) {
    if (!button) {
        qWarning("Pelmora: botão %s não encontrado", action.objectName);
        return;
    }
    run.OnClick(button, [&form, handler = action.handler] { handler(form); });
}

}  // namespace

void ConnectStudentActions(QWidget& window, StudentForm& form, qt::HandlerRunner& run) {
    for (const ButtonAction& action : kCleaningButtons)
        Connect(window.findChild<QPushButton*>(action.objectName), action, form, run);

    QWidget* page = SearchPage(window);
    // The row is made at the first missing button and shared by the later ones; when all exist,
    // the page stays untouched.
    QBoxLayout* newRow = nullptr;
    for (const ButtonAction& action : kListButtons) {
        QPushButton* button = window.findChild<QPushButton*>(action.objectName);
        if (!button && page) {
            if (!newRow) newRow = ListButtonRow(*page);
            if (newRow) button = CreateButton(*newRow, action);
        }
        Connect(button, action, form, run);
    }
    if (newRow) newRow->addStretch(1);

    const QList<QAction*> actions = window.findChildren<QAction*>();
    for (std::size_t i = 0; i < std::size(kSortMenu); ++i) {
        const QString caption = QString::fromUtf8(kSortMenu[i].caption);
        // The text is compared whole, including any "&" of a shortcut, and the first match wins.
        const auto it = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == caption; });
        if (it == actions.end()) {
            qWarning("Pelmora: item de menu %s não encontrado", kSortMenu[i].caption);
            continue;
        }
        // The window is the context object, so the connection ends with it. The handler pointer is
        // copied.
        QObject::connect(*it, &QAction::triggered, &window,
                         [&form, &run, handler = kSortHandlers[i]] { run.Run([&] { handler(form); }); });
    }
}

}  // namespace quiralto::student
