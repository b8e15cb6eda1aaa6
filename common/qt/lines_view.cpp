/*
 * Shows a MemoModel in a list view without copying its lines: LinesModel reads them from the memo
 * on demand. Each change of the memo reaches the view through one subscription, which resets the
 * model and, for added lines, sets scrollPending_. updateGeometries later acts on that flag, when
 * the scroll bar has its new range. The memo must outlive the view.
 */
#include "common/qt/lines_view.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "common/qt/text_conv.h"

namespace quiralto::qt {

namespace {

// The memo's lines as rows; each is converted only when drawn.
class LinesModel : public QAbstractListModel {
public:
    LinesModel(MemoModel& memo, QObject* parent) : QAbstractListModel(parent), memo_(memo) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : memo_.LineCount(); }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row is checked against the memo's present count, since the memo may have shrunk
        // before the view hears of it.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= memo_.LineCount()) return {};
        return ToQString(memo_.Line(index.row()));
    }
    // The lines changed under the view: it counts them again (cheap, rows are of one height).
    void LinesChanged() {
        // A reset also drops the selection, so lines selected before a change must be selected
        // again.
        beginResetModel();
        endResetModel();
    }

private:
    MemoModel& memo_;
};

}  // namespace

LinesView::LinesView(MemoModel& model, QWidget* parent) : QListView(parent), model_(model) {
    auto* lines = new LinesModel(model, this);
    setModel(lines);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    subscription_ = model_.Subscribe([this, lines](const MemoChange& change) {
        lines->LinesChanged();
        // What was just added is in view, once the view has counted it.
        if (change.kind == MemoChange::Appended || change.kind == MemoChange::ScrollToEnd) scrollPending_ = true;
    });
}

// Ends the callbacks before the base class deletes `lines`, which they use.
LinesView::~LinesView() { model_.Unsubscribe(subscription_); }

QString LinesView::SelectedText() const {
    QModelIndexList selected = selectionModel()->selectedRows();
    // The selection comes in no promised order: rows picked as 5, 2, 3 are copied as 2, 3, 5.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : selected) lines << index.data().toString();
    return lines.join("\r\n");
}

void LinesView::updateGeometries() {
    // The base call sets the scroll bar's range; read before it, maximum() would still be that of
    // the old line count.
    QListView::updateGeometries();
    if (!scrollPending_) return;
    scrollPending_ = false;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LinesView::keyPressEvent(QKeyEvent* event) {
    // Taken before the base class, whose own copy holds just the current item.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(SelectedText());
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace quiralto::qt
