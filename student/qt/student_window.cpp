/*
 * Builds the main window around one StudentForm: the migration grid with its file and cleaning
 * buttons on the left, the tool tabs on the right, and the sort menu above. The widgets hold
 * little logic of their own. Bindings tie labels, edits and the current tab to the form's
 * properties, and user actions go through Run() to the form's handlers. The grid, the tabs, the
 * detail page and the open button are kept as members for the accessors and for lambdas that run
 * later.
 */
#include "student/qt/student_window.h"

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
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "common/qt/check_page.h"
#include "common/qt/help_window.h"
#include "common/qt/page_widgets.h"
#include "common/qt/text_conv.h"
#include "student/qt/batch_search_page.h"
#include "student/qt/copy_page.h"
#include "student/qt/courses_page.h"
#include "student/qt/detail_page.h"
#include "student/qt/errors_page.h"
#include "student/qt/metabase_page.h"
#include "student/qt/search_page.h"
#include "student/qt/summary_page.h"
#include "student/qt/update_page.h"

namespace quiralto::student {

namespace {

constexpr int kDesignedWidth = 1228;
constexpr int kDesignedHeight = 613;
// Of the designed width this leaves 1228 - 568 = 660 for the tools side and the splitter handle.
constexpr int kTableSideWidth = 568;

}  // namespace

// The base is constructed first, which is what makes Ui() and Folders() usable in the initializer
// of form_. The form is built from these and not from the raw arguments, which are null by
// default.
StudentWindow::StudentWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent)
    : ModuleWindow(ui, folders, parent), form_(MakeForm<StudentForm>(Ui(), Folders())) {
    Bind().WindowTitle(form_.Caption, this);
    // C++ does not fix the order in which the two sides are built as arguments here, so neither
    // builder may rely on a member that the other one sets.
    PairSplitter2_ = SplitWindow({kDesignedWidth, kDesignedHeight}, kTableSideWidth, BuildLeftSide(), BuildRightSide());
    BuildMenu();
    AttachForm(qt::FrameWindowForm(form_));
    // This has to follow the building of the right side, because tabs_ is null until then.
    qt::AddHelpMenu(this, Ui(), Folders(),
                    {"Pelmora", "pelmora.md",
                     "Alunos do Censo da Educação Superior: o arquivo de migração de alunos (registros 40, 41 e 42).",
                     qt::TabSection(tabs_)});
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

    // f is itself a reference, so a lambda that captures it with & refers to the form and stays
    // valid after this function returns.
    StudentForm& f = form_;
    mainGrid_ = new qt::GridView(f.sgAlunoAtual, {.editable = true, .rowSelect = true}, group);
    mainGrid_->setObjectName("sgAlunoAtual");
    // Narrow code columns show the start of their text, not an ellipsis.
    mainGrid_->setTextElideMode(Qt::ElideNone);
    mainGrid_->Model().Background = [&f](int c, int r) { return f.detail.sgAlunoAtualDrawCell(c, r); };
    // A typed text and the tidying of its editing's end are one step: one
    // Ctrl+Z takes the whole edit back, never a cell with its dots again.
    mainGrid_->Model().Edited = [this](int c, int r, const std::string& text) {
        const auto edit = [&] {
            form_.detail.sgAlunoAtualEdited(c, r, text);
            form_.detail.sgAlunoAtualEditingDone(c, r);
        };
        // The cell is remembered when Run gives true. Otherwise the mark stays as it was, and the
        // end of editing is not taken as already done on account of this edit.
        if (Run().Run(edit, qt::kCellEditStep)) editedCell_ = {c, r};
    };
    mainGrid_->EditingDone = [this](int c, int r) {
        // The exchange clears the mark whatever the comparison gives, so it serves a single end of
        // editing. After an edit of cell (3, 5), the first EditingDone(3, 5) returns here; a
        // second one without a new edit finds no mark and runs the handler. An empty mark equals
        // no cell.
        if (std::exchange(editedCell_, std::nullopt) == std::pair{c, r}) return;  // done with the edit
        Run().Run([&] { form_.detail.sgAlunoAtualEditingDone(c, r); }, qt::kCellEditStep);
    };
    // Selecting a cell runs without a step name, unlike the two edit paths above.
    mainGrid_->CellSelected = [this](int c, int r) { Run().Run([&] { form_.detail.sgAlunoAtualSelectCell(c, r); }); };
    groupLayout->addWidget(mainGrid_, 1);
    layout->addWidget(group, 1);
    return side;
}

QWidget* StudentWindow::BuildTopPanel() {
    StudentForm& f = form_;
    auto* panel = new QWidget;  // Panel6
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    const qt::HandlerButton files[] = {
        {"BtLerArqExport", "Abrir Arq. Migração",
         [this] {
             form_.BtLerArqExportClick();
             // The grid is created after this panel, so mainGrid_ is still null while the button
             // is built. Capturing this, and not the pointer's value, makes the click read the
             // member once it is set.
             mainGrid_->setFocus();
         }},
        {"BtSalvarArqExport", "Salvar", [&f] { f.BtSalvarArqExportClick(); }},
        qt::CheckButton(f.verification),
        {"BtLimpar", "Limpar", [&f] { f.BtLimparClick(); }},
    };
    for (const qt::HandlerButton& row : files) {
        QPushButton* button = qt::NewButton(row, Run());
        // Keeps the first button created, so "Abrir Arq. Migração" must stay the first entry of
        // the array for OpenButton() to return it.
        if (!BtLerArqExport_) BtLerArqExport_ = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto* year = new QLineEdit;
    year->setObjectName("EdAno");
    year->setMaximumWidth(60);
    auto* yearLabel = new QLabel("Ano Letivo:");
    yearLabel->setBuddy(year);
    buttons->addWidget(yearLabel);
    buttons->addWidget(year);
    layout->addLayout(buttons);
    layout->addLayout(qt::NewFileAndCountLabels(f.LbArquivo, f.LbRegistro, Bind()));
    Bind().Edit(f.EdAno, year);
    // Qt emits editingFinished on Return or when the edit loses focus, so the handler sees a
    // finished year and not each typed digit.
    connect(year, &QLineEdit::editingFinished, this, [this] { Run().Run([this] { form_.EdAnoEditingDone(); }); });
    return panel;
}

QWidget* StudentWindow::BuildCleaningPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("PainelTarvina");
    // Two rows: seven captions in one would not fit the table's side.
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    StudentForm& f = form_;
    const qt::HandlerButton buttons[] = {
        {"BtCorrigirCasoLicenciatura", "Corrigir Licenc.", [&f] { f.cleaning.BtClipboardCursosClick(); }},
        {"BtExcluirLinha", "Excluir Linha", [&f] { f.cleaning.BtExcluirLinhaClick(); }},
        {"BtExcluirDup", "Excluir Duplic.", [&f] { f.cleaning.BtExcluirDupClick(); }},
        {"BtExcluirErros", "Excluir Erros", [&f] { f.cleaning.BtExcluirErrosClick(); }},
        {"BtExcluriDesvinc", "Excluir Desvinc.", [&f] { f.cleaning.BtExcluriDesvincClick(); }},
        {"Button15", "Recentes", [&f] { f.cleaning.Button15Click(); }},
        {"Button6", "Corrigir", [&f] { f.cleaning.Button6Click(); }},
    };
    constexpr int kPerRow = 4;
    // Division gives the row and the remainder the column: "Recentes", at index 5, lands in row 1,
    // column 1. Seven buttons fill one row of four and one of three.
    for (int i = 0; i < static_cast<int>(std::size(buttons)); ++i)
        layout->addWidget(qt::NewButton(buttons[i], Run()), i / kPerRow, i % kPerRow);
    return panel;
}

// ---------------------------------------------------------------- the tools side

QWidget* StudentWindow::BuildRightSide() {
    StudentForm& f = form_;
    auto* side = new QWidget;  // PairSplitterDetalhes
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 4, 4, 4);

    auto* student = qt::NewStatusLabel("LbAluno");  // in Panel16
    QFont bold = student->font();
    bold.setBold(true);
    student->setFont(bold);
    // The form's text reaches the label through this binding; the subscription below sets the
    // matching hint at each change.
    Bind().Label(f.LbAluno, student);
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
        // Lets the page grow with the tab; scroll bars come in when the room falls below the
        // page's minimum size.
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        // The scroll area becomes the page's owner. A tab's widget is therefore the scroll area,
        // and code that wants the page itself has to ask for its inner widget.
        scroll->setWidget(page);
        tabs_->addTab(scroll, caption);
    };
    // The student lists drawn from the file (and the out-of-date students), under the searches.
    const qt::HandlerButton lists[] = {
        {"BtJuntarCPF", "Listar CPFs", [&f] { f.lists.BtJuntarCPFClick(); },
         "Coleta os CPFs de todos os alunos de arquivos de exportação selecionados"},
        {"Button12", "Listar RAs", [&f] { f.lists.Button12Click(); }},
        {"Button10", "Listar CPFs Matriculados", [&f] { f.lists.Button10Click(); }},
        {"BtAlunosAtualizados", "Alunos Desatualizados", [&f] { f.cleaning.BtAlunosAtualizadosClick(); },
         "Alunos que com a situação desatualizada. "},
    };
    // Kept in a member for Details(), since the tab widget would return the scroll area around it.
    details_ = new DetailPage(f.detail, Bind(), Run());
    addPage(details_, "Detalhes");
    addPage(new ErrorsPage(f.errors, Bind(), Run()), "Erros");
    // The array lists ends with this function, so SearchPage must make its buttons within its
    // constructor and not keep the span.
    addPage(new SearchPage(f.search, lists, Bind(), Run()), "Busca");
    addPage(new BatchSearchPage(f.batch, Bind(), Run()), "Busca Est.");
    addPage(new CopyPage(f.copy, Bind(), Run()), "Cópia");
    addPage(new UpdatePage(f.update, Bind(), Run()), "Atualiza");
    addPage(new CoursesPage(f.courses, Bind(), Run()), "Cursos");
    addPage(new SummaryPage(f.summary, Bind(), Run()), "Dados gerais");
    addPage(new MetabasePage(f.metabase, Bind(), Run()), "Metabase");
    addPage(new qt::CheckPage(f.verification, Bind(), Run()), "Verificação");
    // Read right after the check page is added, so it is that page's index: 9 with the ten pages
    // here. A page added between the two lines would make it point elsewhere.
    f.verification.TabIndex = tabs_->count() - 1;
    // Bound once all the pages are in place, so an index held by the form refers to an existing
    // tab. The order of the addPage calls fixes what each index means.
    Bind().Tab(f.PageIndex, tabs_);
    layout->addWidget(tabs_, 1);
    return side;
}

void StudentWindow::BuildMenu() {
    StudentForm& f = form_;
    BlockSort& sort = f.sort;
    // Paired by index with kSortMenu: MenuItem2Click gets the first caption, MenuItem6Click the
    // fifth. The check below compares sizes, so a reordering must be made in both lists.
    const std::function<void()> clicks[] = {
        [&sort] { sort.MenuItem2Click(); }, [&sort] { sort.MenuItem3Click(); }, [&sort] { sort.MenuItem4Click(); },
        [&sort] { sort.MenuItem5Click(); }, [&sort] { sort.MenuItem6Click(); },
    };
    static_assert(std::size(clicks) == std::size(kSortMenu));
    QMenu* menu = menuBar()->addMenu("Ordenar por");
    for (std::size_t i = 0; i < std::size(kSortMenu); ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(kSortMenu[i].caption));
        action->setObjectName(kSortMenu[i].objectName);
        // The connection stores its own copy of the function, as clicks ends with this method. The
        // caption is stored as a bare pointer into kSortMenu and names the step that Run carries
        // out.
        connect(action, &QAction::triggered, this,
                [this, click = clicks[i], caption = kSortMenu[i].caption] { Run().Run(click, caption); });
    }
}

}  // namespace quiralto::student
