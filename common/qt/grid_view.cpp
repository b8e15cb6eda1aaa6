/*
 * Shows a StringGrid in a QTableView and keeps widths and the current cell the same on both sides.
 * Changes from the grid arrive as signals of the GridTableModel; the user's moves and resizes are
 * written back to the grid, and callbacks then tell the form. Two flags, applyingWidths_ and
 * following_, mark changes the view makes itself, so that they are not sent back as the user's.
 * Paste keys in an open cell editor are caught to keep line breaks out of cells.
 */
#include "common/qt/grid_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

namespace quiralto::qt {

GridView::GridView(StringGrid& grid, GridViewOptions options, QWidget* parent)
    : QTableView(parent), model_(new GridTableModel(grid, this)), fitToContent_(options.fitToContent) {
    model_->SetEditable(options.editable);
    setModel(model_);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(options.rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setEditTriggers(options.editable ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    setMouseTracking(options.hints);

    // One height for every row: the view never measures rows, so two million stay smooth.
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 6);
    rows->setMinimumSectionSize(fontMetrics().height() + 2);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QHeaderView* cols = horizontalHeader();
    cols->setSectionResizeMode(QHeaderView::Interactive);
    cols->setHighlightSections(false);
    cols->setSectionsClickable(true);

    connect(cols, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Widths set by ApplyWidths and FitToContent must not count as the user's, or fitting
        // would lock each column at its first width.
        if (applyingWidths_) return;
        Grid().SetColWidth(model_->GridCol(section), size);
        // The list grows only as far as the last column resized; columns beyond its end count as
        // not resized.
        if (section >= static_cast<int>(resizedByHand_.size())) resizedByHand_.resize(section + 1, 0);
        resizedByHand_[section] = 1;
    });
    // The options are captured by copy, since the constructor's parameter is gone when a title is
    // clicked.
    connect(cols, &QHeaderView::sectionClicked, this, [this, options](int section) {
        if (options.sortOnTitleClick && TitleClicked) TitleClicked(model_->GridCol(section));
    });
    connect(model_, &GridTableModel::CurrentCellChanged, this, &GridView::FollowGridCurrent);
    connect(model_, &GridTableModel::WidthsChanged, this, &GridView::ApplyWidths);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { UpdateHeaderVisibility(); });
    if (fitToContent_) {
        connect(model_, &QAbstractItemModel::modelReset, this, [this] {
            // After a reset the columns may hold something else, so widths chosen by hand no
            // longer keep a column from being fitted.
            resizedByHand_.clear();
            FitToContentLater();
        });
        connect(model_, &QAbstractItemModel::rowsInserted, this, &GridView::FitToContentLater);
        connect(model_, &QAbstractItemModel::dataChanged, this, &GridView::FitToContentLater);
        connect(model_, &QAbstractItemModel::headerDataChanged, this, &GridView::FitToContentLater);
    }
    // The model was built before these connections existed, so the grid's present state is applied
    // once by hand.
    ApplyWidths();
    UpdateHeaderVisibility();
    FollowGridCurrent(grid.Col(), grid.Row());
}

void GridView::UpdateHeaderVisibility() {
    verticalHeader()->setVisible(Grid().FixedCols() > 0 || Grid().RowNumbering());
    horizontalHeader()->setVisible(Grid().FixedRows() > 0);
}

void GridView::ApplyWidths() {
    applyingWidths_ = true;
    StringGrid& g = Grid();
    if (g.FixedCols() > 0 || g.RowNumbering()) {
        // The row-number column keeps its width unless the numbers of a big file need more.
        QHeaderView* rows = verticalHeader();
        const int digits =
            g.RowNumbering() ? rows->fontMetrics().horizontalAdvance(QString::number(model_->rowCount())) + 12 : 0;
        // The largest of three widths wins: a grid width of 20 gives at least 35, and a row count
        // of seven digits gives more if its text needs it.
        rows->setFixedWidth(std::max({g.ColWidth(0), 35, digits}));
    }
    for (int c = 0; c < model_->columnCount(); ++c) setColumnWidth(c, g.ColWidth(model_->GridCol(c)));
    applyingWidths_ = false;
    // The loop above put back the grid's plain widths, so the fitted ones have to be worked out
    // again at once.
    if (fitToContent_) FitToContent();
}

// A burst of insertions and changes queues one fit, which runs after the burst and measures the
// final content.
void GridView::FitToContentLater() {
    if (fitQueued_) return;
    fitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        fitQueued_ = false;
        FitToContent();
    });
}

// Widens columns to their titles and texts without writing the result to the grid, whose width
// stays the floor. With a grid width of 64, a text needing 40 gives 64, one needing 200 gives 200
// and one needing 500 gives 420. A grid width of 600 stays 600.
void GridView::FitToContent() {
    // The first rows tell the width of a list's column; a long list is not measured whole.
    constexpr int kMeasuredRows = 500;
    constexpr int kWidest = 420;
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics titles = horizontalHeader()->fontMetrics();
    const int rows = std::min(model_->rowCount(), kMeasuredRows);
    applyingWidths_ = true;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (c < static_cast<int>(resizedByHand_.size()) && resizedByHand_[c]) continue;
        int needed =
            titles.horizontalAdvance(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + padding;
        // Once the widest allowed width is reached, more rows can't change the result.
        for (int r = 0; r < rows && needed < kWidest; ++r)
            needed = std::max(needed, cells.horizontalAdvance(model_->index(r, c).data().toString()) + padding);
        const int width = std::max(Grid().ColWidth(model_->GridCol(c)), std::min(needed, kWidest));
        if (columnWidth(c) != width) setColumnWidth(c, width);
    }
    applyingWidths_ = false;
}

// Moves the view to the grid's current cell. The index is invalid for a title cell or an empty
// grid, and the view then stays where it is. While following_ is set, currentChanged neither
// writes the cell back nor calls CellSelected.
void GridView::FollowGridCurrent(int col, int row) {
    const QModelIndex index = model_->IndexOf(col, row);
    if (!index.isValid() || index == currentIndex()) return;
    following_ = true;
    setCurrentIndex(index);
    scrollTo(index);
    following_ = false;
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid()) return;
    const int col = model_->GridCol(current.column());
    const int row = model_->GridRow(current.row());
    following_ = true;
    // The grid learns the cell before CellSelected runs, so the callback finds the grid's current
    // cell already moved.
    Grid().SetCurrent(col, row);
    following_ = false;
    if (CellSelected) CellSelected(col, row);
}

// KeyPressed sees the key first; returning true keeps it from the table, which would otherwise
// move or start an edit.
void GridView::keyPressEvent(QKeyEvent* event) {
    if (KeyPressed && KeyPressed(event)) return;
    QTableView::keyPressEvent(event);
}

// The editor exists only after the base call. Qt asks the filter installed last first, so this
// view sees a paste key before the delegate's filter does.
bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event)) return false;
    if (QWidget* editor = indexWidget(index)) editor->installEventFilter(this);
    return true;
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor || event->type() != QEvent::KeyPress) return QTableView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Paste)) return QTableView::eventFilter(watched, event);
    // A cell holds one line: a line break inside it would split the record
    // when the file is written. One copied line (a spreadsheet adds its line
    // end) goes into the cell; several lines are a paste into the grid.
    QString text = QGuiApplication::clipboard()->text();
    // Removes one line end at most: "a\r\n" goes in as "a", while "a\nb\n" still has a break and
    // goes to the grid.
    if (text.endsWith("\r\n")) text.chop(2);
    else if (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
    if (!text.contains('\n') && !text.contains('\r')) {
        editor->insert(text);
        return true;
    }
    // Closing without a commit drops what was typed, so the grid paste starts from the stored
    // cell. The key then goes through keyPressEvent, where KeyPressed can take it.
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    keyPressEvent(key);
    return true;
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Read before the base call, because its hint may move to the next cell and EditingDone must
    // get the edited one. It is called after a cancelled edit too.
    const QModelIndex index = currentIndex();
    QTableView::closeEditor(editor, hint);
    if (EditingDone && index.isValid()) EditingDone(model_->GridCol(index.column()), model_->GridRow(index.row()));
}

}  // namespace quiralto::qt
