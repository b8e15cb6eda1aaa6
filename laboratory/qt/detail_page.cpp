/*
 * Shows the DetailView's grid as a page that holds no data: hints are asked of the view cell by
 * cell, and selections go back to it through the handler runner.
 */
#include "laboratory/qt/detail_page.h"

#include <QVBoxLayout>

#include "common/qt/detail_grid_view.h"

namespace quiralto::laboratory {

DetailPage::DetailPage(DetailView& detail, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    sgParte1_ = qt::NewDetailGridView(
        detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); }, this);
    sgParte1_->setObjectName("sgParte1");
    // The column is dropped because the handler works by line.
    sgParte1_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.sgParte1SelectCell(row); }); };
    layout->addWidget(sgParte1_);
}

}  // namespace quiralto::laboratory
