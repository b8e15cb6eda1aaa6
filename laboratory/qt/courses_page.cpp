/*
 * Builds two pages over the same CoursesTab: one with the course grid and its buttons, the other
 * with a memo. Neither page calls the other; a result reaches the second page through the tab's
 * MemoLabs model.
 */
#include "laboratory/qt/courses_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/qt/page_widgets.h"

namespace quiralto::laboratory {

// The bindings go unnamed because this page uses none: the grid view is given its model directly
// and the buttons call the tab.
CoursesPage::CoursesPage(CoursesTab& c, qt::Bindings&, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    qt::AddButton(buttons, {"BtContagemLab", "Contagem de Lab.", [&c] { c.BtContagemLabClick(); }}, run);
    qt::AddButton(buttons, {"BtSalvarCursoContagem", "Salvar", [&c] { c.BtSalvarCursoContagemClick(); }}, run);
    qt::AddButton(buttons, {"BtClipboardCursos", "Copiar", [&c] { c.BtClipboardCursosClick(); }}, run);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* group = new QGroupBox("Cursos do eMEC");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    sgCursosEmec_ = new qt::GridView(c.sgCursosEmec, {.editable = true, .sortOnTitleClick = true, .hints = true, .fitToContent = true});
    sgCursosEmec_->setObjectName("sgCursosEmec");
    // The outer lambda is kept by the grid, so the tab and the runner must outlive it. The inner
    // one holds col by reference and is good only while the click is being handled.
    sgCursosEmec_->TitleClicked = [&c, &run](int col) { run.Run([&] { c.sgCursosEmecTitleClick(col); }); };
    groupLayout->addWidget(sgCursosEmec_);
    layout->addWidget(group, 1);
}

LabsPerCoursePage::LabsPerCoursePage(CoursesTab& c, qt::Bindings& bindings, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(new QLabel("Ver \"Contagem de Lab.\" na aba \"Cursos\""));
    layout->addWidget(qt::NewMemo("MemoLabs", c.MemoLabs, bindings, /*readOnly=*/false), 1);
}

}  // namespace quiralto::laboratory
