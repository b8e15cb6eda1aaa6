/*
 * Builds an automaton from a list of keys and runs the cells of a grid column through it, so each
 * row is read once whatever the number of keys. The constructor makes the trie, packs its children
 * into flat arrays, then links each node to its suffixes; this order matters, as the links are
 * found through Child(), which reads the packed arrays. ScanRows feeds the cells in and hands each
 * hit to a callback, and the public functions differ only in which hits they keep.
 */
#include "common/form/substring_keys.h"

#include <algorithm>
#include <cstdint>

#include "common/text_utils.h"

namespace quiralto {

SubstringKeys::SubstringKeys(const std::vector<std::string>& keys) : keyCount_(keys.size()) {
    // The trie from the keys in text order: each key shares its prefix with
    // the one before it, so no look-up is needed to find where it branches off.
    std::vector<int> order;
    order.reserve(keys.size());
    // An empty key would end at the root, node 0, which dict_ uses for "none". Left out here, it
    // keeps its -1 or its empty list in the results.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!keys[k].empty()) order.push_back(static_cast<int>(k));
    // Stable, so that equal keys stay in list order for the chain built below.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    std::vector<int> parentOf{-1};
    std::vector<unsigned char> byteOf{0};
    std::vector<int> path{0};  // the nodes of the previous key's prefixes: path[i] ends after i bytes
    firstKey_.assign(1, -1);
    nextKey_.assign(keys.size(), -1);
    std::vector<int> lastKey(1, -1);
    const std::string* previous = nullptr;
    for (const int k : order) {
        const std::string& key = keys[static_cast<std::size_t>(k)];
        std::size_t shared = 0;
        if (previous)
            while (shared < key.size() && shared < previous->size() && key[shared] == (*previous)[shared]) ++shared;
        // Keeps the root and the shared prefix only. After "card", the key "cat" shares 2 bytes,
        // so the path is cut to the nodes of "", "c" and "ca", and just "t" is added. A key equal
        // to the previous one adds no node and ends where that one did.
        path.resize(shared + 1);
        for (std::size_t i = shared; i < key.size(); ++i) {
            parentOf.push_back(path.back());
            byteOf.push_back(static_cast<unsigned char>(key[i]));
            firstKey_.push_back(-1);
            lastKey.push_back(-1);
            path.push_back(static_cast<int>(parentOf.size()) - 1);
        }
        const auto n = static_cast<std::size_t>(path.back());
        // Equal keys chain in list order.
        if (firstKey_[n] < 0) firstKey_[n] = k;
        else nextKey_[static_cast<std::size_t>(lastKey[n])] = k;
        lastKey[n] = k;
        previous = &key;
    }
    const int nodes = static_cast<int>(parentOf.size());

    // Children by parent; nodes were made in text order, so each parent's children come by byte.
    edgeStart_.assign(static_cast<std::size_t>(nodes) + 1, 0);
    // Counts are put one slot after the parent, so the running sum on the next line turns them
    // into start positions, with the total number of edges in the last slot.
    for (int n = 1; n < nodes; ++n) ++edgeStart_[static_cast<std::size_t>(parentOf[static_cast<std::size_t>(n)]) + 1];
    for (std::size_t n = 1; n < edgeStart_.size(); ++n) edgeStart_[n] += edgeStart_[n - 1];
    edgeBytes_.assign(static_cast<std::size_t>(std::max(nodes - 1, 0)), 0);
    edgeTargets_.assign(edgeBytes_.size(), 0);
    // The next free slot of each parent; edgeStart_ itself must stay unchanged for the look-ups.
    std::vector<int> fill(edgeStart_.begin(), edgeStart_.end() - 1);
    for (int n = 1; n < nodes; ++n) {
        const auto at = static_cast<std::size_t>(fill[static_cast<std::size_t>(parentOf[static_cast<std::size_t>(n)])]++);
        edgeBytes_[at] = byteOf[static_cast<std::size_t>(n)];
        edgeTargets_[at] = n;
    }

    // Suffix links breadth first: a node's parent is done before the node.
    fail_.assign(static_cast<std::size_t>(nodes), 0);
    dict_.assign(static_cast<std::size_t>(nodes), 0);
    std::vector<int> queue{0};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int parent = queue[head];
        const auto p = static_cast<std::size_t>(parent);
        for (int e = edgeStart_[p]; e < edgeStart_[p + 1]; ++e) {
            const int child = edgeTargets_[static_cast<std::size_t>(e)];
            const auto c = static_cast<std::size_t>(child);
            // A child of the root stands for one byte, whose only proper suffix is empty, so its
            // link stays at the root. Searching from the root would find the child itself and link
            // it to itself.
            if (parent != 0) {
                int suffix = fail_[p];
                int next = Child(suffix, edgeBytes_[static_cast<std::size_t>(e)]);
                // Tries ever shorter suffixes of the parent until one can be extended by the same
                // byte. Their links are already set, since they belong to shorter nodes.
                while (next < 0 && suffix != 0) {
                    suffix = fail_[static_cast<std::size_t>(suffix)];
                    next = Child(suffix, edgeBytes_[static_cast<std::size_t>(e)]);
                }
                fail_[c] = std::max(next, 0);
            }
            const auto f = static_cast<std::size_t>(fail_[c]);
            // Skips suffixes where no key ends. With the keys "he" and "she", the node of "she"
            // links to that of "he", so reading "she" reports both keys.
            dict_[c] = firstKey_[f] >= 0 ? fail_[c] : dict_[f];
            queue.push_back(child);
        }
    }
}

// The binary search relies on each node's bytes being in ascending unsigned order, as the sorted
// keys left them. Returns -1 when there is no such child.
int SubstringKeys::Child(int node, unsigned char c) const {
    const auto n = static_cast<std::size_t>(node);
    const auto first = edgeBytes_.begin() + edgeStart_[n];
    const auto last = edgeBytes_.begin() + edgeStart_[n + 1];
    const auto it = std::lower_bound(first, last, c);
    if (it == last || *it != c) return -1;
    return edgeTargets_[static_cast<std::size_t>(it - edgeBytes_.begin())];
}

// Each fallback shortens the matched suffix and each byte lengthens it by one at most, so the
// fallbacks over a whole text never outnumber its bytes. At the root an unknown byte is dropped.
int SubstringKeys::Step(int state, unsigned char c) const {
    while (true) {
        const int next = Child(state, c);
        if (next >= 0) return next;
        if (state == 0) return 0;
        state = fail_[static_cast<std::size_t>(state)];
    }
}

namespace {

// Calls found(row, k) for each key k in each row's cell.
template <typename F> void ScanRows(const StringGrid& grid, int col, int firstRow, const std::vector<std::string>& keys,
                                    CellForm form, F&& found) {
    const SubstringKeys finder(keys);
    // A negative first row is taken as 0; one past the end gives no hits.
    for (int r = std::max(firstRow, 0); r < grid.RowCount(); ++r) {
        const std::string_view cell = grid.Cell(col, r);
        // Kept in a local because the finder reads it through a view. Only the cell is folded
        // here, not the keys.
        const std::string folded = form == CellForm::Folded ? FoldAccentsAndCase(cell) : std::string();
        finder.ForEachIn(form == CellForm::Folded ? std::string_view(folded) : cell, [&](int k) { found(r, k); });
    }
}

std::vector<int> OneRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                      const std::vector<std::string>& keys, CellForm form, bool last) {
    std::vector<int> rows(keys.size(), -1);
    ScanRows(grid, col, firstRow, keys, form, [&](int r, int k) {
        int& row = rows[static_cast<std::size_t>(k)];
        // Rows arrive in ascending order, so overwriting leaves the last hit and writing once
        // keeps the first.
        if (last || row < 0) row = r;
    });
    return rows;
}

}  // namespace

std::vector<std::vector<int>> RowsContainingEach(const StringGrid& grid, int col, int firstRow,
                                                 const std::vector<std::string>& keys, CellForm form) {
    std::vector<std::vector<int>> rows(keys.size());
    ScanRows(grid, col, firstRow, keys, form, [&](int r, int k) {
        std::vector<int>& hits = rows[static_cast<std::size_t>(k)];
        // Hits in the same row arrive together, so a look at the last entry is enough to drop
        // repeats.
        if (hits.empty() || hits.back() != r) hits.push_back(r);
    });
    return rows;
}

std::vector<int> FirstRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                        const std::vector<std::string>& keys, CellForm form) {
    return OneRowContainingEach(grid, col, firstRow, keys, form, false);
}

std::vector<int> LastRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                       const std::vector<std::string>& keys, CellForm form) {
    return OneRowContainingEach(grid, col, firstRow, keys, form, true);
}

}  // namespace quiralto
