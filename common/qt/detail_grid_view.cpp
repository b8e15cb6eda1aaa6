/*
 * Builds a grid view whose three columns fill the viewport, and a group box that shows two such
 * views side by side. Both rely on small event filters that redo the layout on a resize, each
 * owned by the widget it watches. The columns are also shared out again when the model reports new
 * widths, new values or a reset, so callers have nothing to call after building the view.
 */
#include "common/qt/detail_grid_view.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace quiralto::qt {

namespace {

// Column 2 (the value) is as wide as its longest value ("1-Curso extinto")
// where the name keeps room beside it; column 1 (the field's name) takes the
// width the number and value columns leave.
void FillNameColumn(GridView* view) {
    // The least width, in pixels, that a long value must leave for the name column.
    constexpr int kNameRoom = 140;
    const QFontMetrics metrics = view->fontMetrics();
    int value = view->Grid().ColWidth(view->Model().GridCol(2));
    const int rows = view->model()->rowCount();
    for (int r = 0; r < rows; ++r)
        value = std::max(value, metrics.horizontalAdvance(view->model()->index(r, 2).data().toString()) + 12);
    const int room = view->viewport()->width() - view->columnWidth(0) - kNameRoom;
    // The grid's own width is the floor and the free room the ceiling. With a viewport of 500 and
    // a number column of 40, room is 320: a value needing 400 gets 320, one needing 90 gets the
    // grid's width if that is larger.
    value = std::max(view->Grid().ColWidth(view->Model().GridCol(2)), std::min(value, room));
    if (view->columnWidth(2) != value) view->setColumnWidth(2, value);
    const int rest = view->viewport()->width() - view->columnWidth(0) - view->columnWidth(2);
    // In a viewport too narrow for the other two columns nothing is left, and the name column
    // keeps the width it had.
    if (rest > 0) view->setColumnWidth(1, rest);
}

// Watches the viewport rather than the view, because the viewport's width is what the columns
// share; it also changes when a scroll bar appears. The event is passed on, so the view still
// handles its own resize.
class FillOnResize : public QObject {
public:
    explicit FillOnResize(GridView* view) : QObject(view), view_(view) { view->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) FillNameColumn(view_);
        return QObject::eventFilter(watched, event);
    }

private:
    GridView* view_;
};

}  // namespace

GridView* NewDetailGridView(StringGrid& grid, std::function<std::string(int col, int row)> hint, QWidget* parent) {
    auto* view = new GridView(grid, {.rowSelect = true, .hints = true}, parent);
    view->Model().Hint = std::move(hint);
    new FillOnResize(view);
    // GridView connected its own width handler in its constructor, so that one runs first and this
    // one shares out the space from the widths it applied.
    QObject::connect(&view->Model(), &GridTableModel::WidthsChanged, view, [view] { FillNameColumn(view); });
    // Reacts to the number column alone: the other two are set by FillNameColumn itself, and
    // answering their resizes would call it again from within.
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view](int section) {
        if (section == 0) FillNameColumn(view);
    });
    // A record shown with longer values widens the value column.
    QObject::connect(&view->Model(), &QAbstractItemModel::dataChanged, view, [view] { FillNameColumn(view); });
    QObject::connect(&view->Model(), &QAbstractItemModel::modelReset, view, [view] { FillNameColumn(view); });
    return view;
}

namespace {

class EvenSplit : public QObject {
public:
    EvenSplit(QGroupBox* group, QSplitter* splitter) : QObject(group), group_(group), splitter_(splitter) {
        group->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == group_ && event->type() == QEvent::Resize) {
            // Equal weights: the splitter's own width is not settled yet while its group resizes.
            const int half = group_->width() / 2;
            // The splitter shares its real width in proportion to these sizes, so only their being
            // equal matters, not that the group is a little wider than the splitter.
            splitter_->setSizes({half, half});
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QGroupBox* group_;
    QSplitter* splitter_;
};

}  // namespace

// The layout and the splitter take over the two views as children, so the returned group owns
// them. Only the left view gets the yellow base, set on a copy of its palette so that its other
// colours stay.
QGroupBox* NewDetailPairGroup(const QString& title, GridView* mainRecord, GridView* linkRecord, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal, group);
    splitter->addWidget(mainRecord);
    splitter->addWidget(linkRecord);
    layout->addWidget(splitter);
    QPalette yellow = mainRecord->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    mainRecord->setPalette(yellow);
    new EvenSplit(group, splitter);
    return group;
}

}  // namespace quiralto::qt
