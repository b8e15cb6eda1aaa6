// The string grid that holds every table of the suite: a migration file of a
// million students (two million rows, up to eighty columns) as well as the
// small detail and list grids.
//
// Cells are bytes. Each row is one compact blob in an append-only arena:
//   varint cellCount, varint length of each cell, then the cell bytes.
// A std::string per cell would need several times the file's size; this
// layout needs about the file's size plus 16 bytes a row.
//
// A string_view returned by Cell() stays valid until that row is changed or
// the grid is compacted (Compact, EndUpdate, Clear, assignment).
//
// Undo comes from the same layout: while a step is recorded, a changed row
// gets a new blob and the step keeps the old one with the row index it came
// from, so a step costs the rows it replaced, never a copy of the table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quiralto {

class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Anything may have changed: sizes, fixed rows and columns, cells.
    virtual void GridReset() {}
    virtual void RowsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void RowsInserted() {}
    virtual void RowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void RowsRemoved() {}
    virtual void ColumnsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void ColumnsInserted() {}
    virtual void ColumnsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void ColumnsRemoved() {}
    // col or row is -1 when a whole row or column (or more) changed.
    virtual void CellsChanged(int /*col*/, int /*row*/) {}
    virtual void CurrentChanged(int /*col*/, int /*row*/) {}
    virtual void ColumnWidthsChanged() {}
};

class StringGrid {
public:
    static constexpr int kDefaultColWidth = 64;

    StringGrid(int colCount = 0, int rowCount = 0, int fixedCols = 0, int fixedRows = 0);
    StringGrid(const StringGrid& other);
    StringGrid& operator=(const StringGrid& other);
    StringGrid(StringGrid&& other) noexcept;
    StringGrid& operator=(StringGrid&& other);
    ~StringGrid();

    // --- size and fixed parts
    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    void SetColCount(int count);  // cells of dropped columns are lost
    void SetRowCount(int count);  // new rows are empty
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);
    // Column 0 shows the ordinal of each data row instead of its own text.
    bool RowNumbering() const { return rowNumbering_; }
    void SetRowNumbering(bool on);

    // --- cells
    std::string_view Cell(int col, int row) const;
    std::string CellText(int col, int row) const { return std::string(Cell(col, row)); }
    bool CellIs(int col, int row, std::string_view text) const { return Cell(col, row) == text; }
    void SetCell(int col, int row, std::string_view text);
    // All cells of a row (only as many as the row stores; the rest are empty).
    void RowCells(int row, std::vector<std::string_view>& out) const;
    std::vector<std::string> RowStrings(int row) const;
    void SetRowCells(int row, std::span<const std::string_view> cells);
    void SetRowCells(int row, std::span<const std::string> cells);
    int StoredCellCount(int row) const;

    // --- rows
    void InsertRow(int at);
    void InsertRows(int at, int count);
    void AppendRow(std::span<const std::string_view> cells);
    void AppendRow(std::initializer_list<std::string_view> cells);
    void AppendRow(std::span<const std::string> cells);
    void DeleteRow(int at);
    void DeleteRows(int first, int count);
    // Deletes every row r with remove[r] != 0 in one pass.
    void DeleteRowsWhere(const std::vector<char>& remove);
    // newOrder[i] is the old index of the row that goes to position first + i.
    void ReorderRows(int first, const std::vector<int>& newOrder);
    // Stable sort of rows [first, RowCount()) by the given comparison of rows.
    void SortRows(int first, const std::function<bool(int, int)>& less);
    void SwapContents(StringGrid& other);  // cells and sizes, not the observers

    // --- columns
    void InsertColumn(int at);
    void DeleteColumn(int at);
    void DeleteColumns(int first, int count);

    void Clear();  // no rows, no columns
    // Removes every row from `rows` on, keeping the fixed part.
    void ClearRowsFrom(int rows);

    // --- current cell
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCurrent(int col, int row);
    void SetRow(int row) { SetCurrent(col_, row); }
    void SetCol(int col) { SetCurrent(col, row_); }

    // --- column widths, in pixels, kept with the grid as the views show them
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    const std::vector<int>& ColWidths() const { return colWidths_; }
    void SetColWidths(std::vector<int> widths);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width) { defaultColWidth_ = width; }
    // The widths of `other` (and its default for columns it lacks), as a
    // grid loaded afresh takes them from the grid it replaces.
    void SetColWidthsLike(const StringGrid& other);

    // --- change notification
    void AddObserver(GridObserver* observer);
    void RemoveObserver(GridObserver* observer);
    // Between BeginUpdate and EndUpdate no fine-grained notification is sent;
    // EndUpdate sends one GridReset. Nests.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return updateDepth_ > 0; }

    // --- undo history
    // The changes between BeginStep and EndStep are one step: Undo takes it
    // back whole (rows, cells, bytes, order, columns, fixed parts, the
    // current cell where it was), Redo makes it again. A new step forgets the
    // steps undone; a change made outside a step forgets the whole history.
    void BeginStep();
    bool Recording() const { return recording_ != nullptr; }
    // True when the step being recorded has changed the grid.
    bool StepChanged() const;
    // True when the step is kept: it changed the grid, or `keepUnchanged`.
    bool EndStep(bool keepUnchanged = false);
    int UndoSteps() const;
    int RedoSteps() const;
    // False when there is no step to take back (or to make again).
    bool Undo();
    bool Redo();
    // Forgets every step, a step being recorded too (its changes stay).
    void ClearHistory();
    void DropOldestStep();
    // Memory the steps hold: the rows they replaced and their bookkeeping.
    std::size_t HistoryBytes() const;
    // Grows with every change of cells, rows, columns or fixed parts (an undo
    // or a redo too; the current cell and the column widths are no change):
    // two equal counts mean the grid was not changed between them.
    std::uint64_t ChangeCount() const { return changes_; }

    // Rebuilds the arena without the bytes of replaced rows.
    void Compact();
    std::size_t MemoryBytes() const;
    // The bytes of the rows themselves and their index, without garbage or history.
    std::size_t TableBytes() const;

private:
    struct RowRef {
        const std::uint8_t* data = nullptr;
        std::uint32_t size = 0;      // bytes in use
        std::uint32_t capacity = 0;  // bytes reserved in the arena
    };
    class Arena;
    struct Shape;
    struct Step;
    struct History;
    friend struct History;

    void ReplaceRow(int row, std::span<const std::string_view> cells);
    void Release(const RowRef& ref);
    static void Decode(const RowRef& ref, std::vector<std::string_view>& out);
    void CheckRow(int row) const;
    void CheckCol(int col) const;
    void CheckRowsFit(int added) const;
    void MaybeCompact();
    // Every change calls it first: the step being recorded, or null after
    // forgetting the history (a change outside a step would not undo).
    Step* ChangeStarts();
    void RecordShape();
    void RecordInserted(int at, int count);
    void ForEachStep(const std::function<void(Step&)>& f);
    void SwapStorage(StringGrid& other) noexcept;
    void ReplaceWhole(std::vector<RowRef> rows, const Shape& shape);
    Shape CurrentShape() const;
    void ApplyShape(const Shape& shape);

    template <typename F> void Notify(F&& f);
    void NotifyReset();
    void NotifyResetAndCurrent();

    std::unique_ptr<Arena> arena_;
    std::vector<RowRef> rows_;
    std::size_t garbage_ = 0;
    int colCount_ = 0;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    bool rowNumbering_ = false;
    int col_ = 0;
    int row_ = 0;
    std::vector<int> colWidths_;
    int defaultColWidth_ = kDefaultColWidth;
    std::vector<GridObserver*> observers_;
    int updateDepth_ = 0;
    std::unique_ptr<History> history_;
    Step* recording_ = nullptr;
    std::uint64_t changes_ = 0;
};

// RAII pair for BeginUpdate / EndUpdate.
class GridUpdate {
public:
    explicit GridUpdate(StringGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
    ~GridUpdate() { grid_.EndUpdate(); }
    GridUpdate(const GridUpdate&) = delete;
    GridUpdate& operator=(const GridUpdate&) = delete;

private:
    StringGrid& grid_;
};

}  // namespace quiralto
