#include "common/qt/detail_grid_view.h"

#include <QEvent>
#include <QHeaderView>

namespace quiralto::qt {

namespace {

// Column 1 (the field's name) takes the width the number and value columns leave.
void FillNameColumn(GridView* view) {
    const int rest = view->viewport()->width() - view->columnWidth(0) - view->columnWidth(2);
    if (rest > 0) view->setColumnWidth(1, rest);
}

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
    QObject::connect(&view->Model(), &GridTableModel::WidthsChanged, view, [view] { FillNameColumn(view); });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view, [view](int section) {
        if (section != 1) FillNameColumn(view);
    });
    return view;
}

}  // namespace quiralto::qt
