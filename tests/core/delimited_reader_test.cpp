#include "common/delimited_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using Records = std::vector<CsvRecord>;

struct ReadingCase {
    const char* name;
    std::string text;
    char delimiter;
    Records expected;
    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingRules : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingRules, SplitsRecordsAndFields) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseCsvText(c.text, c.delimiter), c.expected);
    // The same text read from a file gives the same records.
    testing::TempFolder dir;
    EXPECT_EQ(ReadCsvRecords(dir.Write("f.txt", c.text), c.delimiter), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    ::testing::Values(
        ReadingCase{"TrailingDelimiterGivesEmptyLastField", "41|a|b|\r\n", '|', {{"41", "a", "b", ""}}},
        ReadingCase{"OnlyDelimiters", "||\n", '|', {{"", "", ""}}},
        ReadingCase{"EmptyLinesAreSkipped", "1|a\r\n\r\n\n2|b", '|', {{"1", "a"}, {"2", "b"}}},
        ReadingCase{"BlankLineIsARecordOfBlanks", "1\n   \n2\n", '|', {{"1"}, {"   "}, {"2"}}},
        ReadingCase{"EveryLineEnd", "a\r\nb\nc\rd", '|', {{"a"}, {"b"}, {"c"}, {"d"}}},
        ReadingCase{"QuotedFieldKeepsDelimiter", "x|  \"A|B\"|y\n", '|', {{"x", "A|B", "y"}}},
        ReadingCase{"QuoteInsideUnquotedFieldIsText", "ab\"cd|e\n", '|', {{"ab\"cd", "e"}}},
        ReadingCase{"UnquotedFieldKeepsBlanks", "  a  |b\n", '|', {{"  a  ", "b"}}},
        ReadingCase{"DoubledQuoteIsOneQuote", "\"say \"\"hi\"\"\",2\n", ',', {{"say \"hi\"", "2"}}},
        ReadingCase{"QuoteNotBeforeDelimiterIsText", "\"a\"b\",c\n", ',', {{"a\"b", "c"}}},
        ReadingCase{"BlanksAroundQuotesAreDropped", " \"a\"  ,b\n", ',', {{"a", "b"}}},
        ReadingCase{"LineBreakInsideQuotes", "\"l1\r\nl2\",x\ny\n", ',', {{"l1\r\nl2", "x"}, {"y"}}},
        ReadingCase{"UnclosedQuoteTakesTheRest", "a,\"open\nrest", ',', {{"a", "open\nrest"}}},
        ReadingCase{"EmptyQuotedField", "\"\",x\n", ',', {{"", "x"}}},
        ReadingCase{"LastLineWithoutLineEnd", "1,2\n3,4", ',', {{"1", "2"}, {"3", "4"}}},
        ReadingCase{"EmptyText", "", ',', {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::string expectedFirstField;
    friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }
};

std::string Utf16(std::u16string_view s, bool bigEndian, bool mark) {
    std::string out;
    if (mark) out += bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    for (char16_t c : s) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

class Encodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encodings, AreSettledBeforeSplitting) {
    testing::TempFolder dir;
    const auto records = ReadCsvRecords(dir.Write("f.txt", GetParam().bytes), '|');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][0], GetParam().expectedFirstField);
    EXPECT_EQ(records[1], (CsvRecord{"42", "x"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    ::testing::Values(EncodingCase{"Utf8BomSkipped", "\xEF\xBB\xBFJOÃO|1\r\n42|x", "JOÃO"},
                      EncodingCase{"Utf16LeWithMark", Utf16(u"JOÃO|1\r\n42|x", false, true), "JOÃO"},
                      EncodingCase{"Utf16BeWithMark", Utf16(u"JOÃO|1\r\n42|x", true, true), "JOÃO"},
                      EncodingCase{"Utf16LeWithoutMark", Utf16(u"41|1\r\n42|x", false, false), "41"},
                      EncodingCase{"Utf16BeWithoutMark", Utf16(u"41|1\r\n42|x", true, false), "41"},
                      EncodingCase{"SingleByteKeptByteForByte", "JO\xC3O|1\r\n42|x", "JO\xC3O"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelimitedReader, RecordsSpanningReadBlocksAreWhole) {
    // Larger than one read block, with a quoted field and a CR LF pair cut by the block edges.
    std::string text;
    int lines = 0;
    while (text.size() < (std::size_t{9} << 20)) {
        text += "41|" + std::to_string(lines) + "|\"multi\r\nline|" + std::to_string(lines) + "\"|end\r\n";
        ++lines;
    }
    testing::TempFolder dir;
    DelimitedReader reader(dir.Write("big.txt", text), '|');
    std::vector<std::string_view> fields;
    int count = 0;
    while (reader.Next(fields)) {
        ASSERT_EQ(fields.size(), 4u) << "record " << count;
        ASSERT_EQ(fields[1], std::to_string(count));
        ASSERT_EQ(fields[2], "multi\r\nline|" + std::to_string(count));
        ASSERT_EQ(fields[3], "end");
        ++count;
    }
    EXPECT_EQ(count, lines);
}

TEST(DelimitedReader, PlainLinesAcrossReadBlocksWithEveryLineEnd) {
    // Lines without quotes take the quick path; CR LF pairs and lone CRs fall on block edges.
    const char* ends[] = {"\r\n", "\n", "\r"};
    std::string text;
    int lines = 0;
    while (text.size() < (std::size_t{9} << 20)) {
        text += "42|" + std::to_string(lines) + "||x" + ends[lines % 3];
        if (lines % 1000 == 0) text += ends[(lines / 1000) % 3];  // an empty line now and then
        ++lines;
    }
    testing::TempFolder dir;
    DelimitedReader reader(dir.Write("big.txt", text), '|');
    std::vector<std::string_view> fields;
    int count = 0;
    while (reader.Next(fields)) {
        ASSERT_EQ(fields.size(), 4u) << "record " << count;
        ASSERT_EQ(fields[1], std::to_string(count));
        ASSERT_EQ(fields[3], "x");
        ++count;
    }
    EXPECT_EQ(count, lines);
}

TEST(DelimitedReader, MissingFileIsReportedInPortuguese) {
    try {
        ReadCsvRecords("/nonexistent/dir/arquivo.txt", '|');
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Não foi possível abrir o arquivo /nonexistent/dir/arquivo.txt"),
                  std::string::npos);
    }
}

// A file that opens but fails to read (for root too): the error is reported
// and the file is closed, also when the reader never got constructed.
TEST(DelimitedReader, AReadErrorIsReportedAndClosesTheFile) {
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
    };
    const auto before = openFiles();
    try {
        ReadCsvRecords("/proc/self/mem", '|');
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("Erro ao ler o arquivo /proc/self/mem"), std::string::npos);
    }
    EXPECT_EQ(openFiles(), before);
}

}  // namespace
}  // namespace quiralto
