// Many keys looked for inside many texts in one pass: which of the keys
// occur in a text, anywhere in it. A tool that looks up every line of a
// pasted list with "the first row whose cell contains the key" builds one
// of these per run and walks the rows once, instead of walking them once
// per key; the answers are those of the row-by-row walks.
//
// (An Aho-Corasick automaton: the keys' trie with, per state, the longest
// proper suffix that is also a state.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

class SubstringKeys {
public:
    // An empty key is part of no text and is never reported.
    explicit SubstringKeys(const std::vector<std::string>& keys);

    std::size_t KeyCount() const { return keyCount_; }

    // Calls found(k) for each key k (its index in the list given) at every
    // place it occurs in the text; equal keys are each reported.
    template <typename F> void ForEachIn(std::string_view text, F&& found) const {
        int state = 0;
        for (const char ch : text) {
            state = Step(state, static_cast<unsigned char>(ch));
            for (int node = firstKey_[static_cast<std::size_t>(state)] >= 0 ? state : dict_[static_cast<std::size_t>(state)];
                 node > 0; node = dict_[static_cast<std::size_t>(node)])
                for (int k = firstKey_[static_cast<std::size_t>(node)]; k >= 0; k = nextKey_[static_cast<std::size_t>(k)])
                    found(k);
        }
    }

private:
    int Child(int node, unsigned char c) const;
    int Step(int state, unsigned char c) const;

    std::size_t keyCount_ = 0;
    // Children of node n: edgeBytes_/edgeTargets_ [edgeStart_[n], edgeStart_[n + 1]), by byte.
    std::vector<int> edgeStart_;
    std::vector<unsigned char> edgeBytes_;
    std::vector<int> edgeTargets_;
    std::vector<int> fail_;      // per node: the longest proper suffix that is a node
    std::vector<int> dict_;      // per node: the nearest node along the suffixes where a key ends; 0 for none
    std::vector<int> firstKey_;  // per node: a key ending there, or -1
    std::vector<int> nextKey_;   // per key: the next key equal to it, or -1
};

// How the cells are read: as written, or without accents and case
// (FoldAccentsAndCase; the keys are then given folded too).
enum class CellForm { AsWritten, Folded };

// For each key, the rows from `firstRow` on, in row order, whose cell in
// `col` contains it (a row once per key, however often the key occurs in it).
std::vector<std::vector<int>> RowsContainingEach(const StringGrid& grid, int col, int firstRow,
                                                 const std::vector<std::string>& keys,
                                                 CellForm form = CellForm::AsWritten);
// For each key, the first (or the last) such row; -1 when none.
std::vector<int> FirstRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                        const std::vector<std::string>& keys, CellForm form = CellForm::AsWritten);
std::vector<int> LastRowContainingEach(const StringGrid& grid, int col, int firstRow,
                                       const std::vector<std::string>& keys, CellForm form = CellForm::AsWritten);

}  // namespace quiralto
