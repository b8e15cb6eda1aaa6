#include "launcher/qt/emec_editor_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quiralto::launcher {

EmecEditorWindow::EmecEditorWindow(SharedSettings& shared, const CampusTable& campi, UiPort* ui, QWidget* parent)
    : QDialog(parent) {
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
    AddButton(toolbar, "Ler Arquivo", &EmecEditorForm::Button1Click);
    AddButton(toolbar, "Salvar Arquivo", &EmecEditorForm::Button2Click);
    AddButton(toolbar, "Colar", &EmecEditorForm::Button3Click);
    bindings_->Enabled(form_->Button4Enabled, AddButton(toolbar, "Depurar", &EmecEditorForm::Button4Click));
    AddButton(toolbar, "Apagar linha", &EmecEditorForm::Button6Click);
    auto* close = new QPushButton("Fechar", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &EmecEditorWindow::reject);
    toolbar->addWidget(close);
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* group = new QGroupBox("Dados copiados da tela do sistema e-MEC", this);
    auto* groupLayout = new QVBoxLayout(group);
    grid_ = new qt::GridView(form_->SGMec, {.editable = true, .sortOnTitleClick = true}, group);
    grid_->Model().Edited = [this](int col, int row, const std::string& text) {
        form_->SGMecCellEdited(col, row, text);
    };
    grid_->TitleClicked = [this](int col) { run_->Run([this, col] { form_->SGMecTitleClick(col); }); };
    grid_->KeyPressed = [this](QKeyEvent* event) {
        if (!event->matches(QKeySequence::Paste)) return false;
        run_->Run([this] { form_->SGMecCtrlV(); });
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
}

EmecEditorWindow::~EmecEditorWindow() {
    // The bindings and the grid's view hold on to the form's models; the form
    // (a member) is destroyed before the widgets (children), so these go first.
    delete bindings_;
    delete grid_;
}

QPushButton* EmecEditorWindow::AddButton(QLayout* toolbar, const char* caption, void (EmecEditorForm::*handler)()) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    run_->OnClick(button, [this, handler] { (form_.get()->*handler)(); });
    toolbar->addWidget(button);
    return button;
}

void EmecEditorWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar, not shown anew
    run_->Run([this] { form_->FormShow(); });
}

void EmecEditorWindow::reject() {
    bool mayClose = false;
    run_->Run([&] { mayClose = form_->FormCloseQuery(); });
    if (mayClose) QDialog::reject();
}

}  // namespace quiralto::launcher
