/*
 * Translates between a StringGrid, whose titles are ordinary cells, and Qt's model, whose titles
 * are apart from the cells. Reads go straight to the grid with the fixed counts added; edits go
 * back through the Edited callback or into the grid. The grid reports its changes as an observer:
 * structural ones open and close Qt's begin/end calls around the change, and cell changes are
 * gathered until the next turn of the event loop. The cached counts hold what Qt has been told so
 * far, so they move only in Recount.
 */
#include "common/qt/grid_table_model.h"

#include <QBrush>
#include <QTimer>
#include <algorithm>

#include "common/qt/text_conv.h"

namespace quiralto::qt {

namespace {

// Such text has the same bytes in UTF-8 and Latin-1, so it needs no conversion.
bool IsPlainAscii(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

GridTableModel::GridTableModel(StringGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
    Recount();
    grid_.AddObserver(this);
}

GridTableModel::~GridTableModel() { grid_.RemoveObserver(this); }

// A grid may have fewer rows than it calls fixed: one fixed row with no rows at all gives zero
// titles and zero model rows rather than -1.
void GridTableModel::Recount() {
    fixedRows_ = std::min(grid_.FixedRows(), grid_.RowCount());
    fixedCols_ = std::min(grid_.FixedCols(), grid_.ColCount());
    rows_ = std::max(0, grid_.RowCount() - fixedRows_);
    cols_ = std::max(0, grid_.ColCount() - fixedCols_);
}

// A title cell gives a negative row or column here, for which index() returns an invalid index;
// callers check for that.
QModelIndex GridTableModel::IndexOf(int gridCol, int gridRow) const {
    return index(gridRow - fixedRows_, gridCol - fixedCols_);
}

// A table has no children, so Qt expects 0 for a valid parent.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = index.column() + fixedCols_;
    const int row = index.row() + fixedRows_;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return ToQString(grid_.Cell(col, row));
        case Qt::BackgroundRole:
            if (Background) {
                if (auto rgb = Background(col, row)) return QBrush(QColor::fromRgb(*rgb));
            }
            return {};
        case Qt::ToolTipRole:
            if (Hint) {
                const std::string hint = Hint(col, row);
                if (!hint.empty()) return PlainMarkup(hint);
            }
            return {};
        default: return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        // Titles come from the grid's first row even when several rows are fixed.
        if (fixedRows_ == 0) return {};
        return ToQString(grid_.Cell(section + fixedCols_, 0));
    }
    // Numbers are the grid's own row numbers: with one title row the first data row shows 1.
    if (grid_.RowNumbering()) return section + fixedRows_;
    if (fixedCols_ == 0) return {};
    return ToQString(grid_.Cell(0, section + fixedRows_));
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_ && index.isValid()) f |= Qt::ItemIsEditable;
    return f;
}

// Stores typed text and returns false only when there is no such cell. It emits no dataChanged
// itself: the repaint follows when the grid reports the change to CellsChanged.
bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const int col = index.column() + fixedCols_;
    const int row = index.row() + fixedRows_;
    if (row >= grid_.RowCount() || col >= grid_.ColCount()) return false;
    const QString typed = value.toString();
    // Enter without a change leaves the cell's bytes and the table's state alone.
    if (typed == ToQString(grid_.Cell(col, row))) return true;
    std::string text = ToStd(typed);
    // A file in a single-byte code page stays in it: the typed text takes its bytes.
    if (!IsPlainAscii(text) && SingleByteText()) {
        // In such a table a typed "é" goes in as the one byte E9 instead of C3 A9. If no
        // conversion comes back, the text stays UTF-8.
        if (auto bytes = Utf8ToLatin1(text)) text = std::move(*bytes);
    }
    // With Edited set, the callback alone decides what is stored; the cell is not written here.
    if (Edited) Edited(col, row, text);
    else grid_.SetCell(col, row, text);
    return true;
}

// Stops at the first row with a cell that isn't UTF-8, but a table without one is read to its end,
// which is why the answer is kept. Edits don't change the answer.
bool GridTableModel::SingleByteText() const {
    if (!singleByte_) {
        singleByte_ = false;
        std::vector<std::string_view> cells;
        for (int r = 0; r < grid_.RowCount() && !*singleByte_; ++r) {
            grid_.RowCells(r, cells);
            singleByte_ = std::any_of(cells.begin(), cells.end(), [](std::string_view s) { return !IsValidUtf8(s); });
        }
    }
    return *singleByte_;
}

// ---------------------------------------------------------------- grid notifications

void GridTableModel::GridReset() {
    // The new content may come from another file, so the kept encoding answer is dropped.
    singleByte_.reset();
    beginResetModel();
    Recount();
    endResetModel();
    emit WidthsChanged();
    // A reset clears the view's current index, so the grid's current cell is announced again,
    // after the new counts are in place.
    emit CurrentCellChanged(grid_.Col(), grid_.Row());
}

// Called while the grid still has its old size, so the size after the change is worked out here.
// Example: a grid with one fixed row and no rows gets rows 0 to 2. Row 0 becomes the title, min(1,
// 3) differs from the cached 0, and Qt is told of a reset instead of an insertion.
void GridTableModel::BeginRowChange(bool insert, int first, int last) {
    const int count = last - first + 1;
    const int rowsAfter = grid_.RowCount() + (insert ? count : -count);
    if (first < fixedRows_ || std::min(grid_.FixedRows(), rowsAfter) != fixedRows_) {
        pending_ = Pending::Reset;
        beginResetModel();
        return;
    }
    pending_ = Pending::Rows;
    // Qt counts without the title rows: with one of them, grid rows 5 to 7 are model rows 4 to 6.
    if (insert) beginInsertRows({}, first - fixedRows_, last - fixedRows_);
    else beginRemoveRows({}, first - fixedRows_, last - fixedRows_);
    insertingRows_ = insert;
}

void GridTableModel::BeginColumnChange(bool insert, int first, int last) {
    const int count = last - first + 1;
    const int colsAfter = grid_.ColCount() + (insert ? count : -count);
    if (first < fixedCols_ || std::min(grid_.FixedCols(), colsAfter) != fixedCols_) {
        pending_ = Pending::Reset;
        beginResetModel();
        return;
    }
    pending_ = Pending::Columns;
    if (insert) beginInsertColumns({}, first - fixedCols_, last - fixedCols_);
    else beginRemoveColumns({}, first - fixedCols_, last - fixedCols_);
    insertingColumns_ = insert;
}

void GridTableModel::EndChange() {
    // Qt reads the row and column counts during the end call and must find the new ones there, so
    // the recount comes first.
    Recount();
    switch (pending_) {
        case Pending::Reset: endResetModel(); break;
        case Pending::Rows:
            if (insertingRows_) endInsertRows();
            else endRemoveRows();
            break;
        case Pending::Columns:
            if (insertingColumns_) endInsertColumns();
            else endRemoveColumns();
            break;
        case Pending::None: break;
    }
    // Row changes leave the column widths as they are; column changes and resets don't.
    const bool columns = pending_ != Pending::Rows;
    pending_ = Pending::None;
    if (columns) emit WidthsChanged();
}

void GridTableModel::RowsAboutToBeInserted(int first, int last) { BeginRowChange(true, first, last); }
void GridTableModel::RowsInserted() { EndChange(); }
void GridTableModel::RowsAboutToBeRemoved(int first, int last) { BeginRowChange(false, first, last); }
void GridTableModel::RowsRemoved() { EndChange(); }
void GridTableModel::ColumnsAboutToBeInserted(int first, int last) { BeginColumnChange(true, first, last); }
void GridTableModel::ColumnsInserted() { EndChange(); }
void GridTableModel::ColumnsAboutToBeRemoved(int first, int last) { BeginColumnChange(false, first, last); }
void GridTableModel::ColumnsRemoved() { EndChange(); }

// A negative row means all rows. The column is ignored: whole rows are marked, and changes at
// model rows 3 and 90 become the single range 3 to 90.
void GridTableModel::CellsChanged(int /*col*/, int row) {
    // Title cells live in the headers.
    if (row >= 0 && row < fixedRows_) {
        emit headerDataChanged(Qt::Horizontal, 0, std::max(0, cols_ - 1));
        return;
    }
    const int top = row < 0 ? 0 : row - fixedRows_;
    const int bottom = row < 0 ? rows_ - 1 : row - fixedRows_;
    // A bottom above the top means that nothing is marked yet.
    if (dirtyBottom_ < dirtyTop_) {
        dirtyTop_ = top;
        dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top);
        dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
    if (!flushQueued_) {
        flushQueued_ = true;
        // With this as the context object, Qt drops the call if the model is destroyed first.
        QTimer::singleShot(0, this, &GridTableModel::FlushChanges);
    }
}

void GridTableModel::FlushChanges() {
    flushQueued_ = false;
    if (dirtyBottom_ < dirtyTop_ || rows_ == 0 || cols_ == 0) {
        dirtyBottom_ = -1;
        return;
    }
    // Rows may have gone since they were marked: row 90 marked in a table that now has 10 rows
    // becomes row 9.
    const int top = std::clamp(dirtyTop_, 0, rows_ - 1);
    const int bottom = std::clamp(dirtyBottom_, 0, rows_ - 1);
    // Cleared before the signal, so a change made by a listener starts a new range and queues its
    // own flush.
    dirtyTop_ = 0;
    dirtyBottom_ = -1;
    emit dataChanged(index(top, 0), index(bottom, cols_ - 1));
}

void GridTableModel::CurrentChanged(int col, int row) { emit CurrentCellChanged(col, row); }

void GridTableModel::ColumnWidthsChanged() { emit WidthsChanged(); }

}  // namespace quiralto::qt
