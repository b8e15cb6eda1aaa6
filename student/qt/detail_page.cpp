#include "student/qt/detail_page.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

namespace quiralto::student {

namespace {

// Column 1 (the field's name) takes the width the number and value columns leave.
void FillNameColumn(qt::GridView* view) {
    const int rest = view->viewport()->width() - view->columnWidth(0) - view->columnWidth(2);
    if (rest > 0) view->setColumnWidth(1, rest);
}

}  // namespace

DetailPage::DetailPage(StudentForm& form, qt::Bindings&, qt::HandlerRunner& run, QWidget* parent) : QWidget(parent) {
    DetailView& detail = form.detail;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    GBAluno_ = new QGroupBox("Detalhes do Aluno", this);
    layout->addWidget(GBAluno_);
    auto* groupLayout = new QVBoxLayout(GBAluno_);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    PairSplitterDetalhesAluno_ = new QSplitter(Qt::Horizontal, GBAluno_);
    groupLayout->addWidget(PairSplitterDetalhesAluno_);

    sgParte1_ = BuildDetailGrid(detail.sgParte1, [&detail](int c, int r) { return detail.sgParte1GetCellHint(c, r); });
    SgParte2_ = BuildDetailGrid(detail.SgParte2, [&detail](int c, int r) { return detail.SgParte2GetCellHint(c, r); });
    // Record 41 on light yellow, the colour of its rows in the main grid.
    QPalette yellow = sgParte1_->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    sgParte1_->setPalette(yellow);
    SgParte2_->Model().Background = [&detail](int c, int r) { return detail.SgParte2DrawCell(c, r); };

    sgParte1_->CellSelected = [&form, &run](int, int row) { run.Run([&] { form.detail.sgParte1SelectCell(row); }); };
    SgParte2_->CellSelected = [&form, &run](int, int row) { run.Run([&] { form.detail.SgParte2SelectCell(row); }); };
    GBAluno_->installEventFilter(this);
}

qt::GridView* DetailPage::BuildDetailGrid(StringGrid& grid, std::function<std::string(int, int)> hint) {
    auto* view = new qt::GridView(grid, {.rowSelect = true, .hints = true}, PairSplitterDetalhesAluno_);
    view->Model().Hint = std::move(hint);
    view->viewport()->installEventFilter(this);
    connect(&view->Model(), &qt::GridTableModel::WidthsChanged, view, [view] { FillNameColumn(view); });
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view](int section) {
        if (section != 1) FillNameColumn(view);
    });
    PairSplitterDetalhesAluno_->addWidget(view);
    return view;
}

bool DetailPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == GBAluno_) {
            // The two records share the group's width evenly (equal weights: the
            // splitter's own width is not settled yet while its group resizes).
            const int half = GBAluno_->width() / 2;
            PairSplitterDetalhesAluno_->setSizes({half, half});
        } else if (watched == sgParte1_->viewport()) {
            FillNameColumn(sgParte1_);
        } else if (watched == SgParte2_->viewport()) {
            FillNameColumn(SgParte2_);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quiralto::student
