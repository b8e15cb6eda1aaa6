#include "common/delimited_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "tests/support/temp_folder.h"

namespace quiralto {
namespace {

using Records = std::vector<CsvRecord>;
using namespace std::string_literals;

struct ReadingCase {
    const char* name;
    std::string text;
    char delimiter;
    Records expected;
    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingRules : public ::testing::TestWithParam<ReadingCase> {};

// Every record of bytes read as a file would be, `block` bytes at a time.
Records ReadInBlocks(const std::string& bytes, char delimiter, std::size_t block, std::string* notice = nullptr) {
    ReaderOptions options;
    options.blockSize = block;
    DelimitedReader reader(MemorySource(bytes), "mem.txt", delimiter, options);
    Records records;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) records.emplace_back(fields.begin(), fields.end());
    if (notice) *notice = reader.Notice();
    return records;
}

TEST_P(ReadingRules, SplitsRecordsAndFields) {
    const auto& c = GetParam();
    EXPECT_EQ(ParseCsvText(c.text, c.delimiter), c.expected);
    // The same text read from a file gives the same records.
    testing::TempFolder dir;
    EXPECT_EQ(ReadCsvRecords(dir.Write("f.txt", c.text), c.delimiter), c.expected);
    // And read a few bytes at a time, every record cut by the refills.
    for (std::size_t block : {16, 17, 23})
        EXPECT_EQ(ReadInBlocks(c.text, c.delimiter, block), c.expected) << "blocks of " << block;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    ::testing::Values(ReadingCase{"TrailingDelimiterGivesEmptyLastField", "41|a|b|\r\n", '|', {{"41", "a", "b", ""}}},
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
                      ReadingCase{"UnclosedQuoteIsText", "a,\"open\nrest", ',', {{"a", "\"open"}, {"rest"}}},
                      ReadingCase{"QuotesAfterAnUnclosedOneCloseInTheirFirstRun",
                                  "\"a\n\"\",b\n\"\"\"x\n\"c",
                                  ',',
                                  {{"\"a"}, {"", "b"}, {"\"\"\"x"}, {"\"c"}}},
                      ReadingCase{"QuoteClosedByTheEndOfTheText", "a,\"b\nc\"  ", ',', {{"a", "b\nc"}}},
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
    const auto records = ReadInBlocks(GetParam().bytes, '|', std::size_t{4} << 20);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][0], GetParam().expectedFirstField);
    EXPECT_EQ(records[1], (CsvRecord{"42", "x"}));
    // Converted a block at a time: characters and surrogate pairs cut by the blocks come out whole.
    for (std::size_t block : {16, 17}) EXPECT_EQ(ReadInBlocks(GetParam().bytes, '|', block), records);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    ::testing::Values(EncodingCase{"Utf8BomSkipped", "\xEF\xBB\xBFJOÃO|1\r\n42|x", "JOÃO"},
                      EncodingCase{"Utf16LeWithMark", Utf16(u"JOÃO|1\r\n42|x", false, true), "JOÃO"},
                      EncodingCase{"Utf16BeWithMark", Utf16(u"JOÃO|1\r\n42|x", true, true), "JOÃO"},
                      EncodingCase{"Utf16LeWithoutMark", Utf16(u"41|1\r\n42|x", false, false), "41"},
                      EncodingCase{"Utf16BeWithoutMark", Utf16(u"41|1\r\n42|x", true, false), "41"},
                      EncodingCase{"SingleByteKeptByteForByte", "JO\xC3O|1\r\n42|x", "JO\xC3O"},
                      EncodingCase{"Utf16SurrogatePairs",
                                   Utf16(u"\U0001F600\U0001F601\U0001F602|1\r\n42|x", false, true),
                                   "\U0001F600\U0001F601\U0001F602"},
                      EncodingCase{"Utf16LoneSurrogates",
                                   Utf16(std::u16string{u'a', 0xD800, u'b', 0xDC00} + u"|1\r\n42|x", true, true),
                                   "a\uFFFDb\uFFFD"}),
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

// Records no census layout comes near are refused whole, naming the file and
// the line, wherever the read blocks cut them.
TEST(DelimitedReader, RecordsFarWiderThanAnyLayoutAreRefusedNamingTheLine) {
    const std::string mb(std::size_t{1} << 20, 'a');
    const struct {
        const char* name;
        std::string text;
        const char* message;  // empty: read whole
    } cases[] = {
        {"ThousandFields", "1|2\n" + std::string(999, '|') + "\n", ""},
        {"ThousandAndOneFields", "1|2\n\n" + std::string(1000, '|') + "\n", "a linha 3 tem mais de 1.000 campos"},
        {"ThousandAndOneQuotedFields", "1\r\n\"a\"" + std::string(1000, '|') + "\n",
         "a linha 2 tem mais de 1.000 campos"},
        {"OneMegabyte", "1\n" + mb + "\r\n2\n", ""},
        {"OneMegabyteAndOneByte", "1\n" + mb + "b\r\n2\n", "a linha 2 passa de 1 MB"},
        {"LastLineWithoutLineEnd", "1\n2\r3\r\n" + mb + "b", "a linha 4 passa de 1 MB"},
        {"QuotedFieldClosedTooFar", "1\n\"" + mb + "\n\"|x\n", "a linha 2 passa de 1 MB"},
        {"ManyShortLinesAfterALongQuotedOne", "1|\"x\n" + mb + "\"\n2\n3\n", "a linha 1 passa de 1 MB"},
    };
    testing::TempFolder dir;
    for (const auto& c : cases) {
        const std::string path = dir.Write(std::string(c.name) + ".txt", c.text);
        for (std::size_t block : {std::size_t{4} << 20, std::size_t{4096}, std::size_t{1000}}) {
            ReaderOptions options;
            options.blockSize = block;
            try {
                DelimitedReader reader(path, '|', options);
                std::vector<std::string_view> fields;
                while (reader.Next(fields)) {}
                EXPECT_STREQ(c.message, "") << c.name << ": read whole";
            } catch (const FileError& e) {
                const std::string what = e.what();
                EXPECT_NE(std::string(c.message), "") << c.name << ": " << what;
                EXPECT_NE(what.find("O arquivo " + path + " não foi lido: " + c.message), std::string::npos)
                    << c.name << " in blocks of " << block << ": " << what;
            }
        }
    }
}

// A stray quote in a big file is found to be unclosed without the rest of the
// file held in memory, and is read as a character; a later quote too.
TEST(DelimitedReader, AStrayQuoteInABigFileIsReadAsACharacterAndSaidSo) {
    std::string text = "40|1\r\n41|\"NOME|12345678909\r\n";
    int lines = 2;
    while (text.size() < (std::size_t{9} << 20)) {
        text += "42|" + std::to_string(lines) + "|\"x\r\n";
        ++lines;
    }
    testing::TempFolder dir;
    DelimitedReader reader(dir.Write("big.txt", text), '|');
    std::vector<std::string_view> fields;
    ASSERT_TRUE(reader.Next(fields));
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(CsvRecord(fields.begin(), fields.end()), (CsvRecord{"41", "\"NOME", "12345678909"}));
    EXPECT_EQ(reader.Line(), 2u);
    int count = 2;
    while (reader.Next(fields)) {
        ++count;
        ASSERT_EQ(fields.size(), 3u) << "line " << count;
        ASSERT_EQ(fields[2], "\"x");
        ASSERT_EQ(reader.Line(), static_cast<std::uint64_t>(count));
    }
    EXPECT_EQ(count, lines);
    const std::string notice = reader.Notice();
    EXPECT_NE(notice.find("tem aspas que nunca se fecham, lidas como caracteres comuns (linhas 2, 3, 4"),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find(" e mais "), std::string::npos) << notice;
}

// Bytes from memory, read as from a pipe: their size is not known beforehand.
class PipeSource : public ByteSource {
public:
    explicit PipeSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* out, std::size_t n) override {
        if (largestRead) *largestRead = std::max(*largestRead, n);
        n = std::min(n, bytes_.size() - at_);
        std::copy_n(bytes_.data() + at_, n, out);
        at_ += n;
        return n;
    }
    std::optional<std::uint64_t> Size() override {
        return known ? std::optional<std::uint64_t>(bytes_.size()) : std::nullopt;
    }
    bool Tell(std::uint64_t&) override { return false; }
    void Seek(std::uint64_t) override {}
    bool known = false;
    std::size_t* largestRead = nullptr;  // the reader lets the source go at its end

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

// Lists, exports, reports and tables: any encoding a spreadsheet saves comes
// out as UTF-8, what is no text is refused naming the file and the line, and
// a list past its size is refused before it fills the memory.
TEST(SideFiles, AreDecodedCheckedAndBounded) {
    ReaderOptions lines = SideFileOptions(kMaxListBytes);
    ReaderOptions keepEmpty = lines;
    keepEmpty.keepEmptyLines = true;
    ReaderOptions small = SideFileOptions(40);
    const struct {
        const char* name;
        std::string bytes;
        char delimiter;
        ReaderOptions options;
        Records expected;
        const char* refused;  // empty: read
    } cases[] = {
        {"UTF-8 as it is",
         "C\xC3\xB3"
         "digo,JO\xC3\x83O\r\n",
         ',',
         SideFileOptions(),
         {{"Código", "JOÃO"}},
         ""},
        {"Windows-1252 made UTF-8",
         "C\xF3"
         "digo,JO\xC3O\r\n\x93"
         "A\x94,\x80\r\n",
         ',',
         SideFileOptions(),
         {{"Código", "JOÃO"}, {"“A”", "€"}},
         ""},
        {"one encoding for the whole file from the first line not UTF-8",
         "A\r\nJO\xC3O\r\nJOS\xC3\xA9\r\n",
         ',',
         SideFileOptions(),
         {{"A"}, {"JOÃO"}, {"JOSÃ©"}},
         ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBFJO\xC3\x83O\r\n", ',', SideFileOptions(), {{"JOÃO"}}, ""},
        {"UTF-16", Utf16(u"JOÃO\tx\r\n", false, true), '\t', SideFileOptions(), {{"JOÃO", "x"}}, ""},
        {"tabs, page breaks and the old end mark are text",
         "a\tb\f\r\nc\x1A",
         ',',
         SideFileOptions(),
         {{"a\tb\f"}, {"c\x1A"}},
         ""},
        {"a NUL is no text",
         "CPF\r\n123\0"
         "45\r\n"s,
         ',',
         SideFileOptions(),
         {},
         "não foi lido: não é um arquivo de texto (a linha 2 tem bytes de controle)"},
        {"an escape is no text",
         "\x1B]0;x\x07\r\n",
         ',',
         SideFileOptions(),
         {},
         "não foi lido: não é um arquivo de texto (a linha 1"},
        {"zeros (a sparse file) are no text",
         std::string(300, '\0') + "\n",
         ',',
         SideFileOptions(),
         {},
         "não foi lido: não é um arquivo de texto"},
        {"lines whole, quotes and delimiters as text",
         "\"a,b\",c\r\n\r\n \"d\r\n",
         '\n',
         lines,
         {{"\"a,b\",c"}, {" \"d"}},
         ""},
        {"lines keeping the empty ones", "a\r\n\r\nb\r\n", '\n', keepEmpty, {{"a"}, {""}, {"b"}}, ""},
        {"within its size", std::string(38, 'x') + "\r\n", '\n', small, {{std::string(38, 'x')}}, ""},
        {"past its size", std::string(39, 'x') + "\r\n\r\n", '\n', small, {}, "não foi lido: passa de 40 bytes"},
    };
    testing::TempFolder dir;
    for (const auto& c : cases) {
        for (const bool known : {true, false}) {
            for (std::size_t block : {std::size_t{4} << 20, std::size_t{16}}) {
                ReaderOptions options = c.options;
                options.blockSize = block;
                auto source = std::make_unique<PipeSource>(c.bytes);
                source->known = known;
                try {
                    DelimitedReader reader(std::move(source), "lista.txt", c.delimiter, options);
                    Records records;
                    std::vector<std::string_view> fields;
                    while (reader.Next(fields)) records.emplace_back(fields.begin(), fields.end());
                    EXPECT_STREQ(c.refused, "") << c.name;
                    EXPECT_EQ(records, c.expected) << c.name << (known ? "" : " (a pipe)") << " in blocks of " << block;
                } catch (const FileError& e) {
                    EXPECT_NE(std::string(e.what()).find(std::string("O arquivo lista.txt ") + c.refused),
                              std::string::npos)
                        << c.name << ": " << e.what();
                    EXPECT_STRNE(c.refused, "") << c.name << ": " << e.what();
                }
            }
        }
    }
    // The helpers read side files so: a table, and the lines of a list.
    EXPECT_EQ(ReadCsvRecords(dir.Write("t.csv",
                                       "C\xF3"
                                       "digo,1\r\n"),
                             ','),
              (Records{{"Código", "1"}}));
    EXPECT_EQ(ReadTextLines(dir.Write("l.txt", "123.456.789-09 \"x\r\n\r\nJO\xC3O\r\n")),
              (std::vector<std::string>{"123.456.789-09 \"x", "JOÃO"}));
    EXPECT_THROW(ReadTextLines(dir.Write("b.txt",
                                         "\x7F"
                                         "ELF\x02\x01\x01\0\0\0"s)),
                 FileError);
}

// A migration file keeps its bytes: only side files are decoded.
TEST(SideFiles, MigrationFilesKeepTheirSingleByteText) {
    DelimitedReader reader(MemorySource("41|JO\xC3O\r\n"), "m.txt", '|');
    std::vector<std::string_view> fields;
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields[1], "JO\xC3O");
}

// An empty file, or a small one, costs a buffer of its size, not a read block.
TEST(SideFiles, AFileOfKnownSizeGetsABufferOfItsSize) {
    for (const std::string bytes : {std::string(), std::string("a,b\r\n")}) {
        std::size_t largestRead = 0;
        auto source = std::make_unique<PipeSource>(bytes);
        source->known = true;
        source->largestRead = &largestRead;
        DelimitedReader reader(std::move(source), "vazio.csv", ',', SideFileOptions());
        std::vector<std::string_view> fields;
        while (reader.Next(fields)) {}
        EXPECT_LE(largestRead, bytes.size() + 16) << bytes.size() << " bytes";
    }
}

// An endless source (a device) ends in the message for a record too long,
// not in memory exhaustion.
TEST(DelimitedReader, AnEndlessDeviceIsRefused) {
    try {
        ReadCsvRecords("/dev/zero", '|');
        FAIL() << "read whole";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("O arquivo /dev/zero não foi lido: a linha 1 passa de 1 MB"),
                  std::string::npos)
            << e.what();
    }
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
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator{});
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
