/*
 * Checks the free text helpers: CPF validation, cutting and trimming, accent and case folding,
 * number parsing and formatting, line ends and encodings. Each test feeds literals to the
 * functions and compares the results, with no state shared between tests. Accented literals are
 * expected to reach the compiler as UTF-8, while bytes that are invisible or not UTF-8 are written
 * as escapes.
 */
#include "common/text_utils.h"

#include <gtest/gtest.h>

namespace quiralto {
namespace {

// For 529982247 the weights 10 down to 2 give 295, and 2950 mod 11 is 2; with that digit added,
// the weights 11 down to 2 give 347, and 3470 mod 11 is 5, hence "25". Eleven equal digits such as
// 11111111111 satisfy the same sums and have to be refused separately.
TEST(IsValidCpf, PublishedCheckDigitRule) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"52998224725", true},     {"529.982.247-25", true}, {"11144477735", true},  {"00000000191", true},
        {"52998224724", false},    {"52998224715", false},   {"11111111111", false}, {"5299822472", false},
        {"529982247251", false},   {"", false},              {"abc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidCpf(c.text), c.valid) << c.text;
}

TEST(TextBetween, FirstOpeningAndTheFirstClosingAfterIt) {
    EXPECT_EQ(TextBetween("JOAO [1234567] x", '[', ']'), "1234567");
    // A closing mark before the first opening one is skipped, not paired.
    EXPECT_EQ(TextBetween("] a [b] [c]", '[', ']'), "b");
    EXPECT_EQ(TextBetween("no brackets", '[', ']'), "");
    EXPECT_EQ(TextBetween("open [only", '[', ']'), "");
    EXPECT_EQ(TextBetween("[]", '[', ']'), "");
    // The blanks around the text are kept; trimming is left to the caller.
    EXPECT_EQ(TextBetween("Conceito: 4 (2023)", ':', '('), " 4 ");
}

TEST(RemoveAccents, TheListedLettersOnly) {
    EXPECT_EQ(RemoveAccents("ÁÀÃÂÄ áàãâä ÉÈÊË éèêë ÍÌÏÎ íìïî ÓÒÕÔÖ óòõôö ÚÙÜÛ úùüû Çç Ññ Ý ýÿ"),
              "AAAAA aaaaa EEEE eeee IIII iiii OOOOO ooooo UUUU uuuu Cc Nn Y yy");
    // Capital Ÿ stays although small ÿ becomes y.
    EXPECT_EQ(RemoveAccents("Ÿ ß Ø plain 123"), "Ÿ ß Ø plain 123");
}

TEST(FoldAccentsAndCase, NamesFromEitherEncodingFoldAlike) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"São José da Conceição", "SAO JOSE DA CONCEICAO"},
        {"S\xE3o Jos\xE9 da Concei\xE7\xE3o", "SAO JOSE DA CONCEICAO"},  // Windows-1252 bytes
        {"Admissão", "ADMISSAO"},                                        // accents go before the case
        {"ângela ørsted", "ANGELA ØRSTED"},  // a letter without a plain form is only upper-cased
        {"plain 123 |", "PLAIN 123 |"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldAccentsAndCase(c.text), c.folded) << c.text;
}

TEST(Trims, PlainAndFull) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    // Besides plain blanks, FullTrim removes the no-break space, the left-to-right mark and the
    // byte order mark, which Trim leaves alone.
    EXPECT_EQ(FullTrim("\xC2\xA0 CURSO\xE2\x80\x8E\xEF\xBB\xBF "), "CURSO");
    EXPECT_EQ(Trim("\xC2\xA0x"), "\xC2\xA0x");
    EXPECT_EQ(FullTrim("ÁGUA\xC2\x85"), "ÁGUA");
}

TEST(ParseInt, WholeNumbersOnly) {
    EXPECT_EQ(ParseInt32("  42"), 42);
    EXPECT_EQ(ParseInt32("-7"), -7);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    // One past the largest 32-bit value fails instead of wrapping round.
    EXPECT_FALSE(ParseInt32("2147483648"));
    EXPECT_FALSE(ParseInt32("42 "));  // a trailing blank is not a number
    EXPECT_FALSE(ParseInt32(""));
    EXPECT_FALSE(ParseInt32("4.0"));
    EXPECT_EQ(IntOr("x"), 0);
    EXPECT_EQ(ParseInt64("12345678909"), 12345678909LL);
}

TEST(Formatting, ProgressAndPercent) {
    EXPECT_EQ(FormatPercent(12.5), "12.50%");
    EXPECT_EQ(FormatPercent(12.5, ','), "12,50%");
    EXPECT_EQ(ProgressText(1, 3), "Proc.: 33.33%");
    // Zero of zero counts as finished, so an empty job does not divide by zero.
    EXPECT_EQ(ProgressText(0, 0), "Proc.: 100.00%");
}

TEST(LineEnds, NormalizeAndSplit) {
    EXPECT_EQ(NormalizeLineEnds("a\nb\r\nc"), "a\r\nb\r\nc");
    // All three line ends split, and a line end at the very end opens no extra empty line.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(DialogText("x\ry\r\nz"), "x\ny\nz");
}

TEST(InsertAt, PositionsPastTheEndAppend) {
    // CPF and date formatting insert from the right so earlier positions stay put.
    std::string cpf = InsertAt(InsertAt(InsertAt("52998224725", "-", 10), ".", 7), ".", 4);
    EXPECT_EQ(cpf, "529.982.247-25");
    // Positions count from 1, and one past the end appends, so an empty CPF collects the bare
    // marks in the order of the calls.
    EXPECT_EQ(InsertAt(InsertAt(InsertAt("", "-", 10), ".", 7), ".", 4), "-..");
    EXPECT_EQ(InsertAt(InsertAt("01022000", "/", 5), "/", 3), "01/02/2000");
}

TEST(CaseHelpers, UpperCaseKnowsAccentedLetters) {
    EXPECT_EQ(UpperCase("joão conceição"), "JOÃO CONCEIÇÃO");
    EXPECT_EQ(AsciiUpperCase("ação"), "AçãO");
    // Only the search ignores case; the replacement goes in as given.
    EXPECT_EQ(ReplaceAllIgnoreCase("dados.TXT", ".txt", "_ToCorrect"), "dados_ToCorrect");
    EXPECT_LT(CompareIgnoreCase("abc", "ABD"), 0);
    EXPECT_LT(CompareIgnoreCase("ab", "ABC"), 0);
}

TEST(Encoding, Utf8CheckAndLatin1) {
    EXPECT_TRUE(IsValidUtf8("JOÃO"));
    EXPECT_FALSE(IsValidUtf8("JO\xC3O"));
    EXPECT_FALSE(IsValidUtf8("\xC3"));
    // Byte 0x80 gives the euro sign, so "Latin1" here means Windows-1252.
    EXPECT_EQ(Latin1ToUtf8("JO\xC3O \x80"), "JOÃO €");
}

TEST(Utf8Characters, CountedAndCutByCharacterNotByte) {
    // The text has 12 characters but 15 bytes, as í takes two and the dash three.
    EXPECT_EQ(Utf8Length("Física – EAD"), 12u);
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Tail("Química-M", 2), "-M");
    EXPECT_EQ(Utf8Tail("Biologia – Ç", 3), "– Ç");
    EXPECT_EQ(Utf8Tail("ab", 5), "ab");
    EXPECT_EQ(Utf8DropTail("Educação", 3), "Educa");
    EXPECT_EQ(Utf8DropTail("á", 2), "");
}

TEST(Encoding, EveryByteComesBackFromUtf8AndOtherLettersHaveNone) {
    std::string everyByte;
    // The range includes the five bytes Windows-1252 leaves undefined, such as 0x81; these must
    // survive the round trip too.
    for (int b = 1; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(everyByte)), everyByte);
    EXPECT_EQ(Utf8ToLatin1("CONCEIÇÃO – “SÁ”"), "CONCEI\xC7\xC3O \x96 \x93S\xC1\x94");
    EXPECT_EQ(Utf8ToLatin1("Ő"), std::nullopt);
    EXPECT_EQ(Utf8ToLatin1("JO\xC3O"), std::nullopt);  // not UTF-8
}

}  // namespace
}  // namespace quiralto
