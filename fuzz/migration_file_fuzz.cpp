// A migration file of any bytes opened as each module's open handler opens
// it (LoadMigrationTable, the student previous-layout adjustment, the
// teacher legacy upgrade, the laboratory codes) and written as its save
// handler writes it. Nothing but a clear refusal may come out of the open;
// saving twice gives the same bytes; and where the format can hold the
// table, opening and saving what was saved gives it back byte for byte.
//
// Input: byte 0 the module (bits 0-1), federal institution (bit 2), field
// 31 trimmed (bit 3); then the file's bytes.
#include <algorithm>
#include <string>
#include <vector>

#include "common/delimited_reader.h"
#include "common/migration_table.h"
#include "common/text_utils.h"
#include "fuzz/fuzz_support.h"

using namespace quiralto;

namespace {

enum Module { Student, Teacher, Course, Laboratory };

// The field counts of the installed layouts.
MigrationWriteRules RulesOf(Module module) {
    switch (module) {
        case Student: return StudentWriteRules(23, 73);
        case Teacher: return TeacherWriteRules(38, 2);
        case Course: return CourseWriteRules(44);
        case Laboratory: return LaboratoryWriteRules();
    }
    return {};
}

struct Opened {
    StringGrid table;
    int widest = 0;
};

// The table a module holds after opening the file; false when it refuses it.
bool Open(Module module, const std::string& path, bool federal, bool trim, Opened& out) {
    MigrationRead read;
    try {
        read = ReadMigrationFile(path);
    } catch (const FileError&) {
        return false;
    }
    if (read.rows.RowCount() == 0) return false;
    out.widest = read.widestRecord;
    LoadMigrationTable(out.table, std::move(read));
    StringGrid& t = out.table;
    switch (module) {
        case Student:
            if (IsPreviousStudentLayout(out.widest)) AdjustPreviousLayout(t, federal);
            if (t.Cell(1, 0) == "40") RenumberTitleRow(t);
            SetStudentColumnWidths(t);
            RecordCountCaption(t, "41", "Alunos");
            break;
        case Teacher:
            if (t.ColCount() <= kLegacyTeacherMaxColumns) UpgradeLegacyTeacherTable(t, trim);
            if (t.Cell(1, 0) == "30") RenumberTitleRow(t);
            break;
        case Course: break;
        case Laboratory: FillLaboratoryCodes(t); break;
    }
    return true;
}

std::vector<std::string> SplitLinesAtCrLf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

// Whether opening the written text gives the same table back: every line a
// record (none empty), fields split at "|" only (no quoting, no bar or line
// break inside a cell), and no step of the open that changes a table
// (dropping column 1, the previous-layout adjustment, the legacy upgrade).
bool FormatHolds(Module module, const StringGrid& table, const std::string& text) {
    for (int r = 1; r < table.RowCount(); ++r)
        for (int c = 1; c < table.ColCount(); ++c)
            if (table.Cell(c, r).find_first_of("|\r\n") != std::string_view::npos) return false;
    const std::vector<std::string> lines = SplitLinesAtCrLf(text);
    std::vector<CsvRecord> naive;
    std::size_t widest = 0;
    for (const std::string& line : lines) {
        if (line.empty()) return false;
        CsvRecord fields;
        for (auto piece : Split(line, "|")) fields.emplace_back(piece);
        widest = std::max(widest, fields.size());
        naive.push_back(std::move(fields));
    }
    if (ParseCsvText(text, '|') != naive) return false;
    if (naive.size() > 1 && naive[1].size() > 1 && naive[1][0] == naive[1][1]) return false;
    switch (module) {
        case Student: return !IsPreviousStudentLayout(static_cast<int>(widest));
        case Teacher: return static_cast<int>(widest) + 1 > kLegacyTeacherMaxColumns;
        case Course: return true;
        case Laboratory: return table.ColCount() >= 3;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto module = static_cast<Module>(data[0] & 3);
    const bool federal = data[0] & 4;
    const bool trim = data[0] & 8;
    const MigrationWriteRules rules = RulesOf(module);

    Opened opened;
    if (!Open(module, fuzz::AsFile(fuzz::AsText(data + 1, size - 1)), federal, trim, opened)) return 0;
    const std::string saved = MigrationText(opened.table, rules, "1234");
    FUZZ_CHECK(MigrationText(opened.table, rules, "1234") == saved);
    FUZZ_CHECK(saved.starts_with(rules.headerType + "|1234\r\n"));
    FUZZ_CHECK(saved.ends_with("\r\n"));

    if (!FormatHolds(module, opened.table, saved)) return 0;
    Opened again;
    FUZZ_CHECK(Open(module, fuzz::AsFile(saved, 1), federal, trim, again));
    FUZZ_CHECK(MigrationText(again.table, rules, "1234") == saved);
    return 0;
}
