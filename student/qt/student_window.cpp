#include "student/qt/student_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>

#include "common/qt/text_conv.h"
#include "student/qt/batch_search_page.h"
#include "student/qt/copy_page.h"
#include "student/qt/courses_page.h"
#include "student/qt/detail_page.h"
#include "student/qt/errors_page.h"
#include "student/qt/metabase_page.h"
#include "student/qt/page_widgets.h"
#include "student/qt/search_page.h"
#include "student/qt/summary_page.h"
#include "student/qt/update_page.h"

namespace quiralto::student {

namespace {

constexpr int kDesignedWidth = 1228;
constexpr int kDesignedHeight = 613;
constexpr int kTableSideWidth = 568;

// A label whose long text never widens its panel.
QLabel* StatusLabel(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

StudentWindow::StudentWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent) : QMainWindow(parent) {
    if (!ui) {
        qtUi_ = std::make_unique<qt::QtUiPort>(this);
        ui = qtUi_.get();
    }
    if (!folders) {
        qtFolders_ = std::make_unique<qt::QtPlatformFolders>();
        folders = qtFolders_.get();
    }
    form_ = std::make_unique<StudentForm>(*ui, *folders);
    bindings_ = new qt::Bindings(this);
    run_ = std::make_unique<qt::HandlerRunner>(*bindings_, *ui);
    if (qtUi_) qtUi_->BeforeEvents = [this] { bindings_->Flush(); };

    resize(kDesignedWidth, kDesignedHeight);
    move(form_->Position.left, form_->Position.top);
    bindings_->WindowTitle(form_->Caption, this);

    PairSplitter2_ = new QSplitter(Qt::Horizontal, this);
    PairSplitter2_->addWidget(BuildLeftSide());
    PairSplitter2_->addWidget(BuildRightSide());
    PairSplitter2_->setSizes({kTableSideWidth, kDesignedWidth - kTableSideWidth});
    PairSplitter2_->setChildrenCollapsible(false);
    setCentralWidget(PairSplitter2_);
    BuildMenu();

    // Asked from inside a handler: close once it has returned.
    form_->CloseRequested.Subscribe([this] {
        if (form_->CloseRequested.Get()) QTimer::singleShot(0, this, &QWidget::close);
    });
}

StudentWindow::~StudentWindow() {
    // The widgets and bindings show the form's models, which die with the
    // members: they go first.
    delete takeCentralWidget();
    delete bindings_;
}

// ---------------------------------------------------------------- the RecordTable side

QWidget* StudentWindow::BuildLeftSide() {
    auto* side = new QWidget;  // PairSplitterAlunos
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(4, 4, 2, 4);
    layout->addWidget(BuildTopPanel());

    auto* group = new QGroupBox("Dados de Migração", side);  // GroupBox1
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    groupLayout->addWidget(BuildCleaningPanel());

    StudentForm& f = *form_;
    mainGrid_ = new qt::GridView(f.sgAlunoAtual, {.editable = true, .rowSelect = true}, group);
    mainGrid_->setObjectName("sgAlunoAtual");
    // Narrow code columns show the start of their text, not an ellipsis.
    mainGrid_->setTextElideMode(Qt::ElideNone);
    mainGrid_->Model().Background = [&f](int c, int r) { return f.detail.sgAlunoAtualDrawCell(c, r); };
    mainGrid_->Model().Edited = [this](int c, int r, const std::string& text) {
        run_->Run([&] { form_->detail.sgAlunoAtualEdited(c, r, text); });
    };
    mainGrid_->EditingDone = [this](int c, int r) { run_->Run([&] { form_->detail.sgAlunoAtualEditingDone(c, r); }); };
    mainGrid_->CellSelected = [this](int c, int r) { run_->Run([&] { form_->detail.sgAlunoAtualSelectCell(c, r); }); };
    groupLayout->addWidget(mainGrid_, 1);
    layout->addWidget(group, 1);
    return side;
}

QWidget* StudentWindow::BuildTopPanel() {
    StudentForm& f = *form_;
    auto* panel = new QWidget;  // Panel6
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    BtLerArqExport_ = AddButton(buttons, "BtLerArqExport", "Abrir Arq. Migração");
    QPushButton* save = AddButton(buttons, "BtSalvarArqExport", "Salvar");
    QPushButton* clear = AddButton(buttons, "BtLimpar", "Limpar");
    buttons->addStretch(1);
    auto* year = new QLineEdit;
    year->setObjectName("EdAno");
    year->setMaximumWidth(60);
    auto* yearLabel = new QLabel("Ano Letivo:");
    yearLabel->setBuddy(year);
    buttons->addWidget(yearLabel);
    buttons->addWidget(year);
    layout->addLayout(buttons);

    auto* labels = new QHBoxLayout;
    QLabel* file = StatusLabel("LbArquivo");
    // The counts are read whole; a long file name gives way to them.
    QLabel* counts = StatusLabel("LbRegistro");
    counts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    counts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels->addWidget(file, 1);
    labels->addWidget(counts);
    layout->addLayout(labels);

    run_->OnClick(BtLerArqExport_, [this] {
        form_->BtLerArqExportClick();
        mainGrid_->setFocus();
    });
    run_->OnClick(save, [&f] { f.BtSalvarArqExportClick(); });
    run_->OnClick(clear, [&f] { f.BtLimparClick(); });
    bindings_->Label(f.LbArquivo, file);
    bindings_->Label(f.LbRegistro, counts);
    bindings_->Edit(f.EdAno, year);
    connect(year, &QLineEdit::editingFinished, this, [this] { run_->Run([this] { form_->EdAnoEditingDone(); }); });
    return panel;
}

QWidget* StudentWindow::BuildCleaningPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("PainelTarvina");
    // Two rows: seven captions in one would not fit the table's side.
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    StudentForm& f = *form_;
    const HandlerButton buttons[] = {
        {"BtCorrigirCasoLicenciatura", "Corrigir Licenc.", [&f] { f.cleaning.BtClipboardCursosClick(); }},
        {"BtExcluirLinha", "Excluir Linha", [&f] { f.cleaning.BtExcluirLinhaClick(); }},
        {"BtExcluirDup", "Excluir Duplic.", [&f] { f.cleaning.BtExcluirDupClick(); }},
        {"BtExcluirErros", "Excluir Erros", [&f] { f.cleaning.BtExcluirErrosClick(); }},
        {"BtExcluriDesvinc", "Excluir Desvinc.", [&f] { f.cleaning.BtExcluriDesvincClick(); }},
        {"Button15", "Recentes", [&f] { f.cleaning.Button15Click(); }},
        {"Button6", "Corrigir", [&f] { f.cleaning.Button6Click(); }},
    };
    constexpr int kPerRow = 4;
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i)
        layout->addWidget(NewButton(buttons[i], *run_), i / kPerRow, i % kPerRow);
    return panel;
}

// ---------------------------------------------------------------- the tools side

QWidget* StudentWindow::BuildRightSide() {
    StudentForm& f = *form_;
    auto* side = new QWidget;  // PairSplitterDetalhes
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 4, 4, 4);

    auto* student = StatusLabel("LbAluno");  // in Panel16
    QFont bold = student->font();
    bold.setBold(true);
    student->setFont(bold);
    bindings_->Label(f.LbAluno, student);
    // A long name and course are cut at the side's edge; the hint shows them whole.
    f.LbAluno.Subscribe([&f, student] { student->setToolTip(qt::PlainMarkup(f.LbAluno.Get())); });
    layout->addWidget(student);

    tabs_ = new QTabWidget(side);  // PageControl1
    // Narrower tabs: the nine captions fit the side's designed width whole.
    tabs_->tabBar()->setStyleSheet(
        "QTabBar::tab { padding: 4px 8px; margin-right: 1px; border: 1px solid palette(mid);"
        " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: palette(base); }");
    // A page wider or taller than the room it gets scrolls instead of widening the window.
    const auto addPage = [this](QWidget* page, const char* caption) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        tabs_->addTab(scroll, caption);
    };
    details_ = new DetailPage(f, *bindings_, *run_);
    addPage(details_, "Detalhes");
    addPage(new ErrorsPage(f, *bindings_, *run_), "Erros");
    addPage(new SearchPage(f, *bindings_, *run_), "Busca");
    addPage(new BatchSearchPage(f, *bindings_, *run_), "Busca Est.");
    addPage(new CopyPage(f, *bindings_, *run_), "Cópia");
    addPage(new UpdatePage(f, *bindings_, *run_), "Atualiza");
    addPage(new CoursesPage(f, *bindings_, *run_), "Cursos");
    addPage(new SummaryPage(f, *bindings_, *run_), "Dados gerais");
    addPage(new MetabasePage(f, *bindings_, *run_), "Metabase");
    bindings_->Tab(f.PageIndex, tabs_);
    layout->addWidget(tabs_, 1);
    return side;
}

void StudentWindow::BuildMenu() {
    StudentForm& f = *form_;
    BlockSort& sort = f.sort;
    const std::function<void()> clicks[] = {
        [&sort] { sort.MenuItem2Click(); }, [&sort] { sort.MenuItem3Click(); }, [&sort] { sort.MenuItem4Click(); },
        [&sort] { sort.MenuItem5Click(); }, [&sort] { sort.MenuItem6Click(); },
    };
    static_assert(std::size(clicks) == std::size(kSortMenu));
    QMenu* menu = menuBar()->addMenu("Ordenar por");
    for (std::size_t i = 0; i < std::size(kSortMenu); ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(kSortMenu[i].caption));
        action->setObjectName(kSortMenu[i].objectName);
        connect(action, &QAction::triggered, this, [this, click = clicks[i]] { run_->Run(click); });
    }
}

// ---------------------------------------------------------------- start and close

void StudentWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    form_->Position = {x(), y()};
    run_->Run([this] { form_->FormShow(); });
    move(form_->Position.left, form_->Position.top);
}

void StudentWindow::closeEvent(QCloseEvent* event) {
    form_->Position = {x(), y()};
    bool mayClose = true;
    if (!run_->Run([&] { mayClose = form_->FormClose(); })) mayClose = false;
    if (mayClose) event->accept();
    else event->ignore();
}

}  // namespace quiralto::student
