/*
 * Builds the e-MEC dialog around an EmecEditorForm, which holds the list and the logic. Clicks,
 * cell edits, key presses and menu items reach the form through the HandlerRunner, and the
 * bindings carry changes in the form's properties back to the widgets. Each new showing reloads
 * the list, and closing asks the form first.
 */
#include "launcher/qt/emec_editor_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/qt/edit_menu.h"
#include "common/qt/page_widgets.h"

namespace quiralto::launcher {

EmecEditorWindow::EmecEditorWindow(SharedSettings& shared, const CampusTable& campi, UiPort* ui, QWidget* parent)
    : QDialog(parent) {
    // The form and the runner both use this port. As qtUi_ is declared before them, it is
    // destroyed after them.
    if (!ui) {
        qtUi_ = std::make_unique<qt::QtUiPort>(this);
        ui = qtUi_.get();
    }
    form_ = std::make_unique<EmecEditorForm>(*ui, shared, campi);
    bindings_ = new qt::Bindings(this);
    run_ = std::make_unique<qt::HandlerRunner>(*bindings_, *ui);

    setWindowTitle("Cursos e-MEC");
    resize(918, 556);

    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    // The handlers capture the object that form_ owns, not this local name, so they remain valid
    // after the constructor returns.
    EmecEditorForm& f = *form_;
    const qt::HandlerButton buttons[] = {
        {"Button1", "Ler Arquivo", [&f] { f.Button1Click(); }},
        {"Button2", "Salvar Arquivo", [&f] { f.Button2Click(); }},
        {"Button3", "Colar", [&f] { f.Button3Click(); }},
        {"Button4", "Depurar", [&f] { f.Button4Click(); }},
        {"Button6", "Apagar linha", [&f] { f.Button6Click(); }},
    };
    for (const qt::HandlerButton& row : buttons) {
        QPushButton* button = qt::NewButton(row, *run_);
        // Enter in the grid edits a cell; it never presses a button of the dialog.
        button->setAutoDefault(false);
        toolbar->addWidget(button);
        // Index 3 is Button4, counting from 0. Comparing addresses works because the loop takes
        // each row by reference; reordering the array means changing this index.
        if (&row == &buttons[3]) bindings_->Enabled(form_->Button4Enabled, button);  // "Depurar"
    }
    auto* close = new QPushButton("Fechar", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &EmecEditorWindow::reject);
    toolbar->addWidget(close);
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* group = new QGroupBox("Dados copiados da tela do sistema e-MEC", this);
    auto* groupLayout = new QVBoxLayout(group);
    grid_ = new qt::GridView(form_->SGMec, {.editable = true, .sortOnTitleClick = true}, group);
    // The handler captures the arguments by reference, so it has to run before Run returns.
    grid_->Model().Edited = [this](int col, int row, const std::string& text) {
        run_->Run([&] { form_->SGMecCellEdited(col, row, text); }, qt::kCellEditStep);
    };
    grid_->TitleClicked = [this](int col) { run_->Run([this, col] { form_->SGMecTitleClick(col); }, qt::kSortStep); };
    grid_->KeyPressed = [this](QKeyEvent* event) {
        // Only the platform's paste shortcut is taken here; for other keys the result is false.
        if (!event->matches(QKeySequence::Paste)) return false;
        run_->Run([this] { form_->SGMecCtrlV(); }, "Colar");
        return true;
    };
    groupLayout->addWidget(grid_);
    auto* status = new QStatusBar(group);
    status->setSizeGripEnabled(false);
    auto* count = new QLabel(status);
    status->addWidget(count);
    bindings_->Label(form_->StatusBar1, count);
    groupLayout->addWidget(status);
    layout->addWidget(group);

    auto* menus = new QMenuBar(this);
    // A note from undo or redo stays for 15 seconds and hides the count label meanwhile, as
    // QStatusBar does with widgets added by addWidget.
    menus->addMenu(qt::NewEditMenu(
        f.History,
        {[&f] { f.Undo(); }, [&f] { f.Redo(); }, [status](const QString& note) { status->showMessage(note, 15000); }},
        *bindings_, *run_, this));
    layout->setMenuBar(menus);
}

EmecEditorWindow::~EmecEditorWindow() {
    // The bindings and the grid's view hold on to the form's models; the form
    // (a member) is destroyed before the widgets (children), so these go first.
    delete bindings_;
    delete grid_;
}

void EmecEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar, not shown anew
    run_->Run([this] { form_->FormShow(); });
}

void EmecEditorWindow::reject() {
    bool mayClose = false;
    // The answer is read straight after Run, so the handler must finish inside it. If the handler
    // ends early, mayClose is still false and the dialog stays open.
    run_->Run([&] { mayClose = form_->FormCloseQuery(); });
    if (mayClose) QDialog::reject();
}

}  // namespace quiralto::launcher
