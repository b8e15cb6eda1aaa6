/*
 * Builds Vandrel's main window over a CourseForm, which holds the data and does the work. The
 * widgets show the form's grids and properties through views and bindings. What the user does goes
 * the other way, through Run() to a handler of the form. The constructor builds both sides before
 * it adds the help menu, which needs the finished tabs.
 */
#include "course/qt/course_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/qt/check_page.h"
#include "common/qt/help_window.h"
#include "common/qt/page_widgets.h"
#include "course/qt/detail_page.h"
#include "course/qt/names_page.h"
#include "course/qt/search_page.h"
#include "course/qt/vacancy_window.h"

namespace quiralto::course {

namespace {

constexpr int kDesignedWidth = 1040;
constexpr int kDesignedHeight = 537;
constexpr int kTableSideWidth = 472;

}  // namespace

// The base class is built first, so Ui() and Folders() can be used to make the form. The window
// keeps only a reference to that form.
CourseWindow::CourseWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent)
    : ModuleWindow(ui, folders, parent), form_(MakeForm<CourseForm>(Ui(), Folders())) {
    setObjectName("FormMain");
    Bind().WindowTitle(form_.Caption, this);
    // C++ leaves open which of the two Build calls runs first, so neither may rely on widgets that
    // the other one makes.
    SplitWindow({kDesignedWidth, kDesignedHeight}, kTableSideWidth, BuildLeftSide(), BuildRightSide())
        ->setObjectName("PairSplitter2");

    // Centred in the work area until the settings say where it was last closed.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // With a work area of 1920 by 1040 at 0,0 this gives x = (1920 - 1040) / 2 = 440 and y =
        // (1040 - 537) / 2 = 251. On a smaller screen max keeps the offset at 0, so the top left
        // corner stays in view.
        const QRect room = screen->availableGeometry();
        form_.Position = {room.x() + std::max(0, (room.width() - kDesignedWidth) / 2),
                          room.y() + std::max(0, (room.height() - kDesignedHeight) / 2)};
    }
    AttachForm(qt::FrameWindowForm(form_));
    qt::AddHelpMenu(this, Ui(), Folders(),
                    {"Vandrel", "vandrel.md",
                     "Cursos do Censo da Educação Superior: o arquivo de migração de cursos (registros 20 e 21).",
                     qt::TabSection(tabs_)});
}

// ---------------------------------------------------------------- the RecordTable side

QWidget* CourseWindow::BuildLeftSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(4, 4, 2, 4);
    layout->addWidget(BuildTopPanel());

    auto* group = new QGroupBox("Dados de Migração", side);  // GBAluno
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    CourseForm& f = form_;
    sgCurso_ = new qt::GridView(f.sgCurso, {.editable = true, .sortOnTitleClick = true}, group);
    sgCurso_->setObjectName("sgCurso");
    // Narrow code columns show the start of their text, not an ellipsis.
    sgCurso_->setTextElideMode(Qt::ElideNone);
    // The inner lambda borrows c, r and text by reference, so it counts on Run calling it before
    // this function returns.
    sgCurso_->Model().Edited = [this](int c, int r, const std::string& text) {
        Run().Run([&] { form_.sgCursoValidateEntry(c, r, text); }, qt::kCellEditStep);
    };
    sgCurso_->CellSelected = [this](int c, int r) { Run().Run([&] { form_.sgCursoSelectCell(c, r); }); };
    sgCurso_->TitleClicked = [this](int col) { Run().Run([&] { form_.sgCursoTitleClick(col); }, qt::kSortStep); };
    groupLayout->addWidget(sgCurso_, 1);
    layout->addWidget(group, 1);
    return side;
}

QWidget* CourseWindow::BuildTopPanel() {
    CourseForm& f = form_;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    // These handlers are called long after this function has ended. Capturing f by reference works
    // because f refers to the form and not to a local object. The order of the entries is the
    // order of the buttons from the left.
    const qt::HandlerButton rows[] = {
        {"BtLerCursos", "Abrir Arq. Migração",
         [this] {
             form_.BtLerCursosClick();
             // The focus moves only after the click's handler is done, so the keyboard then acts
             // on the table.
             sgCurso_->setFocus();
         }},
        {"BtSalvarCurso", "Salvar", [&f] { f.BtSalvarCursoClick(); }},
        qt::CheckButton(f.verification),
        {"BtLimpar", "Limpar", [&f] { f.BtLimparClick(); }},
        {"BtVagas", "Vagas ", [this] { ShowVacancyWindow(); }},
        {"BtApVagas", "Ap. Vagas ", [&f] { f.BtApVagasClick(); }, "Atualizar Cursos. Carregar Cursos Censo Anterior"},
    };
    for (const qt::HandlerButton& row : rows) qt::AddButton(buttons, row, Run());
    // The stretch takes up the spare width and keeps the buttons at the left.
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addLayout(qt::NewFileAndCountLabels(f.LbArquivo, f.LbRegistro, Bind()));
    return panel;
}

// ---------------------------------------------------------------- the tabs side

QWidget* CourseWindow::BuildRightSide() {
    CourseForm& f = form_;
    tabs_ = new QTabWidget;  // PageControl1
    tabs_->setObjectName("PageControl1");
    details_ = new DetailPage(f.detail, Bind(), Run());
    search_ = new SearchPage(f.search, Bind(), Run());
    names_ = new NamesPage(f.names, Bind(), Run());
    tabs_->addTab(details_, "Detalhes do Curso");      // TabSheet1
    tabs_->addTab(search_, "Busca                 ");  // TabSheetBusca
    tabs_->addTab(names_, "Nomes dos Cursos");         // TabSheetFiltro
    tabs_->addTab(new qt::CheckPage(f.verification, Bind(), Run()), "Verificação");
    // The check page was added last, so its index is the count less one, 4 - 1 = 3. A tab added
    // before this line but after the check page would make the index wrong.
    f.verification.TabIndex = tabs_->count() - 1;
    // Bound once the tabs are in, because QTabWidget moves its current index from -1 to 0 when it
    // gets its first tab.
    Bind().Tab(f.PageIndex, tabs_);
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 4, 4, 4);
    layout->addWidget(tabs_);
    return side;
}

// ---------------------------------------------------------------- the vacancy window

void CourseWindow::ShowVacancyWindow() {
    // Its tables live in the form: a window made for each showing finds them as they were left.
    VacancyWindow window(form_.FormVagas, DesktopDialogs() ? nullptr : &Ui(), this);
    // The section is worked out from the tab that is current when the lambda is called. Captions
    // are padded with blanks, so "TOTAL     " gives "Vagas & Inscritos: TOTAL".
    qt::AddHelpKey(&window, Ui(), Folders(), "vandrel.md", [tabs = window.Tabs()] {
        QString caption = tabs->tabText(tabs->currentIndex());
        return "Vagas & Inscritos: " + caption.remove('&').trimmed();
    });
    // Blocks until the window is closed; the local window and the tabs pointer held above last
    // exactly that long.
    window.exec();
}

}  // namespace quiralto::course
