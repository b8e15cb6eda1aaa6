#include "student/qt/detail_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "common/qt/detail_grid_view.h"

namespace quiralto::student {

DetailPage::DetailPage(DetailView& detail, qt::Bindings&, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    sgParte1_ =
        qt::NewDetailGridView(detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); });
    SgParte2_ =
        qt::NewDetailGridView(detail.SgParte2, [&detail](int c, int r) { return detail.SgParte2GetCellHint(c, r); });
    // Record 41 beside its record 42 (PairSplitterDetalhesAluno in the group GBAluno).
    layout->addWidget(qt::NewDetailPairGroup("Detalhes do Aluno", sgParte1_, SgParte2_, this));
    SgParte2_->Model().Background = [&detail](int c, int r) { return detail.SgParte2DrawCell(c, r); };

    sgParte1_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.sgParte1SelectCell(row); }); };
    SgParte2_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.SgParte2SelectCell(row); }); };
}

}  // namespace quiralto::student
