/*
 * Builds a modal dialog around an InepForm, with the list and its tools on the left and the staff
 * table with its search on the right. The constructor makes the form, the bindings and the handler
 * runner before either side, since both sides use all three. Each showing runs FormShow, and a
 * close request from the form ends the dialog. The destructor undoes this in a set order, because
 * widgets and bindings point into the form.
 */
#include "teacher/qt/inep_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"
#include "teacher/teacher_form.h"

namespace quiralto::teacher {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 620;
constexpr int kListSideWidth = 600;

QLineEdit* DateBox(QBoxLayout* layout, const char* label, const char* name, TextProperty& date,
                   qt::Bindings& bindings) {
    QLineEdit* box = qt::AddLabelledEdit(layout, QString::fromUtf8(label), name, date, bindings, 80);
    // The mask fixes the slashes and allows only digits between them. The text of an empty box is
    // then "//", not an empty string.
    box->setInputMask("99/99/9999");
    return box;
}

// A table in its titled group.
QGroupBox* TableGroup(const char* title, QWidget* table) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(table);
    return group;
}

}  // namespace

InepWindow::InepWindow(UiPort* ui, TeacherForm& form, QWidget* parent) : QDialog(parent) {
    setWindowTitle("INEP");
    setModal(true);
    // Without a port from the caller the window makes and owns one; a port passed in must outlive
    // the window.
    if (!ui) {
        qtUi_ = std::make_unique<qt::QtUiPort>(this);
        ui = qtUi_.get();
    }
    // The form works on the staff tables of the main form, so loaded data is still there when
    // another window is made.
    inep_ = std::make_unique<InepForm>(*ui, form, form.staff, form.DecimalSeparator);
    bindings_ = new qt::Bindings(this);
    run_ = std::make_unique<qt::HandlerRunner>(*bindings_, *ui);
    // Bound values, such as the progress text, are brought up to date before events are handled in
    // the middle of a long run.
    if (qtUi_) qtUi_->BeforeEvents = [this] { bindings_->Flush(); };
    resize(kWidth, kHeight);

    auto* splitter = new QSplitter(Qt::Horizontal, this);  // PairSplitter1
    splitter->addWidget(BuildListSide());
    splitter->addWidget(BuildStaffSide());
    // 1200 less 600 leaves 600, so both sides start equally wide.
    splitter->setSizes({kListSideWidth, kWidth - kListSideWidth});
    // Neither side can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(splitter);

    inep_->CloseRequested.Subscribe([this] {
        // The zero timer lets the click handler return before the dialog closes. Only true closes
        // it; FormShow sets the flag back to false, so a later request counts as a change again.
        if (inep_->CloseRequested.Get()) QTimer::singleShot(0, this, &QDialog::accept);
    });
}

InepWindow::~InepWindow() {
    // The widgets and the bindings show the form's models: they go first.
    const QObjectList children = this->children();
    // The loop walks a copy, because each delete removes the child from the window's own list.
    for (QObject* child : children)
        if (child->isWidgetType()) delete child;
    // As a child of the window it would otherwise go in the QObject destructor, after the members,
    // and so after the form it is bound to.
    delete bindings_;
}

void InepWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    run_->Run([this] { inep_->FormShow(); });
}

QWidget* InepWindow::BuildListSide() {
    // The lambdas below capture the objects behind these references, not the local names, so they
    // stay valid after the method returns.
    InepForm& f = *inep_;
    qt::HandlerRunner& run = *run_;
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* panel = new QWidget;
    panel->setObjectName("PanelLista");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    qt::AddButton(first, {"BtArquivoINEP", "Abrir arquivo INEP", [&f] { f.BtArquivoINEPClick(); }}, run);
    qt::AddButton(first, {"Button4", "Salvar", [&f] { f.Button4Click(); }}, run);
    first->addWidget(new QLabel("# Linhas"));
    qt::AddBoundLabel(first, "NLinhas", f.NLinhas, *bindings_);
    first->addStretch(1);
    panelLayout->addLayout(first);
    auto* second = new QHBoxLayout;
    const qt::HandlerButton tools[] = {
        {"BtProcessar", "Processar", [&f] { f.BtProcessarClick(); }},
        {"BtDepurar1", "Depurar 1", [&f] { f.BtDepurar1Click(); }, "Excluir docentes atuaram 60 dias ou mais"},
        {"BtDepurar2", "Depurar 2", [&f] { f.BtDepurar2Click(); }, "Excluir os AFASTADOS com LICENÇA "},
        {"BtClipboard", "Clipboard CPF", [&f] { f.BtClipboardClick(); }},
    };
    for (const qt::HandlerButton& button : tools) qt::AddButton(second, button, run);
    second->addStretch(1);
    panelLayout->addLayout(second);
    auto* dates = new QHBoxLayout;
    DateBox(dates, "Início Ano Letivo:", "DeInicioAnoLetivo", f.DeInicioAnoLetivo, *bindings_);
    DateBox(dates, "Fim Ano Letivo:", "DeFimAnoLetivo", f.DeFimAnoLetivo, *bindings_);
    dates->addStretch(1);
    panelLayout->addLayout(dates);
    // The panel holds the buttons and dates but not the grid, so a long run blocks the tools and
    // leaves the table outside the panel's flag.
    bindings_->Enabled(f.LeftPanelEnabled, panel);
    layout->addWidget(panel);

    list_ = new qt::GridView(f.SG1, {.editable = true, .sortOnTitleClick = true, .fitToContent = true});
    list_->setObjectName("SG1");
    list_->TitleClicked = [&f, &run](int col) { run.Run([&] { f.SG1TitleClick(col); }); };
    layout->addWidget(TableGroup("Dados Enviados pelo INEP - Docentes sem Atuação Ou Arquivo de Exportação", list_), 1);
    return side;
}

QWidget* InepWindow::BuildStaffSide() {
    InepForm& f = *inep_;
    qt::HandlerRunner& run = *run_;
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* first = new QHBoxLayout;
    qt::AddButton(first, {"BtArquivoTarvina", "Abrir Arquivo Tarvina", [&f] { f.BtArquivoTarvinaClick(); }}, run);
    QLineEdit* cpf = qt::AddLabelledEdit(first, "CPF:", "EdtCPF", f.EdtCPF, *bindings_, 110);
    cpf->setMaxLength(11);
    // The staff grid is made further down; the lambda reads the member through `this` at the
    // click, when it is set. Focus moves there whether or not the search found a row.
    qt::AddButton(first,
                  {"BtPesquisar", "Pesquisar",
                   [this, &f] {
                       f.BtPesquisarClick();
                       staff_->setFocus();
                   }},
                  run);
    first->addWidget(new QLabel("# Linhas"));
    qt::AddBoundLabel(first, "NLinhas2", f.NLinhas2, *bindings_);
    first->addStretch(1);
    layout->addLayout(first);
    auto* second = new QHBoxLayout;
    // The progress of "Processar" is shown on this side, though its button is on the other.
    qt::AddBoundLabel(second, "Label3", f.Label3, *bindings_);
    second->addStretch(1);
    QPushButton* close = qt::AddButton(second, {"BitBtn1", "&Fechar", [&f] { f.BitBtn1Click(); }}, run);
    close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    layout->addLayout(second);

    // Whole rows are selected here, and unlike the list this table is not set to sort on a title
    // click.
    staff_ = new qt::GridView(f.SG2, {.editable = true, .rowSelect = true, .fitToContent = true});
    staff_->setObjectName("SG2");
    layout->addWidget(TableGroup("Dados dos Docentes Extraídos do BI da Tarvina", staff_), 1);
    return side;
}

}  // namespace quiralto::teacher
