// A QTableView over a StringGrid that behaves like the form's grids: fixed
// row height, the grid's column widths, the current cell kept in step with
// the grid in both directions, and hooks for selection, sorting by a click on
// a column title and keys.
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

#include "common/qt/grid_table_model.h"

namespace quiralto::qt {

struct GridViewOptions {
    bool editable = false;
    bool rowSelect = false;  // the current row is highlighted whole
    bool sortOnTitleClick = false;
    bool hints = false;
    // Columns as wide as their title and their cells (up to a limit), never
    // narrower than the grid's own widths: for lists, not the record table.
    bool fitToContent = false;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(StringGrid& grid, GridViewOptions options, QWidget* parent = nullptr);

    GridTableModel& Model() { return *model_; }
    StringGrid& Grid() { return model_->Grid(); }

    // The officer moved to a cell (grid coordinates).
    std::function<void(int col, int row)> CellSelected;
    // A click on a column title (grid column).
    std::function<void(int col)> TitleClicked;
    // A key; return true when handled.
    std::function<bool(QKeyEvent* event)> KeyPressed;
    // Editing of a cell ended (grid coordinates).
    std::function<void(int col, int row)> EditingDone;

    using QTableView::edit;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Ctrl+V inside a cell's editor.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void FollowGridCurrent(int col, int row);
    void ApplyWidths();
    void UpdateHeaderVisibility();
    void FitToContentLater();
    void FitToContent();

    GridTableModel* model_;
    bool fitToContent_ = false;
    bool fitQueued_ = false;
    std::vector<char> resizedByHand_;  // by view column: the officer's width stays
    bool following_ = false;
    bool applyingWidths_ = false;
};

}  // namespace quiralto::qt
