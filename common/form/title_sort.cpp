#include "common/form/title_sort.h"

#include <algorithm>
#include <numeric>

#include "common/text_utils.h"

namespace quiralto {

void TitleSort::Click(StringGrid& grid, int col, Compare compare, StringGrid* alongside) {
    if (col < 0 || col >= grid.ColCount()) return;
    descending_ = col == col_ && !descending_;
    col_ = col;
    const int first = grid.FixedRows();
    if (first >= grid.RowCount()) return;
    std::vector<int> order(static_cast<std::size_t>(grid.RowCount() - first));
    std::iota(order.begin(), order.end(), first);
    const bool descending = descending_;
    std::stable_sort(order.begin(), order.end(), [&grid, col, compare, descending](int a, int b) {
        const int o = compare(grid.Cell(col, a), grid.Cell(col, b));
        return descending ? o > 0 : o < 0;
    });
    grid.ReorderRows(first, order);
    if (!alongside) return;
    if (alongside->RowCount() < grid.RowCount()) alongside->SetRowCount(grid.RowCount());
    alongside->ReorderRows(first, order);
}

namespace {

// One character as the reading order weighs it.
struct Weight {
    char32_t letter;  // the plain letter in lower case (any other character as it is)
    int accent;       // 0 for none
    int upper;        // 1 for an upper-case letter
};

// The plain letter and the accent of the Latin-1 letters U+00C0..U+00FF
// ("" where the character is no accented letter), in lower case.
constexpr const char* kLatinLetters =
    "aaaaaaaceeeeiiiidnooooo/ouuuuyts"   // U+00C0..U+00DF
    "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // U+00E0..U+00FF
constexpr int kLatinAccents[32] = {2, 1, 3, 4, 5, 6, 0, 7, 2, 1, 3, 5, 2, 1, 3, 5,
                                   0, 4, 2, 1, 3, 4, 5, 0, 8, 2, 1, 3, 5, 1, 0, 5};

Weight WeightOf(char32_t c) {
    if (c >= 'A' && c <= 'Z') return {c + 32, 0, 1};
    if (c < 0xC0 || c > 0xFF || c == 0xD7 || c == 0xF7) return {c, 0, 0};
    const int i = static_cast<int>(c - 0xC0);
    // Æ, Ð, Þ and ß keep their own place after their letter; the others are their letter with an accent.
    const bool upper = c < 0xE0 && c != 0xDF;
    return {static_cast<char32_t>(kLatinLetters[i]), kLatinAccents[i % 32] + (c == 0xC6 || c == 0xE6 ? 9 : 0),
            upper ? 1 : 0};
}

// The characters of a cell: UTF-8 when it is well formed, else one byte each (Windows-1252).
std::u32string Characters(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    if (!IsValidUtf8(s)) {
        for (char c : s) out.push_back(static_cast<unsigned char>(c));
        return out;
    }
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
    const std::u32string x = Characters(a);
    const std::u32string y = Characters(b);
    const std::size_t n = std::min(x.size(), y.size());
    // Letters first, then accents, then case: each level decides only where the one before ties.
    for (int level = 0; level < 3; ++level) {
        for (std::size_t i = 0; i < n; ++i) {
            const Weight wx = WeightOf(x[i]);
            const Weight wy = WeightOf(y[i]);
            const long long vx = level == 0 ? wx.letter : level == 1 ? wx.accent : wx.upper;
            const long long vy = level == 0 ? wy.letter : level == 1 ? wy.accent : wy.upper;
            if (vx != vy) return vx < vy ? -1 : 1;
        }
        if (level == 0 && x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

int CompareNumbersThenText(std::string_view a, std::string_view b) {
    const auto na = ParseInt32(a);
    const auto nb = ParseInt32(b);
    const std::int64_t va = na.value_or(0);
    const std::int64_t vb = nb.value_or(0);
    if (va != vb) return va < vb ? -1 : 1;
    if (na.has_value() != nb.has_value()) return na ? -1 : 1;
    return na ? 0 : CompareText(a, b);
}

}  // namespace quiralto
