#include "common/form/substring_keys.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace quiralto {

SubstringKeys::SubstringKeys(const std::vector<std::string>& keys) : keyCount_(keys.size()) {
    // The trie, its edges first kept by (parent, byte).
    struct Edge {
        int parent;
        unsigned char byte;
        int child;
    };
    std::vector<Edge> edges;
    std::unordered_map<std::uint64_t, int> children;
    int nodes = 1;
    firstKey_.assign(1, -1);
    nextKey_.assign(keys.size(), -1);
    std::vector<int> lastKey(1, -1);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].empty()) continue;
        int node = 0;
        for (const char ch : keys[k]) {
            const auto c = static_cast<unsigned char>(ch);
            const std::uint64_t id = static_cast<std::uint64_t>(node) << 8 | c;
            auto [it, added] = children.try_emplace(id, nodes);
            if (added) {
                edges.push_back({node, c, nodes});
                firstKey_.push_back(-1);
                lastKey.push_back(-1);
                ++nodes;
            }
            node = it->second;
        }
        const auto n = static_cast<std::size_t>(node);
        // Equal keys chain in list order.
        if (firstKey_[n] < 0) firstKey_[n] = static_cast<int>(k);
        else nextKey_[static_cast<std::size_t>(lastKey[n])] = static_cast<int>(k);
        lastKey[n] = static_cast<int>(k);
    }
    children.clear();

    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return std::tie(a.parent, a.byte) < std::tie(b.parent, b.byte); });
    edgeStart_.assign(static_cast<std::size_t>(nodes) + 1, 0);
    edgeBytes_.reserve(edges.size());
    edgeTargets_.reserve(edges.size());
    for (const Edge& e : edges) {
        ++edgeStart_[static_cast<std::size_t>(e.parent) + 1];
        edgeBytes_.push_back(e.byte);
        edgeTargets_.push_back(e.child);
    }
    for (std::size_t n = 1; n < edgeStart_.size(); ++n) edgeStart_[n] += edgeStart_[n - 1];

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
            if (parent != 0) {
                int suffix = fail_[p];
                int next = Child(suffix, edgeBytes_[static_cast<std::size_t>(e)]);
                while (next < 0 && suffix != 0) {
                    suffix = fail_[static_cast<std::size_t>(suffix)];
                    next = Child(suffix, edgeBytes_[static_cast<std::size_t>(e)]);
                }
                fail_[c] = std::max(next, 0);
            }
            const auto f = static_cast<std::size_t>(fail_[c]);
            dict_[c] = firstKey_[f] >= 0 ? fail_[c] : dict_[f];
            queue.push_back(child);
        }
    }
}

int SubstringKeys::Child(int node, unsigned char c) const {
    const auto n = static_cast<std::size_t>(node);
    const auto first = edgeBytes_.begin() + edgeStart_[n];
    const auto last = edgeBytes_.begin() + edgeStart_[n + 1];
    const auto it = std::lower_bound(first, last, c);
    if (it == last || *it != c) return -1;
    return edgeTargets_[static_cast<std::size_t>(it - edgeBytes_.begin())];
}

int SubstringKeys::Step(int state, unsigned char c) const {
    while (true) {
        const int next = Child(state, c);
        if (next >= 0) return next;
        if (state == 0) return 0;
        state = fail_[static_cast<std::size_t>(state)];
    }
}

std::vector<std::vector<int>> RowsContainingEach(const StringGrid& grid, int col, int firstRow,
                                                 const std::vector<std::string>& keys) {
    const SubstringKeys finder(keys);
    std::vector<std::vector<int>> rows(keys.size());
    for (int r = std::max(firstRow, 0); r < grid.RowCount(); ++r) {
        finder.ForEachIn(grid.Cell(col, r), [&](int k) {
            std::vector<int>& hits = rows[static_cast<std::size_t>(k)];
            if (hits.empty() || hits.back() != r) hits.push_back(r);
        });
    }
    return rows;
}

namespace {

std::vector<int> OneRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                     const std::vector<std::string>& keys, bool last) {
    const SubstringKeys finder(keys);
    std::vector<int> rows(keys.size(), -1);
    for (int r = std::max(firstRow, 0); r < grid.RowCount(); ++r) {
        finder.ForEachIn(grid.Cell(col, r), [&](int k) {
            int& row = rows[static_cast<std::size_t>(k)];
            if (last || row < 0) row = r;
        });
    }
    return rows;
}

}  // namespace

std::vector<int> FirstRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                        const std::vector<std::string>& keys) {
    return OneRowContainingEach(grid, col, firstRow, keys, false);
}

std::vector<int> LastRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                       const std::vector<std::string>& keys) {
    return OneRowContainingEach(grid, col, firstRow, keys, true);
}

}  // namespace quiralto
