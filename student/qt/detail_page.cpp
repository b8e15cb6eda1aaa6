/*
 * Shows one student's two records in a pair of grids inside a splitter. Cell hints and the right
 * grid's colours are asked straight from the detail view, while selecting a cell goes to it
 * through the runner. An event filter on the group box evens out the two halves whenever the box
 * is resized.
 */
#include "student/qt/detail_page.h"

#include <QEvent>
#include <QGroupBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/qt/detail_grid_view.h"

namespace quiralto::student {

DetailPage::DetailPage(DetailView& detail, qt::Bindings&, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    GBAluno_ = new QGroupBox("Detalhes do Aluno", this);
    layout->addWidget(GBAluno_);
    auto* groupLayout = new QVBoxLayout(GBAluno_);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    PairSplitterDetalhesAluno_ = new QSplitter(Qt::Horizontal, GBAluno_);
    groupLayout->addWidget(PairSplitterDetalhesAluno_);

    sgParte1_ = qt::NewDetailGridView(
        detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); },
        PairSplitterDetalhesAluno_);
    SgParte2_ = qt::NewDetailGridView(
        detail.SgParte2, [&detail](int c, int r) { return detail.SgParte2GetCellHint(c, r); },
        PairSplitterDetalhesAluno_);
    // The order of these two calls puts record 41 on the left.
    PairSplitterDetalhesAluno_->addWidget(sgParte1_);
    PairSplitterDetalhesAluno_->addWidget(SgParte2_);
    // Record 41 on light yellow, the colour of its rows in the main grid.
    QPalette yellow = sgParte1_->palette();
    // Works on a copy of the palette and changes just the base colour, so text and selection
    // colours stay as they were.
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    sgParte1_->setPalette(yellow);
    SgParte2_->Model().Background = [&detail](int c, int r) { return detail.SgParte2DrawCell(c, r); };

    sgParte1_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.sgParte1SelectCell(row); }); };
    SgParte2_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.SgParte2SelectCell(row); }); };
    // Installed last, since the filter uses the splitter and its two grids.
    GBAluno_->installEventFilter(this);
}

// Passes the event on to the base class in either case, so the group box still handles its own
// resize. The sizes act as weights: a width of 801 gives 400 and 400, and the splitter shares out
// what is left over.
bool DetailPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == GBAluno_) {
        // The two records share the group's width evenly (equal weights: the
        // splitter's own width is not settled yet while its group resizes).
        const int half = GBAluno_->width() / 2;
        PairSplitterDetalhesAluno_->setSizes({half, half});
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quiralto::student
