/*
 * Builds the courses tab: an edit to locate a course by its code, the course grid, and a legend
 * for the grid's abbreviations. The grid asks the tab object for its cell colours, while title
 * clicks and the edit's events reach it through the runner.
 */
#include "student/qt/courses_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::student {

CoursesPage::CoursesPage(CoursesTab& c, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* locator = new QHBoxLayout;
    QLineEdit* code =
        qt::AddLabelledEdit(locator, "Localizar curso (código):", "EdLocalizaCurso", c.EdLocalizaCurso, bindings, 100);
    locator->addStretch(1);
    layout->addLayout(locator);

    SGCursosEMEC_ = new qt::GridView(c.SGCursosEMEC, {.editable = true, .rowSelect = true, .sortOnTitleClick = true});
    SGCursosEMEC_->setObjectName("SGCursosEMEC");
    // Answers a question while painting, so it calls the tab object directly instead of going
    // through the runner.
    SGCursosEMEC_->Model().Background = [&c](int col, int row) { return c.SGCursosEMECDrawCell(col, row); };
    SGCursosEMEC_->TitleClicked = [&c, &run](int col) { run.Run([&] { c.SGCursosEMECTitleClick(col); }); };
    layout->addWidget(SGCursosEMEC_, 1);

    for (const char* legend : {"CVN: Candidatos em Vagas Novas", "CVR: Candidatos em Vagas Remanecentes",
                               "CVE: Candidatos em Vagas Especiais"})
        layout->addWidget(new QLabel(legend));

    qt::OnFocusIn(code, [&c, &run] { run.Run([&c] { c.EdLocalizaCursoEnter(); }); });
    // Qt emits editingFinished on Enter and also when the edit loses the focus, so the handler can
    // run without Enter being pressed.
    connect(code, &QLineEdit::editingFinished, this, [&c, &run] { run.Run([&c] { c.EdLocalizaCursoEditingDone(); }); });
}

}  // namespace quiralto::student
