#include "teacher/qt/detail_page.h"

#include <QEvent>
#include <QGroupBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/qt/detail_grid_view.h"

namespace quiralto::teacher {

DetailPage::DetailPage(DetailView& detail, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    GBAluno_ = new QGroupBox("Detalhes do Docente", this);
    layout->addWidget(GBAluno_);
    auto* groupLayout = new QVBoxLayout(GBAluno_);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    splitter_ = new QSplitter(Qt::Horizontal, GBAluno_);
    groupLayout->addWidget(splitter_);

    sgParte1_ = qt::NewDetailGridView(
        detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); }, splitter_);
    SgParte2_ = qt::NewDetailGridView(
        detail.SgParte2, [&detail](int c, int r) { return detail.SgParte2GetCellHint(c, r); }, splitter_);
    sgParte1_->setObjectName("sgParte1");
    SgParte2_->setObjectName("SgParte2");
    splitter_->addWidget(sgParte1_);
    splitter_->addWidget(SgParte2_);
    // The teacher on pale yellow, the colour of its rows in the main grid.
    QPalette yellow = sgParte1_->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    sgParte1_->setPalette(yellow);

    sgParte1_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.sgParte1SelectCell(row); }); };
    SgParte2_->CellSelected = [&detail, &run](int, int row) { run.Run([&] { detail.SgParte2SelectCell(row); }); };
    GBAluno_->installEventFilter(this);
}

bool DetailPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == GBAluno_) {
        // The teacher takes half of the group's width.
        const int half = GBAluno_->width() / 2;
        splitter_->setSizes({half, half});
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quiralto::teacher
