/*
 * Lays out the course's name in bold over the table of its details. Texts, hints and cell colours
 * are asked from the DetailView, and a selected cell is reported back to it through the runner.
 */
#include "course/qt/detail_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "common/qt/detail_grid_view.h"
#include "common/qt/page_widgets.h"
#include "common/qt/text_conv.h"

namespace quiralto::course {

DetailPage::DetailPage(DetailView& detail, qt::Bindings& bindings, qt::HandlerRunner& run, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    QLabel* course = qt::NewStatusLabel("LbCurso");
    QFont bold = course->font();
    bold.setBold(true);
    course->setFont(bold);
    // The label follows the property through the binding; the tooltip needs its own subscription
    // below.
    bindings.Label(detail.LbCurso, course);
    // A long name is cut at the tab's edge; the hint shows it whole.
    detail.LbCurso.Subscribe([&detail, course] { course->setToolTip(qt::PlainMarkup(detail.LbCurso.Get())); });
    layout->addWidget(course);

    auto* group = new QGroupBox("Detalhes do Curso", this);  // GBAluno
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    sgParte1_ = qt::NewDetailGridView(
        detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); }, group);
    sgParte1_->setObjectName("sgParte1");
    // The view asks for the colour cell by cell, so the rule for it stays in DetailView.
    sgParte1_->Model().Background = [&detail](int c, int r) { return detail.sgParte1DrawCell(c, r); };
    // Only the row is passed on, because each row is one field of the record.
    sgParte1_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.sgParte1SelectCell(row); }); };
    groupLayout->addWidget(sgParte1_);
    layout->addWidget(group, 1);
}

}  // namespace quiralto::course
