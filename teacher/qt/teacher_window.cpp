/*
 * Assembles the main window around a TeacherForm: a splitter with the editable table on the left
 * and eight tool tabs on the right. The form holds the data and the handlers; the widgets are
 * bound to its properties through Bind(), and user actions reach it through Run(). The constructor
 * builds both sides first, because the INEP window, the form's frame and the help menu are
 * attached to what the sides have created. The window also keeps pointers to the grid, the tabs,
 * the detail page and the INEP window for its accessors and handlers.
 */
#include "teacher/qt/teacher_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/qt/check_page.h"
#include "common/qt/help_window.h"
#include "common/qt/page_widgets.h"
#include "common/qt/text_conv.h"
#include "teacher/qt/batch_search_page.h"
#include "teacher/qt/courses_page.h"
#include "teacher/qt/data_page.h"
#include "teacher/qt/detail_page.h"
#include "teacher/qt/exercise_page.h"
#include "teacher/qt/inep_window.h"
#include "teacher/qt/search_page.h"
#include "teacher/qt/update_page.h"

namespace quiralto::teacher {

namespace {

constexpr int kDesignedWidth = 1228;
constexpr int kDesignedHeight = 640;
constexpr int kTableSideWidth = 472;

}  // namespace

TeacherWindow::TeacherWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent)
    : ModuleWindow(ui, folders, parent), form_(MakeForm<TeacherForm>(Ui(), Folders())) {
    Bind().WindowTitle(form_.Caption, this);
    // The form stores a single Latin-1 character, so only the first character of the locale's
    // decimal point is used; for a comma locale this gives ','.
    form_.DecimalSeparator = QLocale().decimalPoint().at(0).toLatin1();
    // C++ does not fix the order in which the two Build calls run as arguments, so neither side
    // may rely on widgets the other creates. Both mainGrid_ and tabs_ are set once this statement
    // is done.
    PairSplitter2_ = SplitWindow({kDesignedWidth, kDesignedHeight}, kTableSideWidth, BuildLeftSide(), BuildRightSide());

    // The INEP window is made once and keeps its tables between showings.
    inep_ = new InepWindow(DesktopDialogs() ? nullptr : &Ui(), form_, this);
    // The form cannot name the Qt window, so it gets a callback. The lambda reads inep_ through
    // this each time it runs, so the same window is shown again with what its tables hold.
    form_.staff.ShowInepWindow = [this] { inep_->exec(); };
    qt::AddHelpKey(inep_, Ui(), Folders(), "tirvesk.md", [] { return QString("Janela INEP"); });
    AttachForm(qt::FrameWindowForm(form_));
    // This has to follow the split, since TabSection receives tabs_, which is null until
    // BuildRightSide has run.
    qt::AddHelpMenu(
        this, Ui(), Folders(),
        {"Tirvesk", "tirvesk.md",
         "Docentes do Censo da Educação Superior: o arquivo de migração de docentes (registros 30, 31 e 32).",
         qt::TabSection(tabs_)});
}

// Deleting a child takes it off its parent's list of children, so the base class destructor does
// not delete the INEP window a second time.
TeacherWindow::~TeacherWindow() {
    // The INEP window shows the form's tables, which go with the main window.
    delete inep_;
}

// ---------------------------------------------------------------- the RecordTable side

QWidget* TeacherWindow::BuildLeftSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(4, 4, 2, 4);
    // The top panel is built while mainGrid_ is still null, so nothing in BuildTopPanel may use
    // the grid at once; it may only do so in handlers that run later.
    layout->addWidget(BuildTopPanel());

    auto* group = new QGroupBox("Dados de Migração", side);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    TeacherForm& f = form_;
    mainGrid_ = new qt::GridView(f.sgDocenteAtual, {.editable = true, .rowSelect = true}, group);
    mainGrid_->setObjectName("sgDocenteAtual");
    // Narrow code columns show the start of their text, not an ellipsis.
    mainGrid_->setTextElideMode(Qt::ElideNone);
    mainGrid_->Model().Background = [&f](int c, int r) { return f.detail.sgDocenteAtualDrawCell(c, r); };
    // An edit in the view is handed to the form for validation instead of being settled here. The
    // inner lambda captures the cell and its text by reference, so it must run before this
    // callback returns. kCellEditStep goes to the runner with this call but not with the selection
    // callback below.
    mainGrid_->Model().Edited = [this](int c, int r, const std::string& text) {
        Run().Run([&] { form_.detail.sgDocenteAtualValidateEntry(c, r, text); }, qt::kCellEditStep);
    };
    mainGrid_->CellSelected = [this](int c, int r) { Run().Run([&] { form_.sgDocenteAtualSelectCell(c, r); }); };
    groupLayout->addWidget(mainGrid_, 1);
    layout->addWidget(group, 1);
    return side;
}

QWidget* TeacherWindow::BuildTopPanel() {
    TeacherForm& f = form_;
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    qt::AddButton(buttons,
                  {"BtLerCursos", "Abrir Arq. Migração",
                   [this] {
                       // After the file has been opened the focus moves to the table. The lambda
                       // captures this and reads mainGrid_ at click time, because the grid does
                       // not exist yet when the button is made.
                       form_.BtLerCursosClick();
                       mainGrid_->setFocus();
                   }},
                  Run());
    qt::AddButton(buttons, {"BtSalvarCurso", "Salvar", [&f] { f.BtSalvarCursoClick(); }}, Run());
    qt::AddButton(buttons, qt::CheckButton(f.verification), Run());
    qt::AddButton(buttons, {"BtLimpar", "Limpar", [&f] { f.BtLimparClick(); }}, Run());
    qt::AddButton(buttons, {"BtDadosDocente", "Docentes - Detalhes", [&f] { f.BtDadosDocenteClick(); }}, Run());
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* labels = new QHBoxLayout;
    QLabel* file = qt::NewStatusLabel("LbArquivo");
    labels->addWidget(file, 1);
    auto* start =
        qt::AddLabelledEdit(labels, "Início Ano Letivo:", "EdtDiaInicioAnoLetivo", f.EdtDiaInicioAnoLetivo, Bind(), 80);
    // The mask takes digits only and keeps the slashes in place, so a box without digits reads as
    // "//" and not as an empty string; code that tests this date for emptiness has to allow for
    // that.
    start->setInputMask("99/99/9999");
    layout->addLayout(labels);
    // The counts are read whole, on a line of their own.
    QLabel* counts = qt::NewStatusLabel("LbRegistro");
    layout->addWidget(counts);

    Bind().Label(f.LbArquivo, file);
    Bind().Label(f.LbRegistro, counts);
    return panel;
}

// ---------------------------------------------------------------- the tools side

QWidget* TeacherWindow::BuildRightSide() {
    TeacherForm& f = form_;
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 4, 4, 4);

    auto* teacher = qt::NewStatusLabel("LbDocente");
    QFont bold = teacher->font();
    bold.setBold(true);
    teacher->setFont(bold);
    Bind().Label(f.LbDocente, teacher);
    // A long name is cut at the side's edge; the hint shows it whole.
    f.LbDocente.Subscribe([&f, teacher] { teacher->setToolTip(qt::PlainMarkup(f.LbDocente.Get())); });
    layout->addWidget(teacher);

    tabs_ = new QTabWidget(side);  // PageControl1
    // A page wider or taller than the room it gets scrolls instead of widening the window.
    const auto addPage = [this](QWidget* page, const char* caption) {
        // Each tab's widget is the scroll area, not the page inside it, so tabs_->widget(i) does
        // not return a page; this is why the detail page is also kept in details_. The scroll area
        // takes ownership of the page, and the tab widget that of the scroll area.
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        tabs_->addTab(scroll, caption);
    };
    details_ = new DetailPage(f.detail, Run());
    addPage(details_, "Detalhes");
    addPage(new SearchPage(f.search, Bind(), Run()), "Busca");
    addPage(new BatchSearchPage(f.batch, Bind(), Run()), "Busca Est.");
    addPage(new ExercisePage(f.exercise, Bind(), Run()), "Exercício");
    addPage(new UpdatePage(f.update, Bind(), Run()), "Atualização");
    addPage(new CoursesPage(f.courses, Bind(), Run()), "Cursos/Lista");
    addPage(new DataPage(f.data, Bind(), Run()), "Dados");
    addPage(new qt::CheckPage(f.verification, Bind(), Run()), "Verificação");
    // Must stay directly after the check page is added: count() - 1 is the index of the last tab
    // added, here 7 with eight tabs. A page added in between would make the form point to the
    // wrong tab.
    f.verification.TabIndex = tabs_->count() - 1;
    // Bound once all the tabs are there, since QTabWidget ignores a current index that has no tab.
    Bind().Tab(f.PageIndex, tabs_);
    layout->addWidget(tabs_, 1);
    return side;
}

}  // namespace quiralto::teacher
