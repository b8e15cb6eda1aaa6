// CPFs as exports and officers write them.
#include "common/cpf.h"

#include <gtest/gtest.h>

namespace quiralto {
namespace {

TEST(NormalizeCpf, GivesElevenDigitsFromWhatExportsWrite) {
    const struct {
        const char* text;
        const char* cpf;
    } cases[] = {
        {"123.456.789-01", "12345678901"},
        {"123.456.789-1", "12345678901"},  // a one-digit check part lost its zero
        {"1234567", "00001234567"},
        {"123456", "00000123456"},
        {"12345", "12345"},  // too short to be a CPF: kept
        {"0", "00000000000"},
        {"000", "00000000000"},
        {"", ""},
        {"abc.def", "00000abcdef"},  // not a CPF: what the rules make of it
        {"12345678901", "12345678901"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeCpf(c.text), c.cpf) << c.text;
}

// A list line is normalised only when it is a CPF written with its dots or
// dash: plain keys, names and anything else keep the rules their list has.
TEST(CpfListKey, TakesTheDigitsOfACpfWrittenWithDotsAndADashOnly) {
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"529.982.247-25", "52998224725"},
        {" 529.982.247-25\t", "52998224725"},
        {"\xC2\xA0"
         "529.982.247-25",
         "52998224725"},                  // a no-break space pasted from a web page
        {"12.345.678-1", "01234567801"},  // lost its leading zero and the check digit's
        {"52998224725", "52998224725"},
        {" 1234567 ", " 1234567 "},  // a plain number is its list's business
        {"ANA-MARIA", "ANA-MARIA"},
        {"529.982.247-25 ANA", "529.982.247-25 ANA"},  // a line: its key is taken first
        {"-", "-"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CpfListKey(c.text), c.key) << c.text;
}

}  // namespace
}  // namespace quiralto
