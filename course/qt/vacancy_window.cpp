/*
 * Builds the dialog that shows the tables of a VacancyForm: the offer table at the left, one tab
 * for each report at the right and the general buttons above. The dialog owns only widgets,
 * bindings and the handler runner, while the tables belong to the form. Buttons, title clicks and
 * pastes run form handlers through run_, and flags of the form enable some buttons through
 * bindings_. So both must exist before the Build methods are called.
 */
#include "course/qt/vacancy_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/qt/page_widgets.h"

namespace quiralto::course {

namespace {

constexpr int kDesignedWidth = 1276;
constexpr int kDesignedHeight = 737;
constexpr int kOfferSideWidth = 560;
// Room kept for the title bar and the frame the window manager adds.
constexpr int kFrameAllowance = 40;

}  // namespace

VacancyWindow::VacancyWindow(VacancyForm& form, UiPort* ui, QWidget* parent) : QDialog(parent), form_(form) {
    // Without a port from the caller the dialog makes its own, with itself as parent, and keeps it
    // in qtUi_ for as long as the runner uses it.
    if (!ui) {
        qtUi_ = std::make_unique<qt::QtUiPort>(this);
        ui = qtUi_.get();
    }
    bindings_ = new qt::Bindings(this);
    run_ = std::make_unique<qt::HandlerRunner>(*bindings_, *ui);
    // Waiting property changes are written to the widgets before events are handled, so the screen
    // does not lag behind the form.
    if (qtUi_) qtUi_->BeforeEvents = [this] { bindings_->Flush(); };

    setObjectName("FormVagas");
    setWindowTitle("Vagas & Inscritos");
    resize(kDesignedWidth, kDesignedHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(BuildTopPanel());
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(BuildOfferSide());
    split->addWidget(BuildReportTabs());
    split->setChildrenCollapsible(false);
    // The offer table starts with 560 and the tabs with the other 1276 - 560 = 716.
    split->setSizes({kOfferSideWidth, kDesignedWidth - kOfferSideWidth});
    layout->addWidget(split, 1);
}

// Deleting a QObject takes it off its parent's list of children, so QDialog does not delete the
// bindings a second time.
VacancyWindow::~VacancyWindow() {
    // The form outlives this window: its flags must stop reaching the buttons first.
    delete bindings_;
}

QPushButton* VacancyWindow::AddButton(QBoxLayout* layout, const char* objectName, const char* caption,
                                      void (VacancyForm::*handler)()) {
    // The member pointer is copied into the lambda and called on form_, so one helper serves every
    // handler without arguments. The button is returned so that the caller can bind its enabled
    // state.
    QPushButton* button = qt::AddButton(layout, {objectName, caption, [this, handler] { (form_.*handler)(); }}, *run_);
    // Enter in a table never presses a button of the dialog.
    button->setAutoDefault(false);
    return button;
}

// The lambdas keep a reference to the grid, so it must outlive the view; the form's own tables do.
qt::GridView* VacancyWindow::AddGrid(QBoxLayout* layout, StringGrid& grid, const char* objectName) {
    auto* view = new qt::GridView(grid, {.editable = true, .sortOnTitleClick = true, .fitToContent = true});
    view->setObjectName(objectName);
    view->TitleClicked = [this, &grid](int col) { run_->Run([this, &grid, col] { form_.GridTitleClick(grid, col); }); };
    // The report copied from a spreadsheet goes in from the selected cell on.
    view->KeyPressed = [this, &grid](QKeyEvent* event) {
        // Matches the platform's own paste shortcut; for any other key the answer is false.
        if (!event->matches(QKeySequence::Paste)) return false;
        run_->Run([this, &grid] { form_.GridPaste(grid); });
        return true;
    };
    layout->addWidget(view, 1);
    // Listed here so that ViewOf can find the view again; the layout's widget owns it.
    views_.push_back(view);
    return view;
}

qt::GridView* VacancyWindow::ViewOf(const StringGrid& grid) const {
    for (qt::GridView* view : views_) {
        // Compares addresses, not contents: a copy of a table finds nothing and gives null.
        if (&view->Grid() == &grid) return view;
    }
    return nullptr;
}

QWidget* VacancyWindow::BuildTopPanel() {
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    AddButton(layout, "Button1", "Limpar", &VacancyForm::Button1Click);
    AddButton(layout, "BtSISU", "SISU", &VacancyForm::BtSISUClick);
    AddButton(layout, "Button5", "Vestibular + Selvo", &VacancyForm::Button5Click);
    AddButton(layout, "BtTReman", "Remanecentes", &VacancyForm::BtTRemanClick);
    AddButton(layout, "Button3", "Duração", &VacancyForm::Button3Click);
    layout->addStretch(1);
    return panel;
}

QWidget* VacancyWindow::BuildOfferSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->addWidget(new QLabel("Tabela para alimentar o sistema CENSO-Tarvina"));
    AddGrid(layout, form_.SGCurso, "SGCurso");
    return side;
}

QWidget* VacancyWindow::BuildReportTabs() {
    tabs_ = new QTabWidget;
    tabs_->setObjectName("PageControl1");
    // One tab: a row of notes and buttons over the report's table.
    const auto addTab = [this](const char* caption) {
        // The page gets its row first and its table later, so the row is item 0 of the page's
        // layout. The loop at the end of this method counts on that.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        // The calls below set the order of the tabs.
        tabs_->addTab(page, QString::fromUtf8(caption));
        return std::pair{layout, row};
    };
    const auto note = [](QHBoxLayout* row, const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(label);
    };

    auto [sisu, sisuRow] = addTab("SISU         ");
    note(sisuRow, "Sisugestão/Ano/Chamada Regular/Período de ocupação/Relatório/ baixar xls");
    AddGrid(sisu, form_.SGSisu, "SGSisu");

    auto [vestibular, vestibularRow] = addTab("Vestibular");
    // The flag in the form decides whether the button can be pressed, so a handler switches it
    // without knowing the widget.
    bindings_->Enabled(form_.BtDepVestibaEnabled,
                       AddButton(vestibularRow, "BtDepVestiba", "Depurar", &VacancyForm::BtDepVestibaClick));
    AddGrid(vestibular, form_.SGVestiba, "SGVestiba");

    auto [aprova, aprovaRow] = addTab("Aprova Paraná");
    AddButton(aprovaRow, "BtDepAprova", "Depurar", &VacancyForm::BtDepAprovaClick);
    AddButton(aprovaRow, "BtCDEMEC_PR", "CD eMEC", &VacancyForm::BtCDEMEC_PRClick);
    AddGrid(aprova, form_.SGApParana, "SGApParana");

    auto [remaining, remainingRow] = addTab("Remanecentes");
    bindings_->Enabled(form_.BtDepRemanEnabled,
                       AddButton(remainingRow, "BtDepReman", "Depurar", &VacancyForm::BtDepRemanClick));
    bindings_->Enabled(form_.BtCDEMECEnabled,
                       AddButton(remainingRow, "BtCDEMEC", "CD eMEC", &VacancyForm::BtCDEMECClick));
    AddGrid(remaining, form_.SGRemanecente, "SGRemanecente");

    auto [special, specialRow] = addTab("Especial (Parfor)");
    note(specialRow, "Vagas Especiais (Parfor)");
    AddGrid(special, form_.SGEspecial, "SGEspecial");

    auto [duration, durationRow] = addTab("Duração       ");
    note(durationRow, "Retirado do relatório do e-MEC. Incluir ABI a Duração");
    AddGrid(duration, form_.SGDuracao, "SGDuracao");

    auto [total, totalRow] = addTab("TOTAL     ");
    AddGrid(total, form_.SGTotal, "SGTotal");

    // Rows of buttons keep them at the left, at their own width.
    for (int i = 0; i < tabs_->count(); ++i) {
        // Item 0 is the row made in addTab, always a QHBoxLayout, which makes the cast right. The
        // stretch is added last because it must stand after the row's notes and buttons.
        if (auto* row = tabs_->widget(i)->layout()->itemAt(0)->layout()) static_cast<QBoxLayout*>(row)->addStretch(1);
    }
    return tabs_;
}

void VacancyWindow::FitToScreen() {
    // Takes the screen that the parent is on, so with several screens the size fits the one in
    // use.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // With a free area of 1366 by 768 the width stays 1276, and the height becomes min(737, 768 -
    // 40) = 728.
    resize(std::min(kDesignedWidth, room.width()), std::min(kDesignedHeight, room.height() - kFrameAllowance));
}

void VacancyWindow::showEvent(QShowEvent* event) {
    // Done at the first showing only, so showing the same window again keeps the size the user
    // gave it.
    if (!fitted_) {
        fitted_ = true;
        FitToScreen();
    }
    QDialog::showEvent(event);
}

}  // namespace quiralto::course
