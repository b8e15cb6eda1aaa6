#include "teacher/teacher_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "common/delimited_reader.h"
#include "common/file_io.h"
#include "common/text_utils.h"
#include "teacher/teacher_records.h"

namespace quiralto::teacher {

namespace {

// The end of a file: enough lines to compare the last record with the ones before it.
constexpr long kTailBytes = 64 * 1024;

std::string ReadTail(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw FileError(OpenErrorMessage(path, errno));
    std::fseek(file.get(), 0, SEEK_END);
    const long size = std::ftell(file.get());
    const long start = std::max(0L, size - kTailBytes);
    std::fseek(file.get(), start, SEEK_SET);
    std::string tail(static_cast<std::size_t>(size - start), '\0');
    tail.resize(std::fread(tail.data(), 1, tail.size(), file.get()));
    if (std::ferror(file.get())) throw FileError(ReadErrorMessage(path, errno));
    // A line cut by the start of the tail is no record.
    if (start > 0) tail.erase(0, std::min(tail.size(), tail.find_first_of("\r\n")));
    return tail;
}

}  // namespace

void CheckTeacherFile(const std::string& path) {
    DelimitedReader reader(path, '|');
    std::vector<std::string_view> fields;
    if (!reader.Next(fields)) throw FileError("O arquivo " + path + " está vazio.");
    if (fields[0] != kHeaderType)
        throw FileError("O arquivo " + path +
                        " não é um arquivo de migração de docentes: o primeiro registro é do tipo \"" +
                        std::string(fields[0]) + "\", e não 30.");
    // Migration files carry no quotes: the end is read line by line (a UTF-16 file is not looked at).
    if (reader.Encoding() == TextEncoding::Utf16LE || reader.Encoding() == TextEncoding::Utf16BE) return;
    std::vector<std::string> lines = SplitLines(ReadTail(path));
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    if (lines.size() < 2) return;
    const std::vector<std::string_view> last = Split(lines.back(), "|");
    if (last[0] != kTeacherType && last[0] != kLinkType) return;
    // Every record of one type has the same fields; a shorter last one was cut off.
    std::size_t widest = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<std::string_view> record = Split(lines[i], "|");
        if (record[0] == last[0]) widest = std::max(widest, record.size());
    }
    if (last.size() < widest)
        throw FileError("O arquivo " + path + " parece incompleto: seu último registro " + std::string(last[0]) +
                        " tem " + std::to_string(last.size()) + " campos, e os anteriores, " +
                        std::to_string(widest) + ".\rCopie o arquivo de novo.");
}

StringGrid OpenTeacherTable(const std::string& path) {
    CheckTeacherFile(path);
    MigrationRead read = ReadMigrationFile(path);
    if (const std::string foreign = ForeignFileMessage(path, read.rows, kHeaderType); !foreign.empty())
        throw FileError(foreign);
    StringGrid table;
    LoadMigrationTable(table, std::move(read));
    if (NeedsLegacyUpgrade(table)) UpgradeLegacyTeacherTable(table, /*trimField31=*/false);
    return table;
}

}  // namespace quiralto::teacher
