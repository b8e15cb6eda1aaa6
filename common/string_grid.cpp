/*
 * Keeps a table of text cells as one packed blob per row inside a chunked arena and tells
 * observers what changed. Reading decodes a blob where it lies; writing goes through ReplaceRow,
 * and bytes left behind are only counted until Compact copies the live rows into a new arena.
 * While a step is recorded, ChangeStarts returns it, and the changing methods hand it the old rows
 * or shape first, so those blobs must stay untouched. Cell views point into the arena and last
 * only until their row is rewritten or the arena replaced.
 */
#include "common/string_grid.h"

#include "common/string_grid_parts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace quiralto {

namespace {

// Chunks double from 64 KiB up to this size, which is reached after seven doublings.
constexpr std::size_t kChunkSize = std::size_t{8} << 20;
constexpr std::size_t kFirstChunkSize = std::size_t{64} << 10;

// Seven bits go into each byte: 127 takes one byte, 128 takes two, the largest 32-bit value five.
// It must agree with PutVarint, because blobs are allocated at exactly the measured size.
inline std::size_t VarintSize(std::uint32_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// The lowest seven bits come first and the high bit says that more follow: 300 is written as 0xAC
// 0x02. Returns the place after the last byte written.
inline std::uint8_t* PutVarint(std::uint8_t* out, std::uint32_t v) {
    while (v >= 0x80) {
        *out++ = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(v);
    return out;
}

// Leaves p just after the number: 0xAC 0x02 gives 44 + (2 << 7) = 300. There is no end to check
// against, so p must stand at a number that PutVarint wrote.
inline std::uint32_t GetVarint(const std::uint8_t*& p) {
    std::uint32_t v = *p & 0x7F;
    int shift = 7;
    while (*p++ & 0x80) {
        v |= static_cast<std::uint32_t>(*p & 0x7F) << shift;
        shift += 7;
    }
    return v;
}

// A row blob: varint cell count, varint size of the lengths block, the
// lengths, then the cell bytes one after another.
struct EncodedLayout {
    // The size of the lengths block is stored so that a reader can jump straight to the cell
    // bytes.
    std::size_t lengthBytes = 0;
    std::size_t total = 0;
};

// Sizes are stored in 32 bits: a row that does not fit is refused whole,
// never cut.
EncodedLayout Measure(std::span<const std::string_view> cells) {
    // Example: the cells "ab", "" and "c" have the lengths 2, 0 and 1, one byte each. With one
    // byte for the count, one for the block size and three of text, the total is 1 + 1 + 3 + 3 =
    // 8.
    EncodedLayout layout;
    std::size_t bytes = 0;
    for (auto c : cells) {
        layout.lengthBytes += VarintSize(static_cast<std::uint32_t>(c.size()));
        bytes += c.size();
    }
    layout.total = VarintSize(static_cast<std::uint32_t>(cells.size())) +
                   VarintSize(static_cast<std::uint32_t>(layout.lengthBytes)) + layout.lengthBytes + bytes;
    // A cell too long for 32 bits is cut in the cast above, but its full size is in bytes, so the
    // total still exceeds the limit. The cell count is held to the range of int because
    // StoredCellCount returns it as one.
    if (layout.total > 0xFFFFFFFFu || cells.size() > 0x7FFFFFFFu)
        throw std::length_error("Uma linha da tabela passaria de 4 GB: os dados não cabem na tabela.");
    return layout;
}

void EncodeInto(std::uint8_t* out, std::span<const std::string_view> cells, const EncodedLayout& layout) {
    out = PutVarint(out, static_cast<std::uint32_t>(cells.size()));
    out = PutVarint(out, static_cast<std::uint32_t>(layout.lengthBytes));
    for (auto c : cells) out = PutVarint(out, static_cast<std::uint32_t>(c.size()));
    for (auto c : cells) {
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!c.empty()) std::memcpy(out, c.data(), c.size());
        out += c.size();
    }
}

}  // namespace

// Hands out bytes from the last chunk only. A blob never spans two chunks, so when it does not
// fit, the rest of the current chunk stays unused. Single blobs are not freed; the memory goes
// when the arena does.
std::uint8_t* StringGrid::Arena::Allocate(std::size_t size) {
    if (size == 0) return nullptr;
    if (chunks_.empty() || used_ + size > chunkCapacity_) {
        // Small grids (detail views, lists) stay small; big ones soon get big chunks.
        const std::size_t next = chunks_.empty() ? kFirstChunkSize : std::min(kChunkSize, chunkCapacity_ * 2);
        // A blob larger than the planned chunk gets a chunk of exactly its size: a 20 MiB row
        // takes 20 MiB, and the chunk after it is back at 8 MiB.
        chunkCapacity_ = std::max(next, size);
        chunks_.push_back(Chunk{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[chunkCapacity_]), chunkCapacity_});
        const Place place{reinterpret_cast<std::uintptr_t>(chunks_.back().bytes.get()), chunks_.size() - 1};
        // New chunks may lie at any address, so a second list is kept in address order for the
        // binary search in AllocatedSince. The index leads back to the order in which they were
        // allocated.
        byAddress_.insert(std::upper_bound(byAddress_.begin(), byAddress_.end(), place), place);
        total_ += chunkCapacity_;
        used_ = 0;
    }
    std::uint8_t* p = chunks_.back().bytes.get() + used_;
    used_ += size;
    return p;
}

// Tells from the address alone whether a blob was allocated after the mark. A null blob, as an
// empty row has, counts as older.
bool StringGrid::Arena::AllocatedSince(const Mark& mark, const std::uint8_t* blob) const {
    if (!blob) return false;
    const auto address = reinterpret_cast<std::uintptr_t>(blob);
    auto after = std::upper_bound(byAddress_.begin(), byAddress_.end(), Place{address, 0});
    if (after == byAddress_.begin()) return false;
    const Place& place = *std::prev(after);
    // Chunks do not overlap, so one candidate is enough; an address past its end belongs to no
    // chunk of this arena.
    if (address - place.base >= chunks_[place.index].capacity) return false;
    // With a mark of 3 chunks and 100 bytes used, chunks 0 and 1 are older and chunk 3 onward is
    // newer. Chunk 2 was being filled, so there the offset decides: 100 or more is new.
    if (place.index + 1 != mark.chunks) return place.index >= mark.chunks;
    return address - place.base >= mark.used;  // the chunk that was being filled at the mark
}

// New rows are empty references and take no arena bytes until a cell is written.
StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows) : arena_(std::make_unique<Arena>()) {
    colCount_ = std::max(0, colCount);
    rows_.resize(static_cast<std::size_t>(std::max(0, rowCount)));
    fixedCols_ = fixedCols;
    fixedRows_ = fixedRows;
    colWidths_.assign(static_cast<std::size_t>(colCount_), defaultColWidth_);
}

StringGrid::StringGrid(const StringGrid& other) : arena_(std::make_unique<Arena>()) { *this = other; }

StringGrid& StringGrid::operator=(const StringGrid& other) {
    if (this == &other) return *this;
    // Inside a step the rows come into this arena, beside the ones the step keeps.
    const bool recording = ChangeStarts() != nullptr;
    // Outside a step the copy is completed in a new arena before the old one is let go, so a
    // failed allocation leaves rows_ and arena_ as they were.
    auto fresh = recording ? nullptr : std::make_unique<Arena>();
    Arena& arena = recording ? *arena_ : *fresh;
    std::vector<RowRef> rows(other.rows_.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowRef& src = other.rows_[i];
        if (src.size == 0) continue;
        std::uint8_t* p = arena.Allocate(src.size);
        std::memcpy(p, src.data, src.size);
        // The copy is packed tight: spare capacity in the source's blobs is not taken over.
        rows[i] = RowRef{p, src.size, src.size};
    }
    if (recording) {
        ReplaceWhole(std::move(rows), other.CurrentShape());
    } else {
        arena_ = std::move(fresh);
        rows_ = std::move(rows);
        garbage_ = 0;
        ApplyShape(other.CurrentShape());
    }
    col_ = other.col_;
    row_ = other.row_;
    NotifyReset();
    return *this;
}

// The source receives the new empty arena in the swap, so it stays a usable empty grid; the other
// methods use arena_ without testing it for null.
StringGrid::StringGrid(StringGrid&& other) noexcept : arena_(std::make_unique<Arena>()) { SwapStorage(other); }

// The source is cleared after the swap, so it does not go on holding this grid's former rows. The
// swap may have to copy while a step is recorded, and can then throw.
StringGrid& StringGrid::operator=(StringGrid&& other) {
    if (this != &other) {
        SwapContents(other);
        other.Clear();
    }
    return *this;
}

StringGrid::~StringGrid() = default;

// Observers and the update depth are not swapped: they belong to the grid object, whatever table
// it holds. The arena and the rows must go together, since the rows point into it.
void StringGrid::SwapStorage(StringGrid& other) noexcept {
    std::swap(arena_, other.arena_);
    std::swap(rows_, other.rows_);
    std::swap(garbage_, other.garbage_);
    std::swap(colCount_, other.colCount_);
    std::swap(fixedCols_, other.fixedCols_);
    std::swap(fixedRows_, other.fixedRows_);
    std::swap(rowNumbering_, other.rowNumbering_);
    std::swap(col_, other.col_);
    std::swap(row_, other.row_);
    std::swap(colWidths_, other.colWidths_);
    std::swap(defaultColWidth_, other.defaultColWidth_);
    std::swap(history_, other.history_);
    std::swap(recording_, other.recording_);
}

void StringGrid::SwapContents(StringGrid& other) {
    if (this == &other) return;
    if (Recording()) {
        // The step keeps this grid's rows: the other grid gets copies of them.
        StringGrid mine(*this);
        *this = other;
        // The copy is not recording, so this call ends even when the other grid is: that grid then
        // makes its own copy and swaps plainly with this one.
        other.SwapContents(mine);
        return;
    }
    if (other.Recording()) {
        // Turned round so that the recording grid takes the branch above. This grid is not
        // recording here, so the calls cannot go back and forth.
        other.SwapContents(*this);
        return;
    }
    ChangeStarts();
    other.ChangeStarts();
    SwapStorage(other);
    NotifyReset();
    other.NotifyReset();
}

// ---------------------------------------------------------------- encoding

void StringGrid::Decode(const RowRef& ref, std::vector<std::string_view>& out) {
    // Two pointers run side by side: p over the lengths, data over the cell bytes. The views are
    // not copies, and there may be fewer of them than the grid has columns, as a row may be stored
    // short.
    out.clear();
    if (ref.size == 0) return;
    const std::uint8_t* p = ref.data;
    const std::uint32_t n = GetVarint(p);
    const std::uint32_t lengthBytes = GetVarint(p);
    const char* data = reinterpret_cast<const char*>(p + lengthBytes);
    out.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t len = GetVarint(p);
        out[i] = std::string_view(data, len);
        data += len;
    }
}

// Stores the cells as the whole new content of the row. It neither checks the row number nor
// notifies; callers do both. No cells at all leave an empty reference without a blob.
void StringGrid::ReplaceRow(int row, std::span<const std::string_view> cells) {
    RowRef& ref = rows_[static_cast<std::size_t>(row)];
    const EncodedLayout layout = cells.empty() ? EncodedLayout{} : Measure(cells);
    // A step keeps the row as it was before the step first changed it; a
    // blob of the step's own is written over like any outside a step.
    Step* step = ChangeStarts();
    const bool keep = step && !arena_->AllocatedSince(step->mark, ref.data);
    // Capacity stays when a row shrinks, so later growth can reuse it: a blob of capacity 40
    // rewritten at 25 and then at 38 bytes stays in place both times.
    if (!keep && !cells.empty() && layout.total <= ref.capacity) {
        // In place, through a copy: the cells may point into this very row.
        thread_local std::vector<std::uint8_t> scratch;
        scratch.resize(layout.total);
        EncodeInto(scratch.data(), cells, layout);
        std::memcpy(const_cast<std::uint8_t*>(ref.data), scratch.data(), layout.total);
        ref.size = static_cast<std::uint32_t>(layout.total);
        return;
    }
    RowRef fresh;
    if (!cells.empty()) {
        // The old blob is not touched on this path, so cells that point into it can be encoded
        // directly.
        std::uint8_t* p = arena_->Allocate(layout.total);
        EncodeInto(p, cells, layout);
        fresh = RowRef{p, static_cast<std::uint32_t>(layout.total), static_cast<std::uint32_t>(layout.total)};
    }
    if (keep) {
        // Rows replaced one after another share one operation, which covers the entries at to at +
        // count - 1 of step->replaced. Three in a row from the start give at 0, count 3; after an
        // operation of another kind the next one starts at entry 3.
        Step::Op* last = step->ops.empty() ? nullptr : &step->ops.back();
        const int entry = static_cast<int>(step->replaced.size());
        if (last && last->kind == Step::Kind::Replace && last->at + last->count == entry) ++last->count;
        else step->ops.emplace_back(Step::Kind::Replace, entry, 1);
        step->replaced.push_back({row, ref});
    } else {
        Release(ref);
    }
    ref = fresh;
}

// Only counts; the bytes stay in the arena until it is compacted or replaced. The whole capacity
// is lost, not just the part in use.
void StringGrid::Release(const RowRef& ref) { garbage_ += ref.capacity; }

void StringGrid::MaybeCompact() {
    // The step being recorded tells its own blobs by where they lie.
    if (Recording()) return;
    const std::size_t total = arena_->TotalBytes();
    // Copying pays only when much is gained: 20 MiB of garbage in a 30 MiB arena is compacted, in
    // a 50 MiB arena it is not. Cell views taken before this call may be left pointing at freed
    // memory.
    if (garbage_ > (std::size_t{16} << 20) && garbage_ * 2 > total) Compact();
}

// Copies each blob still referred to into a new arena at its exact size, which also drops spare
// capacity.
void StringGrid::Compact() {
    auto arena = std::make_unique<Arena>();
    const auto move = [&arena](RowRef& ref) {
        if (ref.size == 0) {
            ref = RowRef{};
            return;
        }
        std::uint8_t* p = arena->Allocate(ref.size);
        std::memcpy(p, ref.data, ref.size);
        ref = RowRef{p, ref.size, ref.size};
    };
    for (auto& ref : rows_) move(ref);
    // The rows the steps keep move too: they are not garbage.
    ForEachStep([&](Step& step) {
        step.ForEachRef(move);
        // The old mark is a position in the old arena and means nothing in the new one, so it is
        // taken again there.
        step.mark = arena->Now();
    });
    // The old arena must live until here, since the moves above read from it.
    arena_ = std::move(arena);
    garbage_ = 0;
}

std::size_t StringGrid::MemoryBytes() const {
    return arena_->TotalBytes() + rows_.capacity() * sizeof(RowRef) + colWidths_.capacity() * sizeof(int);
}

// Counts only the bytes the present rows use, while MemoryBytes takes whole chunks, with garbage,
// unused ends and rows kept by steps.
std::size_t StringGrid::TableBytes() const {
    std::size_t bytes = rows_.capacity() * sizeof(RowRef);
    for (const RowRef& ref : rows_) bytes += ref.size;
    return bytes;
}

// ---------------------------------------------------------------- checks and notification

void StringGrid::CheckRow(int row) const {
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("Índice de linha fora dos limites (" + std::to_string(row) + ")");
}

// Row numbers are ints.
void StringGrid::CheckRowsFit(int added) const {
    // The sum is made in size_t, so it cannot overflow int before it is compared.
    if (rows_.size() + static_cast<std::size_t>(added) > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("A tabela não comporta mais de 2.147.483.647 linhas.");
}

void StringGrid::CheckCol(int col) const {
    if (col < 0 || col >= colCount_)
        throw std::out_of_range("Índice de coluna fora dos limites (" + std::to_string(col) + ")");
}

// Silent between BeginUpdate and EndUpdate; the reset in EndUpdate stands in for what was held
// back. The loop walks observers_ itself, so an observer must not add or remove observers from
// inside a callback.
template <typename F> void StringGrid::Notify(F&& f) {
    if (updateDepth_ > 0) return;
    for (auto* o : observers_) f(*o);
}

void StringGrid::NotifyReset() {
    Notify([](GridObserver& o) { o.GridReset(); });
}

void StringGrid::NotifyResetAndCurrent() {
    NotifyReset();
    Notify([this](GridObserver& o) { o.CurrentChanged(col_, row_); });
}

// An observer added twice is still called once. The pointers are not owned, so an observer must be
// removed before it is destroyed.
void StringGrid::AddObserver(GridObserver* observer) {
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void StringGrid::RemoveObserver(GridObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void StringGrid::BeginUpdate() { ++updateDepth_; }

void StringGrid::EndUpdate() {
    // An EndUpdate without a BeginUpdate is ignored. With nested updates only the outermost one
    // reaches the reset.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ == 0) {
        // Compacting comes before the reset, so that what observers read in response already lies
        // in the new arena.
        MaybeCompact();
        NotifyReset();
    }
}

// ---------------------------------------------------------------- sizes

void StringGrid::SetColCount(int count) {
    count = std::max(0, count);
    if (count == colCount_) return;
    RecordShape();
    if (count < colCount_) {
        Notify([&](GridObserver& o) { o.ColumnsAboutToBeRemoved(count, colCount_ - 1); });
        std::vector<std::string_view> cells;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            // Rows that already end within the new width are left alone. Cutting from 5 to 3
            // columns rewrites a row with 5 stored cells but not one with 2.
            if (StoredCellCount(static_cast<int>(r)) <= count) continue;
            Decode(rows_[r], cells);
            // The cut cells are really removed from the row; otherwise their text would show again
            // if the grid were widened later.
            cells.resize(static_cast<std::size_t>(count));
            ReplaceRow(static_cast<int>(r), cells);
        }
        colCount_ = count;
        colWidths_.resize(static_cast<std::size_t>(count));
        if (col_ >= count) col_ = std::max(0, count - 1);
        Notify([](GridObserver& o) { o.ColumnsRemoved(); });
    } else {
        Notify([&](GridObserver& o) { o.ColumnsAboutToBeInserted(colCount_, count - 1); });
        // Growing touches no row, since Cell gives empty text past the stored cells.
        colCount_ = count;
        colWidths_.resize(static_cast<std::size_t>(count), defaultColWidth_);
        Notify([](GridObserver& o) { o.ColumnsInserted(); });
    }
    if (fixedCols_ > colCount_) fixedCols_ = colCount_;
}

// Rows are added or removed at the end through InsertRows and DeleteRows, which do the recording
// and the notifying.
void StringGrid::SetRowCount(int count) {
    count = std::max(0, count);
    const int old = RowCount();
    if (count == old) return;
    if (count > old) {
        InsertRows(old, count - old);
        return;
    }
    DeleteRows(count, old - count);
}

void StringGrid::SetFixedCols(int n) {
    n = std::clamp(n, 0, std::max(0, colCount_));
    // The shape is recorded only for a real change, but the reset is sent either way.
    if (n != fixedCols_) RecordShape();
    fixedCols_ = n;
    NotifyReset();
}

void StringGrid::SetFixedRows(int n) {
    n = std::max(0, n);
    if (n != fixedRows_) RecordShape();
    fixedRows_ = n;
    NotifyReset();
}

void StringGrid::SetRowNumbering(bool on) {
    if (on != rowNumbering_) RecordShape();
    rowNumbering_ = on;
    NotifyReset();
}

// ---------------------------------------------------------------- cells

int StringGrid::StoredCellCount(int row) const {
    // Reads just the first number of the blob. It may be less than the column count, as cells past
    // the stored ones are simply empty. The row number must be valid.
    const RowRef& ref = rows_[static_cast<std::size_t>(row)];
    if (ref.size == 0) return 0;
    const std::uint8_t* p = ref.data;
    return static_cast<int>(GetVarint(p));
}

// A place outside the grid gives empty text instead of an exception, unlike SetCell.
std::string_view StringGrid::Cell(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0) return {};
    const RowRef& ref = rows_[static_cast<std::size_t>(row)];
    if (ref.size == 0) return {};
    const std::uint8_t* p = ref.data;
    const std::uint32_t n = GetVarint(p);
    if (static_cast<std::uint32_t>(col) >= n) return {};
    const std::uint32_t lengthBytes = GetVarint(p);
    const char* data = reinterpret_cast<const char*>(p + lengthBytes);
    // Only the lengths before the cell are read.
    for (int i = 0; i < col; ++i) data += GetVarint(p);
    // In a row with "ab", "" and "c", column 2 passes the lengths 2 and 0, which moves data two
    // bytes on, and then reads length 1: "c".
    return std::string_view(data, GetVarint(p));
}

void StringGrid::SetCell(int col, int row, std::string_view text) {
    CheckRow(row);
    CheckCol(col);
    std::vector<std::string_view> cells;
    Decode(rows_[static_cast<std::size_t>(row)], cells);
    if (static_cast<std::size_t>(col) < cells.size()) {
        // Unchanged text returns before anything is recorded, rewritten or notified.
        if (cells[static_cast<std::size_t>(col)] == text) return;
    } else {
        // A cell past the stored ones already reads as empty, so the row is not lengthened for
        // empty text.
        if (text.empty()) return;
        // The gap is filled with empty cells: writing column 4 of a row with 2 stored cells makes
        // it 5 cells long, with columns 2 and 3 empty.
        cells.resize(static_cast<std::size_t>(col) + 1);
    }
    cells[static_cast<std::size_t>(col)] = text;
    ReplaceRow(row, cells);
    Notify([&](GridObserver& o) { o.CellsChanged(col, row); });
}

void StringGrid::RowCells(int row, std::vector<std::string_view>& out) const {
    if (row < 0 || row >= RowCount()) {
        out.clear();
        return;
    }
    Decode(rows_[static_cast<std::size_t>(row)], out);
}

std::vector<std::string> StringGrid::RowStrings(int row) const {
    std::vector<std::string_view> cells;
    RowCells(row, cells);
    std::vector<std::string> out(cells.begin(), cells.end());
    // Filled up to the column count, unlike RowCells. A row outside the grid gives empty strings
    // throughout.
    out.resize(static_cast<std::size_t>(colCount_));
    return out;
}

void StringGrid::SetRowCells(int row, std::span<const std::string_view> cells) {
    CheckRow(row);
    // Surplus cells are dropped here, whereas AppendRow widens the grid for them. Missing cells
    // read as empty afterwards, since the row is replaced whole.
    if (cells.size() > static_cast<std::size_t>(colCount_)) cells = cells.first(static_cast<std::size_t>(colCount_));
    ReplaceRow(row, cells);
    // Column -1 stands for the whole row.
    Notify([&](GridObserver& o) { o.CellsChanged(-1, row); });
}

void StringGrid::SetRowCells(int row, std::span<const std::string> cells) {
    std::vector<std::string_view> views(cells.begin(), cells.end());
    SetRowCells(row, views);
}

// ---------------------------------------------------------------- rows

void StringGrid::InsertRow(int at) { InsertRows(at, 1); }

void StringGrid::InsertRows(int at, int count) {
    if (count <= 0) return;
    at = std::clamp(at, 0, RowCount());
    // Checked before anything is recorded or announced, so a refusal leaves the grid as it was.
    CheckRowsFit(count);
    RecordInserted(at, count);
    Notify([&](GridObserver& o) { o.RowsAboutToBeInserted(at, at + count - 1); });
    rows_.insert(rows_.begin() + at, static_cast<std::size_t>(count), RowRef{});
    // The current row moves along with its content: with row 5 current, two rows inserted at 3
    // make it 7. If the grid was empty before, RowCount() equals count and the current row stays
    // 0.
    if (row_ >= at && RowCount() > count) row_ += count;
    Notify([](GridObserver& o) { o.RowsInserted(); });
}

void StringGrid::AppendRow(std::span<const std::string_view> cells) {
    // Measured first: a row that cannot be stored changes nothing.
    const EncodedLayout layout = Measure(cells);
    CheckRowsFit(1);
    // Widened first: the column change must not open inside the row change.
    if (static_cast<int>(cells.size()) > colCount_) SetColCount(static_cast<int>(cells.size()));
    const int at = RowCount();
    RowRef ref;
    if (!cells.empty()) {
        // The blob is written before the observers are told, so a failed allocation does not leave
        // them with an insertion that never ends.
        std::uint8_t* p = arena_->Allocate(layout.total);
        EncodeInto(p, cells, layout);
        ref = RowRef{p, static_cast<std::uint32_t>(layout.total), static_cast<std::uint32_t>(layout.total)};
    }
    RecordInserted(at, 1);
    Notify([&](GridObserver& o) { o.RowsAboutToBeInserted(at, at); });
    rows_.push_back(ref);
    Notify([](GridObserver& o) { o.RowsInserted(); });
}

void StringGrid::AppendRow(std::initializer_list<std::string_view> cells) {
    AppendRow(std::span<const std::string_view>(cells.begin(), cells.size()));
}

void StringGrid::AppendRow(std::span<const std::string> cells) {
    std::vector<std::string_view> views(cells.begin(), cells.end());
    AppendRow(views);
}

void StringGrid::DeleteRow(int at) { DeleteRows(at, 1); }

void StringGrid::DeleteRows(int first, int count) {
    if (count <= 0) return;
    CheckRow(first);
    // The first row must exist, but a count that runs past the end is cut to the rows there are.
    count = std::min(count, RowCount() - first);
    const auto begin = rows_.begin() + first;
    if (Step* step = ChangeStarts()) {
        // Deleting row 4 three times gives one operation at 4 with three rows, in their original
        // order. Its count of 0 shows that no rows were put in there.
        Step::Op* last = step->ops.empty() ? nullptr : &step->ops.back();
        // Rows deleted one by one at the same place are one change.
        if (last && last->kind == Step::Kind::Splice && last->count == 0 && last->at == first)
            last->rows.insert(last->rows.end(), begin, begin + count);
        else step->ops.emplace_back(Step::Kind::Splice, first).rows.assign(begin, begin + count);
    } else {
        for (auto it = begin; it != begin + count; ++it) Release(*it);
    }
    Notify([&](GridObserver& o) { o.RowsAboutToBeRemoved(first, first + count - 1); });
    rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
    // A current row below the gap keeps its content: with 7 current, deleting rows 2 to 4 makes it
    // 4. If it was itself deleted, the row that moved up takes over, or the new last row; an
    // emptied grid gives -1, set to 0 below.
    if (row_ >= first + count) row_ -= count;
    else if (row_ >= first) row_ = std::min(first, RowCount() - 1);
    if (row_ < 0) row_ = 0;
    Notify([](GridObserver& o) { o.RowsRemoved(); });
    // Inside an update this is left to EndUpdate.
    if (updateDepth_ == 0) MaybeCompact();
}

// Removes the rows whose flag is not 0, in one pass. Rows past the end of the list are kept, and
// flags past the last row are ignored.
void StringGrid::DeleteRowsWhere(const std::vector<char>& remove) {
    const auto end = remove.begin() + static_cast<std::ptrdiff_t>(std::min(remove.size(), rows_.size()));
    if (std::all_of(remove.begin(), end, [](char c) { return c == 0; })) return;
    Step* step = ChangeStarts();
    Step::Op removed(Step::Kind::Scatter);
    std::size_t out = 0;
    int newCurrent = row_;
    int removedBeforeCurrent = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const bool drop = r < remove.size() && remove[r];
        if (drop) {
            if (step) {
                // Row numbers are noted as they were before the removal, in rising order and
                // matched one to one with the rows.
                removed.indexes.push_back(static_cast<int>(r));
                removed.rows.push_back(rows_[r]);
            } else {
                Release(rows_[r]);
            }
            if (static_cast<int>(r) < row_) ++removedBeforeCurrent;
            continue;
        }
        // Only the references move, never the cell bytes. As out cannot pass r, no row is
        // overwritten before it is read.
        rows_[out++] = rows_[r];
    }
    if (step) step->ops.push_back(std::move(removed));

    rows_.resize(out);
    // With row 10 current and three rows removed before it, row 7 is current. If the current row
    // itself went, the same sum points to the next kept row, and the clamp covers the case that
    // none follows.
    newCurrent = row_ - removedBeforeCurrent;
    row_ = std::clamp(newCurrent, 0, std::max(0, RowCount() - 1));
    if (updateDepth_ == 0) MaybeCompact();
    NotifyReset();
}

// newOrder[i] is the present number of the row that goes to first + i: with first 1, the order {3,
// 1, 2} brings row 3 to the front. It must hold each of those row numbers exactly once, or rows
// would be doubled and lost. The current row keeps its number, not its content.
void StringGrid::ReorderRows(int first, const std::vector<int>& newOrder) {
    bool same = true;
    for (std::size_t i = 0; i < newOrder.size() && same; ++i) same = newOrder[i] == first + static_cast<int>(i);
    if (same) return;
    if (Step* step = ChangeStarts()) step->ops.emplace_back(Step::Kind::Reorder, first).indexes = newOrder;
    // Gathered apart first, because writing straight into rows_ would overwrite references still
    // to be read.
    std::vector<RowRef> moved(newOrder.size());
    for (std::size_t i = 0; i < newOrder.size(); ++i) moved[i] = rows_.at(static_cast<std::size_t>(newOrder[i]));
    std::copy(moved.begin(), moved.end(), rows_.begin() + first);
    NotifyReset();
}

// less is given row numbers, and no row moves until the sorting is done, so it can read the cells
// by those numbers. Rows that compare equal keep their order.
void StringGrid::SortRows(int first, const std::function<bool(int, int)>& less) {
    if (first >= RowCount()) return;
    std::vector<int> order(static_cast<std::size_t>(RowCount() - first));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), less);
    ReorderRows(first, order);
}

// ---------------------------------------------------------------- columns

void StringGrid::InsertColumn(int at) {
    at = std::clamp(at, 0, colCount_);
    RecordShape();
    Notify([&](GridObserver& o) { o.ColumnsAboutToBeInserted(at, at); });
    std::vector<std::string_view> cells;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        // Rows that end before the new column need no gap: for column 2, a row with 2 stored cells
        // stays as it is and one with 3 is rewritten.
        if (StoredCellCount(static_cast<int>(r)) <= at) continue;
        Decode(rows_[r], cells);
        cells.insert(cells.begin() + at, std::string_view{});
        ReplaceRow(static_cast<int>(r), cells);
    }
    ++colCount_;
    colWidths_.insert(colWidths_.begin() + at, defaultColWidth_);
    // The current cell moves along with its content, but the first column of a grid without
    // columns leaves it at 0.
    if (col_ >= at && colCount_ > 1) ++col_;
    Notify([](GridObserver& o) { o.ColumnsInserted(); });
}

void StringGrid::DeleteColumn(int at) { DeleteColumns(at, 1); }

void StringGrid::DeleteColumns(int first, int count) {
    if (count <= 0) return;
    CheckCol(first);
    count = std::min(count, colCount_ - first);
    RecordShape();
    Notify([&](GridObserver& o) { o.ColumnsAboutToBeRemoved(first, first + count - 1); });
    std::vector<std::string_view> cells;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (StoredCellCount(static_cast<int>(r)) <= first) continue;
        Decode(rows_[r], cells);
        // A row may end inside the removed range: taking 3 columns from column 2 out of a row with
        // 4 cells removes cells 2 and 3.
        const std::size_t end = std::min(cells.size(), static_cast<std::size_t>(first + count));
        cells.erase(cells.begin() + first, cells.begin() + static_cast<std::ptrdiff_t>(end));
        ReplaceRow(static_cast<int>(r), cells);
    }
    colCount_ -= count;
    colWidths_.erase(colWidths_.begin() + first, colWidths_.begin() + first + count);
    if (col_ >= colCount_) col_ = std::max(0, colCount_ - 1);
    if (fixedCols_ > colCount_) fixedCols_ = colCount_;
    Notify([](GridObserver& o) { o.ColumnsRemoved(); });
}

void StringGrid::Clear() {
    if (Recording()) {
        // The step keeps the rows, so the arena stays.
        ReplaceWhole({}, Shape{});
        col_ = 0;
        row_ = 0;
        NotifyReset();
        return;
    }
    ChangeStarts();
    // Replacing the arena frees all chunks at once, so the rows need no Release and the garbage
    // count restarts at 0.
    arena_ = std::make_unique<Arena>();
    rows_.clear();
    rows_.shrink_to_fit();
    garbage_ = 0;
    colCount_ = 0;
    colWidths_.clear();
    fixedCols_ = 0;
    fixedRows_ = 0;
    col_ = 0;
    row_ = 0;
    NotifyReset();
}

// Keeps the first rows and the columns as they are; a negative number removes all rows.
void StringGrid::ClearRowsFrom(int rows) {
    if (rows >= RowCount()) return;
    DeleteRows(std::max(0, rows), RowCount() - std::max(0, rows));
}

// ---------------------------------------------------------------- current cell and widths

void StringGrid::SetCurrent(int col, int row) {
    // In a grid without columns or rows the limit is 0, so the current cell is then 0 in that
    // direction instead of negative.
    col = std::clamp(col, 0, std::max(0, colCount_ - 1));
    row = std::clamp(row, 0, std::max(0, RowCount() - 1));
    if (col == col_ && row == row_) return;
    col_ = col;
    row_ = row;
    Notify([&](GridObserver& o) { o.CurrentChanged(col, row); });
}

int StringGrid::ColWidth(int col) const {
    if (col < 0 || col >= static_cast<int>(colWidths_.size())) return defaultColWidth_;
    return colWidths_[static_cast<std::size_t>(col)];
}

// A column outside the grid is ignored. Widths are changed without RecordShape, so setting one
// starts no recorded change.
void StringGrid::SetColWidth(int col, int width) {
    if (col < 0 || col >= colCount_) return;
    colWidths_[static_cast<std::size_t>(col)] = width;
    Notify([](GridObserver& o) { o.ColumnWidthsChanged(); });
}

void StringGrid::SetColWidthsLike(const StringGrid& other) {
    // Taken over first, because SetColWidths fills up missing columns with it.
    defaultColWidth_ = other.defaultColWidth_;
    SetColWidths(other.colWidths_);
}

void StringGrid::SetColWidths(std::vector<int> widths) {
    // Keeps one width per column: three widths for five columns get two defaults added, and
    // surplus widths are cut.
    widths.resize(static_cast<std::size_t>(colCount_), defaultColWidth_);
    colWidths_ = std::move(widths);
    Notify([](GridObserver& o) { o.ColumnWidthsChanged(); });
}

}  // namespace quiralto
