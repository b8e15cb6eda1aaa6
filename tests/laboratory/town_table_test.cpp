// The installation's town table: IBGE codes and the names shown for them.
#include "laboratory/town_table.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace quiralto::laboratory::testing {
namespace {

using quiralto::testing::TempFolder;

TEST(TownTableTest, SevenDigitCodesWithANameAreReadAndTheRestCounted) {
    TempFolder folder;
    const std::string path = folder.Write("Municipios.csv",
                                          "Código IBGE,Município\r\n"
                                          "3106200,Belo Horizonte\r\n"
                                          " 3550308 , São Paulo \r\n"
                                          "\r\n"
                                          "4106902,\"Curitiba, PR\"\r\n"
                                          "310620,Seis dígitos\r\n"
                                          "31062OO,Letras\r\n"
                                          "3509502,\r\n"
                                          "3509502\r\n"
                                          "3106200,Belo Horizonte - MG\r\n");
    // The four are the six-digit code, the one with letters O for zeros, and both 3509502 lines,
    // one with an empty name and one with no second field. The title line and the blank line are
    // not counted.
    const TownTable table = ReadTownTable(path);
    EXPECT_EQ(table.ignoredLines, 4);
    const struct {
        const char* code;
        const char* shown;
    } cases[] = {
        {"3106200", "Belo Horizonte - MG"},  // a code listed twice shows the later name
        {"3550308", "São Paulo"},
        {"4106902", "Curitiba, PR"},
        {"3509502", "3509502"},
        {" 3550308", " 3550308"},  // the record's code is compared as written
        {"", ""},
    };
    // A code without an entry comes back as it was given, which is why 3509502, refused on both
    // its lines, shows itself.
    for (const auto& c : cases) EXPECT_EQ(TownName(table, c.code), c.shown) << c.code;

    // A missing file gives an empty table and no exception.
    EXPECT_TRUE(ReadTownTable(folder.File("nenhum.csv")).names.empty());
}

TEST(TownTableTest, TheShippedExampleIsWhole) {
    const TownTable table = ReadTownTable(std::string(QUIRALTO_DATA_SOURCE_DIR) + "/Municipios.csv");
    EXPECT_EQ(table.ignoredLines, 0);
    EXPECT_EQ(TownName(table, "3106200"), "Belo Horizonte");
    // A lower bound, so towns can be added to the file without changing the test.
    EXPECT_GE(table.names.size(), 30u);
}

}  // namespace
}  // namespace quiralto::laboratory::testing
