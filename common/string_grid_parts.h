// The inside of StringGrid shared by its two source files: the arena that
// holds the row blobs, and the steps of the undo history.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

// Append-only storage for row blobs. Chunks never move, so a blob's address
// stays valid until the whole arena is dropped.
class StringGrid::Arena {
public:
    // Where the next blob goes: blobs allocated after a mark are told apart
    // from those before it.
    struct Mark {
        std::size_t chunks = 0;  // chunks then
        std::size_t used = 0;    // bytes then used of the last one
    };

    std::uint8_t* Allocate(std::size_t size);
    std::size_t TotalBytes() const { return total_; }
    Mark Now() const { return {chunks_.size(), used_}; }
    // Asked for every row a step changes: the chunk is found by its address.
    bool AllocatedSince(const Mark& mark, const std::uint8_t* blob) const;

private:
    struct Chunk {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t capacity = 0;
    };
    struct Place {
        std::uintptr_t base;
        std::size_t index;  // in chunks_
        bool operator<(const Place& other) const { return base < other.base; }
    };
    std::vector<Chunk> chunks_;
    std::vector<Place> byAddress_;  // the chunks in the order of their addresses
    std::size_t chunkCapacity_ = 0;
    std::size_t used_ = 0;
    std::size_t total_ = 0;
};

// The sizes and fixed parts of a grid: what a column change or a whole new
// table changes besides the rows.
struct StringGrid::Shape {
    int colCount = 0;
    int fixedCols = 0;
    int fixedRows = 0;
    bool rowNumbering = false;
    std::vector<int> colWidths;
    int defaultColWidth = kDefaultColWidth;
};

// One undo step: the changes of one operation, each kept so that applying it
// again swaps the table and the step's copy (a step undone holds what redoes it).
struct StringGrid::Step {
    enum class Kind : std::uint8_t {
        Replace,  // rows given new blobs: entries [at, at + count) of `replaced`
        Splice,   // `count` rows from `at` taken out, `rows` put in their place
        Scatter,  // rows at the ascending `indexes` of the fuller table: out of it or back in
        Reorder,  // rows from `at` in the order `indexes` (old index of each new position), or back
        Shape,    // sizes and fixed parts
        Whole,    // every row and the shape: a table assigned, swapped or cleared
    };
    struct Op {
        explicit Op(Kind k, int first = 0, int rowCount = 0) : kind(k), at(first), count(rowCount) {}
        Kind kind;
        int at;
        int count;
        bool applied = true;  // Scatter: the rows are out of the table; Reorder: the new order stands
        std::vector<RowRef> rows;
        std::vector<int> indexes;
        std::unique_ptr<StringGrid::Shape> shape;
    };
    struct Replaced {
        int row = 0;
        RowRef ref;
    };

    std::vector<Op> ops;
    std::vector<Replaced> replaced;
    int colBefore = 0, rowBefore = 0;
    int colAfter = 0, rowAfter = 0;
    // Blobs allocated after it are the step's own: changed again, they are
    // written over instead of kept a second time.
    Arena::Mark mark;
    std::size_t bytes = 0;

    // Every blob the step holds.
    void ForEachRef(const std::function<void(RowRef&)>& f);
    void CountBytes();
};

struct StringGrid::History {
    std::deque<Step> undo;
    std::vector<Step> redo;
    std::unique_ptr<Step> recording;
    int depth = 0;  // BeginStep calls inside the step being recorded

    static void Apply(StringGrid& grid, Step& step, Step::Op& op, bool forwards);
    // The step's blobs become garbage.
    static void Release(StringGrid& grid, Step& step);
};

}  // namespace quiralto
