/*
 * Assembles the main window around one LaboratoryForm: the record table with its buttons on the
 * left, the tabs on the right. Widgets show the form's models, and user actions go back to the
 * form or its tab objects through the handler runner. The form is made first, since both sides
 * bind to it while they are built.
 */
#include "laboratory/qt/laboratory_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/qt/check_page.h"
#include "common/qt/help_window.h"
#include "common/qt/page_widgets.h"
#include "laboratory/qt/associate_page.h"
#include "laboratory/qt/course_link_page.h"
#include "laboratory/qt/courses_page.h"
#include "laboratory/qt/detail_page.h"

namespace quiralto::laboratory {

namespace {

constexpr int kDesignedWidth = 1208;
constexpr int kDesignedHeight = 652;
// Of the designed 1208 pixels this leaves 672 for the tabs and the splitter's handle.
constexpr int kTableSideWidth = 536;

}  // namespace

LaboratoryWindow::LaboratoryWindow(UiPort* ui, const PlatformFolders* folders, QWidget* parent)
    : ModuleWindow(ui, folders, parent), form_(MakeForm<LaboratoryForm>(Ui(), Folders())) {
    Bind().WindowTitle(form_.Caption, this);
    // C++ does not fix the order in which these two build calls run, so neither side may use a
    // widget the other creates.
    PairSplitter2_ = SplitWindow({kDesignedWidth, kDesignedHeight}, kTableSideWidth, BuildLeftSide(), BuildRightSide());
    AttachForm(qt::FrameWindowForm(form_));
    qt::AddHelpMenu(
        this, Ui(), Folders(),
        {"Osmirane", "osmirane.md",
         "Laboratórios do Censo da Educação Superior: o arquivo de migração de laboratórios (registros 10, 11 e 12).",
         qt::TabSection(PageControl1_)});
}

QWidget* LaboratoryWindow::BuildLeftSide() {
    LaboratoryForm& f = form_;
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(4, 4, 2, 4);

    auto* buttons = new QHBoxLayout;
    // Captures this and not the grid pointer: sgLab_ is still null here and is read only at the
    // click. The focus moves to the table whatever the outcome of the open.
    BtLerCursos_ = qt::AddButton(buttons,
                                 {"BtLerCursos", "Abrir Lab. Migração",
                                  [this] {
                                      form_.BtLerCursosClick();
                                      sgLab_->setFocus();
                                  }},
                                 Run());
    qt::AddButton(buttons, {"BtSalvarCurso", "Salvar", [&f] { f.BtSalvarCursoClick(); }}, Run());
    qt::AddButton(buttons, qt::CheckButton(f.verification), Run());
    qt::AddButton(buttons, {"BtLimpar", "Limpar", [&f] { f.BtLimparClick(); }}, Run());
    buttons->addStretch(1);
    layout->addLayout(buttons);

    layout->addLayout(qt::NewFileAndCountLabels(f.LbArquivo, f.LbRegistro, Bind()));

    auto* group = new QGroupBox("Dados de Migração", side);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    sgLab_ = new qt::GridView(f.sgLab, {.editable = true}, group);
    sgLab_->setObjectName("sgLab");
    // Narrow code columns show the start of their text, not an ellipsis.
    sgLab_->setTextElideMode(Qt::ElideNone);
    sgLab_->Model().Background = [&f](int c, int r) { return f.detail.sgLabDrawCell(c, r); };
    // The edited text is handed to the detail view's check, run under the cell edit step instead
    // of the runner's default.
    sgLab_->Model().Edited = [this](int c, int r, const std::string& text) {
        Run().Run([&] { form_.detail.sgLabValidateEntry(c, r, text); }, qt::kCellEditStep);
    };
    // The same handler that LaboratoryForm::SelectCell calls, so a click and a selection made by
    // the form take one path.
    sgLab_->CellSelected = [this](int c, int r) { Run().Run([&] { form_.detail.sgLabSelectCell(c, r); }); };
    groupLayout->addWidget(sgLab_, 1);
    layout->addWidget(group, 1);
    return side;
}

QWidget* LaboratoryWindow::BuildRightSide() {
    LaboratoryForm& f = form_;
    PageControl1_ = new QTabWidget;
    // A page taller than the room it gets scrolls instead of growing the window.
    const auto addPage = [this](QWidget* page, const char* name, const char* caption) {
        auto* scroll = new QScrollArea;
        // The name goes to the scroll area, which is the widget the tab holds; the page inside
        // stays without this name.
        scroll->setObjectName(name);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(page);
        PageControl1_->addTab(scroll, caption);
    };
    // The order must match LabTab, whose values are used as tab indexes: Detalhes is 0, Cursos 1,
    // up to Associar at 4.
    addPage(new DetailPage(f.detail, Run()), "TabSheet3", "Detalhes");
    addPage(new CoursesPage(f.courses, Bind(), Run()), "TabSheet1", "Cursos  ");
    addPage(new LabsPerCoursePage(f.courses, Bind()), "TabSheet2", "Lab. por Curso");
    addPage(new CourseLinkPage(f.links, Bind(), Run()), "TabSheetBusca", "Pesquisar / Inserir Curso");
    addPage(new AssociatePage(f.associate, Bind(), Run()), "TabSheetBuscaLote", "Associar Lab. Curso");
    addPage(new qt::CheckPage(f.verification, Bind(), Run()), "TabSheetVerificacao", "Verificação");
    // Must follow the check page's addPage directly: with six tabs the count gives index 5, and a
    // tab added in between would shift it.
    f.verification.TabIndex = PageControl1_->count() - 1;
    // Bound after the tabs are in, because QTabWidget makes the first page added current by
    // itself.
    Bind().Tab(f.PageIndex, PageControl1_);
    return PageControl1_;
}

}  // namespace quiralto::laboratory
