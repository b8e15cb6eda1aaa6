/*
 * Builds a page split into an editable course grid above and the teachers' lines below, with a
 * search button and an option under both. The widgets show the tab's own models, and button clicks
 * reach its methods through the handler runner. The tab must therefore outlive the page.
 */
#include "teacher/qt/courses_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/qt/lines_view.h"
#include "common/qt/page_widgets.h"

namespace quiralto::teacher {

CoursesPage::CoursesPage(CoursesTab& c, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The vertical splitter lets the user share the height between the two groups; adding a group
    // to it also makes the splitter its owner.
    auto* splitter = new QSplitter(Qt::Vertical);

    auto* list = new QGroupBox("Cursos");
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    auto* file = qt::NewStatusLabel("LbCursos");
    bindings.Label(c.LbCursos, file);
    top->addWidget(file, 1);
    qt::AddButton(top, {"BtAbrirCursosEmec", "Abrir Cursos", [&c] { c.BtAbrirCursosEmecClick(); }}, run);
    qt::AddButton(top, {"BtSalvarDadosCursos", "Salvar cursos", [&c] { c.BtSalvarDadosCursosClick(); }}, run);
    listLayout->addLayout(top);
    auto* grid = new qt::GridView(c.sgCursosEMEC, {.editable = true, .fitToContent = true});
    grid->setObjectName("sgCursosEMEC");
    // The tab chooses the background cell by cell from column and row, so the colouring rule stays
    // out of the page.
    grid->Model().Background = [&c](int col, int row) { return c.sgCursosEMECDrawCell(col, row); };
    listLayout->addWidget(grid, 1);
    splitter->addWidget(list);

    auto* teachers = new QGroupBox("Docentes que atuaram nos cursos");
    auto* teachersLayout = new QVBoxLayout(teachers);
    teachersLayout->setContentsMargins(4, 4, 4, 4);
    // Fifty thousand teachers give a hundred and fifty thousand lines: only those in view are drawn.
    auto* memo = new qt::LinesView(c.MmEnade);
    memo->setObjectName("MmEnade");
    // A bar that is always there keeps the text width the same when the number of lines changes.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    teachersLayout->addWidget(memo);
    splitter->addWidget(teachers);
    layout->addWidget(splitter, 1);

    auto* bottom = new QHBoxLayout;
    qt::AddButton(bottom, {"BtENADE", "Bucar docentes ", [&c] { c.BtENADEClick(); }}, run);
    auto* cpf = new QCheckBox("CPF e Nome");
    cpf->setObjectName("cbCPF");
    bindings.Check(c.cbCPF, cpf);
    bottom->addWidget(cpf);
    bottom->addStretch(1);
    layout->addLayout(bottom);
}

}  // namespace quiralto::teacher
