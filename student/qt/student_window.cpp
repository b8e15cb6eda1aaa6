#include "student/qt/student_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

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

    resize(1228, 613);
    bindings_->WindowTitle(form_->Caption, this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(BuildLeftSide());
    splitter->addWidget(BuildRightSide());
    splitter->setSizes({568, 660});
    setCentralWidget(splitter);
    BuildMenu();
}

StudentWindow::~StudentWindow() = default;

QWidget* StudentWindow::BuildLeftSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    mainGrid_ = new qt::GridView(form_->sgAlunoAtual, {.editable = true}, side);
    layout->addWidget(mainGrid_);
    return side;
}

QWidget* StudentWindow::BuildRightSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    auto* student = new QLabel(side);
    bindings_->Label(form_->LbAluno, student);
    layout->addWidget(student);
    tabs_ = new QTabWidget(side);
    StudentForm& f = *form_;
    tabs_->addTab(new DetailPage(f, *bindings_, *run_), "Detalhes");
    tabs_->addTab(new ErrorsPage(f, *bindings_, *run_), "Erros");
    tabs_->addTab(new SearchPage(f, *bindings_, *run_), "Busca");
    tabs_->addTab(new BatchSearchPage(f, *bindings_, *run_), "Busca Est.");
    tabs_->addTab(new CopyPage(f, *bindings_, *run_), "Cópia");
    tabs_->addTab(new UpdatePage(f, *bindings_, *run_), "Atualiza");
    tabs_->addTab(new CoursesPage(f, *bindings_, *run_), "Cursos");
    tabs_->addTab(new SummaryPage(f, *bindings_, *run_), "Dados gerais");
    tabs_->addTab(new MetabasePage(f, *bindings_, *run_), "Metabase");
    bindings_->Tab(form_->PageIndex, tabs_);
    layout->addWidget(tabs_);
    return side;
}

void StudentWindow::BuildMenu() { menuBar()->addMenu("Ordenar por"); }

void StudentWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    run_->Run([this] { form_->FormShow(); });
}

void StudentWindow::closeEvent(QCloseEvent* event) {
    form_->Position = {x(), y()};
    bool mayClose = true;
    if (!run_->Run([&] { mayClose = form_->FormClose(); })) mayClose = false;
    if (mayClose) event->accept();
    else event->ignore();
}

}  // namespace quiralto::student
