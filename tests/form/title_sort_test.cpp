// A list sorted by a click on a column title, in the order a Portuguese
// reader looks names up.
#include "common/form/title_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quiralto {
namespace {

// The Windows-1252 bytes of a name written here in UTF-8.
std::string Cp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == 0xC3) out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        else out += static_cast<char>(b);
    }
    return out;
}

TEST(TitleSortTest, AccentedNamesSortWhereAPortugueseReaderLooksForThem) {
    const struct {
        const char* what;
        std::vector<std::string> names;  // in the expected order
    } cases[] = {
        {"an accented first letter among its plain letter",
         {"ABEL", "ÁGATA", "ALVES", "ÂNGELA", "ANTÔNIO", "BRUNO", "ÉRICA", "ESTER", "ÍRIS", "ÚRSULA", "ZÉLIA"}},
        {"a cedilla with its c", {"CAIO", "ÇAVA", "CÉSAR", "CONCEIÇÃO", "CONCEICAO DE"}},
        {"lower and upper case together", {"ana", "Ana", "ANA", "bia"}},
        {"the plain letter first when all else ties", {"JOAO", "JOÃO", "JOÃOZINHO"}},
        {"course names", {"Administração", "Agronomia", "Ciências Biológicas", "Ciências Contábeis", "Direito"}},
    };
    for (const auto& c : cases) {
        for (const bool singleByte : {false, true}) {
            std::vector<std::string> names;
            for (const std::string& n : c.names) names.push_back(singleByte ? Cp1252(n) : n);
            StringGrid grid(2, 1, 0, 1);
            // Reversed, so that the sort has to move every row.
            for (auto it = names.rbegin(); it != names.rend(); ++it) grid.AppendRow({"x", *it});
            TitleSort sort;
            sort.Click(grid, 1, CompareText);
            std::vector<std::string> sorted;
            for (int r = 1; r < grid.RowCount(); ++r) sorted.emplace_back(grid.Cell(1, r));
            EXPECT_EQ(sorted, names) << c.what << (singleByte ? " (Windows-1252)" : " (UTF-8)");
        }
    }
}

}  // namespace
}  // namespace quiralto
