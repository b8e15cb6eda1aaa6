/*
 * Builds a page showing two detail grids in one group. Hints are asked of the DetailView directly,
 * while a cell selection goes through the handler runner to the method for that grid.
 */
#include "teacher/qt/detail_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "common/qt/detail_grid_view.h"

namespace quiralto::teacher {

DetailPage::DetailPage(DetailView& detail, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    sgParte1_ =
        qt::NewDetailGridView(detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); });
    SgParte2_ =
        qt::NewDetailGridView(detail.SgParte2, [&detail](int c, int r) { return detail.SgParte2GetCellHint(c, r); });
    sgParte1_->setObjectName("sgParte1");
    SgParte2_->setObjectName("SgParte2");
    // The teacher beside the course link on show.
    layout->addWidget(qt::NewDetailPairGroup("Detalhes do Docente", sgParte1_, SgParte2_, this));

    // Only the row matters to the selection. The inner lambda holds it by reference, so it counts
    // on Run calling it before returning.
    sgParte1_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.sgParte1SelectCell(row); }); };
    SgParte2_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.SgParte2SelectCell(row); }); };
}

}  // namespace quiralto::teacher
