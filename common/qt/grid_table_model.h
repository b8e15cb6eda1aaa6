// Qt's view of a StringGrid. Converts only the cells on screen, holds no
// per-cell objects, and folds bursts of cell changes into one repaint, so a
// table of two million rows scrolls and edits smoothly.
//
// The grid's fixed rows become the column titles and its fixed columns the
// row titles (the row numbers when the grid numbers its rows).
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>
#include <string>

#include "common/string_grid.h"

namespace quiralto::qt {

class GridTableModel : public QAbstractTableModel, public GridObserver {
    Q_OBJECT
public:
    explicit GridTableModel(StringGrid& grid, QObject* parent = nullptr);
    ~GridTableModel() override;

    StringGrid& Grid() { return grid_; }
    int GridCol(int qtCol) const { return qtCol + grid_.FixedCols(); }
    int GridRow(int qtRow) const { return qtRow + grid_.FixedRows(); }
    QModelIndex IndexOf(int gridCol, int gridRow) const;

    // Background of a cell (grid coordinates), asked of the form logic; 0xRRGGBB.
    std::function<std::optional<unsigned>(int col, int row)> Background;
    // Hint of a cell (grid coordinates); empty for none.
    std::function<std::string(int col, int row)> Hint;
    // Called with the new text after an edit (grid coordinates); the form
    // logic stores it and applies its rules. Unset: the text is stored as is.
    std::function<void(int col, int row, const std::string& text)> Edited;
    void SetEditable(bool editable) { editable_ = editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void CurrentCellChanged(int col, int row);
    void WidthsChanged();

private:
    // GridObserver
    void GridReset() override;
    void RowsAboutToBeInserted(int first, int last) override;
    void RowsInserted() override;
    void RowsAboutToBeRemoved(int first, int last) override;
    void RowsRemoved() override;
    void ColumnsAboutToBeInserted(int first, int last) override;
    void ColumnsInserted() override;
    void ColumnsAboutToBeRemoved(int first, int last) override;
    void ColumnsRemoved() override;
    void CellsChanged(int col, int row) override;
    void CurrentChanged(int col, int row) override;
    void ColumnWidthsChanged() override;

    void Recount();
    // True when some cell holds bytes that are not UTF-8: the table came from
    // a file in a single-byte code page. Worked out at the first edit that
    // needs it, again after each reset.
    bool SingleByteText() const;
    // Opens a row or column change, or a reset when the titles would change too.
    void BeginRowChange(bool insert, int first, int last);
    void BeginColumnChange(bool insert, int first, int last);
    void EndChange();
    void FlushChanges();
    enum class Pending { None, Rows, Columns, Reset };

    StringGrid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool editable_ = false;
    Pending pending_ = Pending::None;
    bool flushQueued_ = false;
    bool insertingRows_ = false;
    bool insertingColumns_ = false;
    int dirtyTop_ = 0, dirtyBottom_ = -1;
    mutable std::optional<bool> singleByte_;
};

}  // namespace quiralto::qt
