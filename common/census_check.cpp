/*
 * Checks a census file, held as a grid with one record per row, against a table of rules and lists
 * what breaks them. Rules text becomes CheckRules, the layout grids become a CheckShape, and
 * RunCensusCheck hands both with the input to a Checker. That class first ties each rule to its
 * record type, then walks the rows once, testing structure and field rules and gathering keys.
 * Repeated keys and last year's links are settled after the walk, when all rows are known. The
 * readers at the end prepare the file, the previous links and the course codes that the input can
 * carry.
 */
#include "common/census_check.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "common/day_dates.h"
#include "common/delimited_reader.h"
#include "common/emec_course_list.h"
#include "common/file_io.h"
#include "common/grid_text.h"
#include "common/layout_table.h"
#include "common/settings.h"
#include "common/text_utils.h"

namespace quiralto {

// ---------------------------------------------------------------- codes

namespace {

bool AllDigits(std::string_view s) {
    // An empty text counts as no digits, so callers need no test of their own for it.
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A decimal number as the code tables write it: digits, no leading zero, at most 18.
bool CanonicalNumber(std::string_view s, std::int64_t& value) {
    // Eighteen digits fit std::int64_t, so from_chars can't overflow here. "0" and "10" pass; "07"
    // doesn't, and ParseCodes therefore keeps it as text, distinct from 7. `value` is left
    // untouched on failure.
    if (!AllDigits(s) || s.size() > 18 || (s.size() > 1 && s[0] == '0')) return false;
    value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return true;
}

// The limit of a million makes the cast to int lossless.
std::optional<int> SmallNumber(std::string_view s) {
    std::int64_t v = 0;
    if (!CanonicalNumber(s, v) || v > 1'000'000) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

// Works out the answer for each possible single byte in advance, with the same tests as Contains.
// It must run after the last change to texts or ranges: Contains trusts the table for
// one-character values and would otherwise answer from the old contents.
void CodeSet::Prepare() {
    oneChar_.fill(false);
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        std::int64_t n = 0;
        const std::string_view one(&ch, 1);
        bool in = std::find(texts.begin(), texts.end(), one) != texts.end();
        if (CanonicalNumber(one, n))
            for (const auto& [low, high] : ranges) in = in || (n >= low && n <= high);
        oneChar_[static_cast<std::size_t>(c)] = in;
    }
    prepared_ = true;
}

// Numbers are compared by value only in canonical form: with the range 1-12, "7" is in and "07" is
// not, unless "07" is listed as a text. An empty value matches no range, and ParseCodes lets no
// empty text into the set.
bool CodeSet::Contains(std::string_view value) const {
    if (prepared_ && value.size() == 1) return oneChar_[static_cast<unsigned char>(value[0])];
    std::int64_t n = 0;
    if (!ranges.empty() && CanonicalNumber(value, n)) {
        for (const auto& [low, high] : ranges)
            if (n >= low && n <= high) return true;
    }
    return std::find(texts.begin(), texts.end(), value) != texts.end();
}

// ---------------------------------------------------------------- the rules file

namespace {

// Carries the place in the rules file through the parsing functions, so that each can report an
// error without knowing where its text came from. fileName is a view, so the name must outlive
// this object.
struct RuleLine {
    std::string_view fileName;
    int line;

    // Ends by throwing, so code after a call may rely on the tested condition, such as an optional
    // holding a value. The closing full stop is added here and `what` comes without one.
    [[noreturn]] void Fail(const std::string& what) const {
        throw CheckRulesError("Arquivo de regras " + std::string(fileName) + ", linha " + std::to_string(line) + ": " +
                              what + ".");
    }
};

// "4", "13-22", "48;50;52;54" or a mix.
std::vector<int> ParseFields(std::string_view text, const RuleLine& at) {
    std::vector<int> fields;
    for (std::string_view item : Split(text, ";")) {
        item = Trim(item);
        const auto dash = item.find('-');
        // Without a dash, `dash` is npos and substr gives the whole item, so "4" becomes the range
        // 4 to 4. "13-22" gives ten fields.
        const auto low = SmallNumber(Trim(item.substr(0, dash)));
        const auto high = dash == std::string_view::npos ? low : SmallNumber(Trim(item.substr(dash + 1)));
        if (!low || !high || *low < 1 || *high < *low || *high > 1000)
            at.Fail("campo inválido \"" + std::string(text) + "\" (use um número, 13-22 ou 48;50)");
        // Order and duplicates are kept as written. The first field matters, because repeated keys
        // are reported on it.
        for (int f = *low; f <= *high; ++f) fields.push_back(f);
    }
    return fields;
}

// Sorts each item into ranges or texts: "1-3" gives the range 1 to 3, "5" the range 5 to 5, and
// "07" a text. An item with a dash whose ends aren't both canonical numbers, such as "A-1", stays
// one text and matches only itself.
CodeSet ParseCodes(std::string_view text, const RuleLine& at) {
    CodeSet set;
    for (std::string_view item : Split(text, ";")) {
        item = Trim(item);
        if (item.empty()) at.Fail("lista de códigos com item vazio: \"" + std::string(text) + "\"");
        const auto dash = item.find('-');
        std::int64_t low = 0, high = 0;
        // dash > 0 keeps an item that begins with a dash, such as "-5", out of the ranges; it ends
        // up as a text.
        if (dash != std::string_view::npos && dash > 0 && CanonicalNumber(Trim(item.substr(0, dash)), low) &&
            CanonicalNumber(Trim(item.substr(dash + 1)), high)) {
            if (high < low) at.Fail("intervalo de códigos invertido: \"" + std::string(item) + "\"");
            set.ranges.emplace_back(low, high);
        } else if (CanonicalNumber(item, low)) {
            set.ranges.emplace_back(low, low);
        } else {
            set.texts.emplace_back(item);
        }
    }
    return set;
}

// "N" or "N-M" of small numbers.
void ParseBounds(std::string_view text, const RuleLine& at, std::string_view kind, int& low, int& high) {
    // A single number sets both bounds: "11" means exactly 11, while "15-80" allows both ends.
    // SmallNumber refuses signs, so neither bound is negative.
    text = Trim(text);
    const auto dash = text.find('-');
    const auto a = SmallNumber(Trim(text.substr(0, dash)));
    const auto b = dash == std::string_view::npos ? a : SmallNumber(Trim(text.substr(dash + 1)));
    if (!a || !b || *b < *a)
        at.Fail("a regra " + std::string(kind) + " precisa de um número ou de um intervalo N-M, não \"" +
                std::string(text) + "\"");
    low = *a;
    high = *b;
}

struct KindName {
    std::string_view name;
    RuleKind kind;
};
// The words accepted in the rule column. A new kind also needs its case in Checker::Apply and, if
// it takes an argument, one in ParseCheckRules, whose default refuses arguments.
constexpr KindName kKinds[] = {
    {"obrigatorio", RuleKind::Required},
    {"digitos", RuleKind::Digits},
    {"dominio", RuleKind::Domain},
    {"cpf", RuleKind::Cpf},
    {"data", RuleKind::Date},
    {"mesano", RuleKind::MonthYear},
    {"idade", RuleKind::Age},
    {"emec", RuleKind::Emec},
    {"um-de", RuleKind::OneFilled},
    {"algum", RuleKind::AnyOf},
    {"menor-igual", RuleKind::LessOrEqual},
    {"unico", RuleKind::Unique},
};

std::string KnownKinds() {
    std::string names;
    for (const auto& k : kKinds) names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

// "cpf" or "se 8=1;2 entao cpf".
void ParseKind(std::string_view text, const RuleLine& at, CheckRule& rule) {
    // For "se 8=1;2 entao cpf" the rest after "se " is "8=1;2 entao cpf" and `then` is 5. The
    // condition is "8=1;2", so field 8 must hold 1 or 2, and "cpf" is left to be looked up as the
    // kind.
    text = Trim(text);
    if (text.starts_with("se ")) {
        std::string_view rest = Trim(text.substr(3));
        const auto then = rest.find(" entao ") != std::string_view::npos ? rest.find(" entao ") : rest.find(" então ");
        if (then == std::string_view::npos)
            at.Fail("condição sem \"entao\": \"" + std::string(text) + "\" (use: se 8=1;2 entao cpf)");
        const std::string_view condition = Trim(rest.substr(0, then));
        const auto equals = condition.find('=');
        const auto field = SmallNumber(Trim(condition.substr(0, equals)));
        if (equals == std::string_view::npos || !field || *field < 1)
            at.Fail("condição inválida \"" + std::string(condition) + "\" (use: CAMPO=VALORES)");
        // Only the lower bound of the field number is known to hold here. Checker::Place compares
        // it with the record's layout later.
        rule.conditionField = *field;
        rule.conditionValues = ParseCodes(condition.substr(equals + 1), at);
        // Looks for the space after the connecting word instead of adding a fixed length, because
        // "então" takes one byte more than "entao" in UTF-8.
        text = Trim(rest.substr(rest.find(' ', then + 1) + 1));
    }
    for (const auto& k : kKinds) {
        if (text == k.name) {
            rule.kind = k.kind;
            return;
        }
    }
    at.Fail("regra desconhecida \"" + std::string(text) + "\" (conhecidas: " + KnownKinds() + ")");
}

}  // namespace

// Turns the rules text into checked rules, or throws CheckRulesError at the first bad line, so a
// caller gets no partial set. Field numbers are still unproven against a layout at this point;
// Checker::Place does that.
CheckRules ParseCheckRules(std::string_view text, std::string_view fileName) {
    CheckRules parsed;
    parsed.fileName = std::string(fileName);
    const auto records = [&] {
        try {
            return ParseCsvText(text, ',');
        } catch (const std::exception& e) {
            throw CheckRulesError("Arquivo de regras " + std::string(fileName) + ": " + e.what());
        }
    }();
    // The reader leaves empty lines out: number the records by the text's own lines.
    std::vector<int> lineOf;
    int line = 0;
    for (const std::string& l : SplitLines(text)) {
        ++line;
        if (!l.empty()) lineOf.push_back(line);
    }
    // Record 0 is passed over as the title row whatever it holds, so a rule written there has no
    // effect.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        const RuleLine at{fileName, i < lineOf.size() ? lineOf[i] : static_cast<int>(i + 1)};
        // Comment rows and blank rows are dropped before the column count is tested, so they may
        // have fewer than five columns.
        if (!r.empty() && Trim(r[0]).starts_with("#")) continue;
        if (std::all_of(r.begin(), r.end(), [](const std::string& f) { return Trim(f).empty(); })) continue;
        if (r.size() < 5)
            at.Fail("esperadas 5 colunas (tipo,campo,regra,argumento,mensagem), encontradas " +
                    std::to_string(r.size()));
        CheckRule rule;
        rule.line = at.line;
        rule.type = std::string(Trim(r[0]));
        if (rule.type.empty()) at.Fail("tipo de registro vazio");
        rule.fields = ParseFields(r[1], at);
        ParseKind(r[2], at, rule);
        const std::string_view argument = Trim(r[3]);
        // A message with commas may come unquoted: the columns after the fifth belong to it.
        std::string message = r[4];
        for (std::size_t k = 5; k < r.size(); ++k) message += "," + r[k];
        rule.message = std::string(Trim(message));
        if (rule.message.empty()) at.Fail("mensagem vazia");
        // Each kind has its own form of argument. Kinds without one refuse any text there, so a
        // misplaced value is reported instead of being ignored.
        switch (rule.kind) {
            case RuleKind::Digits:
            case RuleKind::Age: ParseBounds(argument, at, r[2], rule.low, rule.high); break;
            case RuleKind::Domain:
            case RuleKind::AnyOf:
                if (argument.empty()) at.Fail("a regra " + std::string(Trim(r[2])) + " precisa da lista de códigos");
                rule.values = ParseCodes(argument, at);
                break;
            case RuleKind::LessOrEqual: {
                const auto other = SmallNumber(argument);
                if (!other || *other < 1) at.Fail("a regra menor-igual precisa do número do outro campo");
                rule.otherField = *other;
                break;
            }
            case RuleKind::Unique:
                if (argument == "bloco") rule.perBlock = true;
                else if (!argument.empty()) at.Fail("a regra unico aceita só o argumento \"bloco\"");
                break;
            default:
                if (!argument.empty()) at.Fail("a regra " + std::string(Trim(r[2])) + " não leva argumento");
        }
        // Both sets are complete only now, so the one-character tables are built here, once per
        // rule, and serve the whole walk.
        rule.values.Prepare();
        rule.conditionValues.Prepare();
        parsed.rules.push_back(std::move(rule));
    }
    return parsed;
}

CheckRules ReadCheckRules(const std::string& path) {
    std::string text;
    // Only the reading is inside the try. Errors from parsing already name the file and line and
    // pass through unchanged.
    try {
        text = ReadTextFile(path);
    } catch (const FileError& e) {
        throw CheckRulesError("Arquivo de regras não pôde ser lido: " + ReplaceAll(e.what(), "\r", " "));
    }
    return ParseCheckRules(text, FileNameOf(path));
}

// ---------------------------------------------------------------- modules

CheckModule CheckModuleNamed(std::string_view name) {
    if (name == "aluno") return CheckModule::Student;
    if (name == "docente") return CheckModule::Teacher;
    if (name == "curso") return CheckModule::Course;
    if (name == "laboratorio") return CheckModule::Laboratory;
    throw std::invalid_argument("módulo desconhecido: " + std::string(name) +
                                " (use aluno, docente, curso ou laboratorio)");
}

std::string_view HeaderTypeOf(CheckModule module) {
    switch (module) {
        case CheckModule::Student: return "40";
        case CheckModule::Teacher: return "30";
        case CheckModule::Course: return "20";
        case CheckModule::Laboratory: return "10";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string_view RulesFileOf(CheckModule module) {
    switch (module) {
        case CheckModule::Student: return kRulesStudent;
        case CheckModule::Teacher: return kRulesTeacher;
        case CheckModule::Course: return kRulesCourse;
        case CheckModule::Laboratory: return kRulesLaboratory;
    }
    return {};
}

namespace {

// Numbers the names as the fields are numbered, from 1, with slot 0 left empty. A layout of a
// title row and three fields gives fields = 3 and four slots, grid row 1 going to names[1]. With
// no rows and titleRow set, `fields` is -1, which is why the size goes through max.
CheckRecordType RecordTypeOf(std::string type, const StringGrid& layout, bool titleRow) {
    CheckRecordType record{std::move(type), 0, {}};
    const int first = titleRow ? 1 : 0;
    record.fields = layout.RowCount() - first;
    record.names.resize(static_cast<std::size_t>(std::max(0, record.fields) + 1));
    for (int r = first; r < layout.RowCount(); ++r)
        record.names[static_cast<std::size_t>(r - first + 1)] = layout.CellText(1, r);
    return record;
}

}  // namespace

// Describes the module's record types, with the main type first. Student and teacher take their
// link record from linkLayout; if that is null, the link type has no entry in `records` and the
// Checker treats its rows as an unknown type.
CheckShape ShapeOf(CheckModule module, const StringGrid& mainLayout, const StringGrid* linkLayout,
                   bool layoutTitleRow) {
    CheckShape shape;
    shape.headerType = std::string(HeaderTypeOf(module));
    switch (module) {
        case CheckModule::Student: shape.mainType = "41", shape.linkType = "42", shape.mainNeedsLink = true; break;
        case CheckModule::Teacher: shape.mainType = "31", shape.linkType = "32", shape.mainNeedsLink = true; break;
        case CheckModule::Course: shape.mainType = "21"; break;
        case CheckModule::Laboratory: shape.mainType = "11", shape.linkType = "12"; break;
    }
    shape.records.push_back(RecordTypeOf(shape.mainType, mainLayout, layoutTitleRow));
    // The empty first name keeps slot 0 free, as in RecordTypeOf, so the course is field 2.
    if (module == CheckModule::Laboratory) {
        // The laboratory's course link has no layout file: the type and the course.
        shape.records.push_back({"12", 2, {"", "Tipo de registro", "Código do curso (e-MEC)"}});
    } else if (linkLayout != nullptr && !shape.linkType.empty()) {
        shape.records.push_back(RecordTypeOf(shape.linkType, *linkLayout, layoutTitleRow));
    }
    return shape;
}

// ---------------------------------------------------------------- the report

std::string CheckReport::ProblemText(const CheckFinding& f) const {
    const std::string& text = problems[static_cast<std::size_t>(f.problem)];
    return f.detail.empty() ? text : text + " (" + f.detail + ")";
}

// Gives an empty name for findings on a whole row (field 0) and for fields past the layout. It
// reads the shape through a pointer, so the shape must still exist when the report is used.
std::string CheckReport::FieldName(const CheckFinding& f) const {
    if (shape == nullptr || f.field <= 0) return {};
    for (const auto& record : shape->records) {
        if (record.type == f.type && f.field < static_cast<int>(record.names.size()))
            return record.names[static_cast<std::size_t>(f.field)];
    }
    return {};
}

std::string CheckReportCsv(const CheckReport& report) {
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding.
    std::string out = "\xEF\xBB\xBF";
    out += "Linha,Registro,Campo,Nome do campo,Valor,Problema\r\n";
    for (const CheckFinding& f : report.findings) {
        out += f.line > 0 ? std::to_string(f.line) : std::string();
        out += ',' + CsvField(ShownAsUtf8(f.type));
        out += ',' + (f.field > 0 ? std::to_string(f.field) : std::string());
        out += ',' + CsvField(report.FieldName(f));
        out += ',' + CsvField(ShownAsUtf8(f.value));
        out += ',' + CsvField(ShownAsUtf8(report.ProblemText(f)));
        out += "\r\n";
    }
    return out;
}

// ---------------------------------------------------------------- the check

namespace {

std::uint64_t HashKey(std::span<const std::string_view> parts) {
    // FNV-1a over the parts with a separator: cheap, and equal keys are
    // compared by their text before anything is reported.
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string_view part : parts) {
        for (const unsigned char c : part) h = (h ^ c) * 1099511628211ull;
        // Mixing in a separator after each part keeps the boundaries in the hash: without it, "ab"
        // with "c" would hash the same as "a" with "bc".
        h = (h ^ 0x1f) * 1099511628211ull;
    }
    return h;
}

// 2000 and 2024 are leap years, 1900 and 2023 are not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be from 1 to 12, as it indexes the table; CheckDate tests it first.
int DaysIn(int month, int year) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}
// Expects characters already known to be digits and at + n within the text; the date checks test
// both before calling.
int Digits(std::string_view s, std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

constexpr int kEarliestYear = 1900;

enum class DateFault { None, NotDate, AfterCensus };

// Reads day, month and year as eight digits: "29022024" is a date, "29022023" is not. A census
// year of 0 or less turns the later-year test off, and only years are compared, so a date late in
// the census year itself passes.
DateFault CheckDate(std::string_view s, int censusYear, int* year = nullptr) {
    if (s.size() != 8 || !AllDigits(s)) return DateFault::NotDate;
    const int d = Digits(s, 0, 2), m = Digits(s, 2, 2), y = Digits(s, 4, 4);
    // The order matters: the month is tested before DaysIn uses it as an index.
    if (m < 1 || m > 12 || y < kEarliestYear || d < 1 || d > DaysIn(m, y)) return DateFault::NotDate;
    // Set for a real date even if it is after the census, so the caller can use the year whenever
    // the result isn't NotDate.
    if (year) *year = y;
    return censusYear > 0 && y > censusYear ? DateFault::AfterCensus : DateFault::None;
}

DateFault CheckMonthYear(std::string_view s, int censusYear) {
    if (s.size() != 6 || !AllDigits(s)) return DateFault::NotDate;
    const int m = Digits(s, 0, 2), y = Digits(s, 2, 4);
    if (m < 1 || m > 12 || y < kEarliestYear) return DateFault::NotDate;
    return censusYear > 0 && y > censusYear ? DateFault::AfterCensus : DateFault::None;
}

// Eight bytes a record: a 32-bit hash is enough, as keys of one hash are
// compared by their text before anything is reported.
struct UniqueEntry {
    std::uint32_t hash;
    std::uint32_t row;
};

// Serves one check: Run moves the report out, so a second call would start from spent state.
// Input, shape, rules and table are held by reference and must stay unchanged until Run returns.
class Checker {
public:
    // Placing the rules comes first, so a rule for a foreign record type or field throws before
    // any row is read. rulesOfType_ has to be sized before that, since Place writes into it.
    Checker(const CheckInput& input, const CheckShape& shape, const CheckRules& rules)
        : in_(input), shape_(shape), rules_(rules), table_(*input.table) {
        report_.shape = &shape;
        rulesOfType_.resize(shape.records.size());
        unique_.resize(rules.rules.size());
        for (std::size_t i = 0; i < rules.rules.size(); ++i) Place(static_cast<int>(i));
        // The list arrives in any order, and the binary search in Apply needs it sorted, so a copy
        // is sorted here.
        if (in_.emecCodes) {
            emec_ = *in_.emecCodes;
            std::sort(emec_.begin(), emec_.end());
        }
    }

    CheckReport Run() {
        // A file without its header: its first record is a record all the same.
        const int first = CheckHeader() ? 1 : 0;
        const int rows = table_.RowCount();
        // Reserve needs the row where the walk starts, and must come before the first key is
        // stored to save any memory.
        Reserve(first);
        for (int r = first; r < rows; ++r) {
            // Progress is told once every 65,536 rows, which keeps the callback out of the cost of
            // each row.
            if ((r & 0xFFFF) == 0 && in_.progress) in_.progress(r, rows);
            CheckRow(r);
        }
        // A block is otherwise closed by the next main record, so the last one has to be closed
        // here or its lack of links would go unreported.
        EndBlock();
        for (const std::uint32_t line : in_.emptyLines) Add(line, -1, {}, 0, {}, Problem(check_text::kEmptyLine));
        FindRepeated();
        FindPreviousLinks();
        if (in_.progress) in_.progress(rows, rows);
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const CheckFinding& a, const CheckFinding& b) {
                             return (a.line == 0 ? UINT32_MAX : a.line) < (b.line == 0 ? UINT32_MAX : b.line);
                         });
        return std::move(report_);
    }

private:
    // A rule goes to the list of its record type, once its fields are known to exist.
    void Place(int index) {
        const CheckRule& rule = rules_.rules[static_cast<std::size_t>(index)];
        const RuleLine at{rules_.fileName, rule.line};
        const auto t = TypeIndex(rule.type);
        if (t < 0) at.Fail("o registro " + rule.type + " não é deste módulo");
        const int fields = shape_.records[static_cast<std::size_t>(t)].fields;
        // The condition's field and the other field of menor-igual are checked like the rule's
        // own. Zero in either means that the rule has none.
        std::vector<int> used = rule.fields;
        if (rule.conditionField) used.push_back(rule.conditionField);
        if (rule.otherField) used.push_back(rule.otherField);
        for (const int f : used)
            if (f > fields)
                at.Fail("o registro " + rule.type + " tem " + std::to_string(fields) + " campos; não há campo " +
                        std::to_string(f));
        rulesOfType_[static_cast<std::size_t>(t)].push_back(index);
        // One entry per rule, in rule order, so the rule's index also finds its problem; -1 means
        // not looked up yet.
        problemOfRule_.push_back(-1);
    }

    // The keys gathered during the walk take exactly their room: a vector
    // grown by doubling would hold up to twice that, and for a million
    // students that is the difference that counts.
    void Reserve(int first) {
        std::vector<std::size_t> perType(shape_.records.size());
        for (int r = first; r < table_.RowCount(); ++r) {
            // Counts by record type only, so the room is an upper bound: rows that fail a rule's
            // condition or have an empty key store nothing.
            const int t = TypeIndex(table_.Cell(1, r));
            if (t >= 0) ++perType[static_cast<std::size_t>(t)];
        }
        for (std::size_t i = 0; i < rules_.rules.size(); ++i) {
            const CheckRule& rule = rules_.rules[i];
            const int t = TypeIndex(rule.type);
            if (rule.kind == RuleKind::Unique && !rule.perBlock && t >= 0)
                unique_[i].reserve(perType[static_cast<std::size_t>(t)]);
        }
        const int link = shape_.linkType.empty() ? -1 : TypeIndex(shape_.linkType);
        if (in_.previousLinks != nullptr && link >= 0) present_.reserve(perType[static_cast<std::size_t>(link)]);
    }

    // A linear search is enough for the one or two record types of a shape. The comparison is
    // exact, so a type with a space beside it is unknown.
    int TypeIndex(std::string_view type) const {
        for (std::size_t i = 0; i < shape_.records.size(); ++i)
            if (shape_.records[i].type == type) return static_cast<int>(i);
        return -1;
    }

    // Keeps each text once and returns its index. Two rules with the same message share one
    // problem and one count. `problems` and `counts` grow together and must stay the same length.
    int Problem(std::string_view text) {
        const auto it = problemIndex_.find(std::string(text));
        if (it != problemIndex_.end()) return it->second;
        const int index = static_cast<int>(report_.problems.size());
        report_.problems.emplace_back(text);
        report_.counts.push_back(0);
        problemIndex_.emplace(std::string(text), index);
        return index;
    }

    // Registers the message at the rule's first failure, so rules that nothing broke add no entry
    // to the list of problems.
    int RuleProblem(int ruleIndex) {
        int& p = problemOfRule_[static_cast<std::size_t>(ruleIndex)];
        if (p < 0) p = Problem(rules_.rules[static_cast<std::size_t>(ruleIndex)].message);
        return p;
    }

    // Without a list of lines, row r is taken to be line r + 1; otherwise `lines` must have an
    // entry for each row.
    std::uint32_t LineOf(int row) const {
        return in_.lines.empty() ? static_cast<std::uint32_t>(row + 1) : in_.lines[static_cast<std::size_t>(row)];
    }

    void Add(std::uint32_t line, int row, std::string_view type, int field, std::string_view value, int problem,
             std::string detail = {}) {
        // Totals are raised before the cap is tested, so they stay exact even when the list of
        // findings is cut at kMaxListedFindings.
        ++report_.total;
        ++report_.counts[static_cast<std::size_t>(problem)];
        if (report_.findings.size() >= kMaxListedFindings) return;
        report_.findings.push_back(
            {line, row, std::string(type), field, std::string(value), problem, std::move(detail)});
    }
    // For the row being walked only, because the type comes from cells_. Passes that report on
    // another row, such as EndBlock and ReportRun, call Add with the type given.
    void AddAt(int row, int field, std::string_view value, int problem, std::string detail = {}) {
        Add(LineOf(row), row, cells_.empty() ? std::string_view() : cells_[1], field, value, problem,
            std::move(detail));
    }

    // Field numbers start at 1 and match the grid columns; column 0 holds no field. A field past
    // the end of a short row reads as empty.
    std::string_view Field(int k) const {
        return k < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(k)] : std::string_view();
    }

    // ---- structure

    // False when row 0 is a record of the file instead of its header.
    bool CheckHeader() {
        // When row 0 isn't the file's header, it is still skipped by the walk, and the only thing
        // to test is that an institution code was given for the header. The finding has row -1, as
        // no grid row stands behind it.
        if (!in_.headerInRow0) {
            if (Trim(in_.institutionCode).empty())
                Add(1, -1, shape_.headerType, 2, {}, Problem(check_text::kNoInstitution));
            return true;
        }
        if (table_.RowCount() == 0) return true;
        const std::string_view type = table_.Cell(1, 0);
        // The row is reported as not being the header and then, through the false result, walked
        // as an ordinary record, so its own rules are applied too.
        if (type != shape_.headerType) {
            Add(LineOf(0), 0, type, 1, type, Problem(check_text::kHeaderMissing));
            return false;
        }
        const std::string_view code = table_.Cell(2, 0);
        if (!in_.institutionCode.empty() && code != in_.institutionCode)
            Add(LineOf(0), 0, type, 2, code, Problem(check_text::kOtherInstitution), "esperado " + in_.institutionCode);
        return true;
    }

    // Tests one row: first its type, then its structure, then the rules of that type. A row of
    // unknown type gets one finding and goes no further, so it neither closes the current block
    // nor counts as a link.
    void CheckRow(int r) {
        table_.RowCells(r, cells_);
        const std::string_view type = Field(1);
        const int t = TypeIndex(type);
        if (t < 0) {
            if (type == shape_.headerType) {
                AddAt(r, 1, type, Problem(check_text::kHeaderRepeated));
            } else if (type.empty() && !in_.exactFieldCounts) {
                // Saved, a row without a type is an empty line (its other cells are not written).
                AddAt(r, 0, {}, Problem(check_text::kEmptyLine));
            } else {
                AddAt(r, 1, type, Problem(check_text::kUnknownType));
            }
            return;
        }
        const CheckRecordType& record = shape_.records[static_cast<std::size_t>(t)];
        NoteLink(type);
        CheckFieldCount(r, record);
        // Has to run before the rules: a main record clears blockKeys_ here, and keys that its own
        // rules then collect belong to the new block.
        CheckBlockOrder(r, type);
        for (const int index : rulesOfType_[static_cast<std::size_t>(t)]) Apply(r, index);
    }

    void CheckFieldCount(int r, const CheckRecordType& record) {
        // A layout without fields gives nothing to count against.
        if (record.fields <= 0) return;
        if (in_.exactFieldCounts) {
            // Less one for column 0, which holds no field: 24 stored cells are 23 fields.
            const int count = table_.StoredCellCount(r) - 1;
            if (count != record.fields)
                AddAt(r, 0, std::to_string(count), Problem(check_text::kFieldCount),
                      std::to_string(count) + " em vez de " + std::to_string(record.fields));
            return;
        }
        // Without exact counts, only filled cells beyond the layout matter, and the first one is
        // enough to report the row.
        for (int k = record.fields + 1; k < static_cast<int>(cells_.size()); ++k) {
            if (!cells_[static_cast<std::size_t>(k)].empty()) {
                AddAt(r, k, cells_[static_cast<std::size_t>(k)], Problem(check_text::kPastLayout));
                return;
            }
        }
    }

    // Follows the file's grouping, in which a main record is followed by its links. A main record
    // closes the block before it and opens its own.
    void CheckBlockOrder(int r, std::string_view type) {
        if (shape_.linkType.empty()) return;
        if (type == shape_.mainType) {
            EndBlock();
            blockMain_ = r;
            blockLinks_ = 0;
            blockKeys_.clear();
        } else if (type == shape_.linkType) {
            // blockMain_ is negative only until the first main record, so this catches links
            // placed ahead of it.
            if (blockMain_ < 0) AddAt(r, 1, type, Problem(check_text::kLinkWithoutMain));
            ++blockLinks_;
        }
    }

    // Called when the next main record or the end of the rows is reached. By then cells_ may hold
    // another row, so the finding is built from blockMain_ and the shape.
    void EndBlock() {
        if (blockMain_ >= 0 && blockLinks_ == 0 && shape_.mainNeedsLink)
            Add(LineOf(blockMain_), blockMain_, shape_.mainType, 1, shape_.mainType,
                Problem(check_text::kMainWithoutLink));
        blockMain_ = -1;
    }

    // ---- rules

    void Apply(int r, int index) {
        const CheckRule& rule = rules_.rules[static_cast<std::size_t>(index)];
        // A condition field that is empty or holds another value switches the rule off for this
        // row; for unico this also keeps the row's key out of the comparison.
        if (rule.conditionField && !rule.conditionValues.Contains(Field(rule.conditionField))) return;
        const auto fail = [&](int field, std::string detail = {}) {
            AddAt(r, field, Field(field), RuleProblem(index), std::move(detail));
        };
        // Rules over a set of fields point at the field that set them off.
        const int setField = rule.conditionField ? rule.conditionField : rule.fields.front();
        switch (rule.kind) {
            case RuleKind::OneFilled:
                // One filled field is enough and several are accepted. The rule gives at most one
                // finding per row, whatever the number of fields.
                if (std::none_of(rule.fields.begin(), rule.fields.end(), [&](int f) { return !Field(f).empty(); }))
                    fail(setField);
                return;
            case RuleKind::AnyOf:
                if (std::none_of(rule.fields.begin(), rule.fields.end(),
                                 [&](int f) { return rule.values.Contains(Field(f)); }))
                    fail(setField);
                return;
            case RuleKind::Unique: Collect(r, index); return;
            default: break;
        }
        for (const int f : rule.fields) {
            const std::string_view v = Field(f);
            if (rule.kind == RuleKind::Required) {
                // Spaces alone count as empty here. The other kinds leave only a truly empty field
                // alone, so a blank-looking value goes on to their own test.
                if (Trim(v).empty()) fail(f);
                continue;
            }
            // An optional field left empty breaks no format rule; to demand a value, a file needs
            // an obrigatorio rule beside it.
            if (v.empty()) continue;
            switch (rule.kind) {
                case RuleKind::Digits:
                    if (!AllDigits(v) || static_cast<int>(v.size()) < rule.low ||
                        static_cast<int>(v.size()) > rule.high)
                        fail(f);
                    break;
                case RuleKind::Domain:
                    if (!rule.values.Contains(v)) fail(f);
                    break;
                case RuleKind::Cpf:
                    if (v.size() != 11 || !AllDigits(v) || !IsValidCpf(v)) fail(f);
                    break;
                case RuleKind::Date:
                    if (CheckDate(v, in_.censusYear) != DateFault::None) fail(f);
                    break;
                case RuleKind::MonthYear:
                    if (CheckMonthYear(v, in_.censusYear) != DateFault::None) fail(f);
                    break;
                case RuleKind::Age: {
                    int year = 0;
                    // A date that is no date is the date rule's to report.
                    if (in_.censusYear <= 0 || CheckDate(v, 0, &year) == DateFault::NotDate) break;
                    // Only years count: in a 2024 census, "15121950" gives 74, though the birthday
                    // falls in December.
                    const int age = in_.censusYear - year;
                    if (age < rule.low || age > rule.high) fail(f, std::to_string(age) + " anos");
                    break;
                }
                case RuleKind::Emec:
                    // With no course list the rule is off, instead of failing each code.
                    // std::less<> compares the strings with a view directly, without building a
                    // string per lookup.
                    if (!emec_.empty() && !std::binary_search(emec_.begin(), emec_.end(), Trim(v), std::less<>{}))
                        fail(f);
                    break;
                case RuleKind::LessOrEqual: {
                    // Compared as numbers, so 9 is below 10. If either field doesn't parse, there
                    // is nothing to compare and no finding.
                    const auto a = ParseInt64(v), b = ParseInt64(Field(rule.otherField));
                    if (a && b && *a > *b) fail(f, "maior que o campo " + std::to_string(rule.otherField));
                    break;
                }
                default: break;
            }
        }
    }

    // ---- uniqueness

    void Collect(int r, int index) {
        const CheckRule& rule = rules_.rules[static_cast<std::size_t>(index)];
        // key_ is a member so that its room is reused from row to row.
        key_.clear();
        bool any = false;
        for (const int f : rule.fields) {
            key_.push_back(Field(f));
            any = any || !Field(f).empty();
        }
        if (!any) return;  // an empty key (a foreigner without CPF) repeats nothing
        // Keys within a block are compared at once by their text, in a plain list that a new main
        // record empties. The rule's index is part of the comparison, so two rules don't see each
        // other's keys.
        if (rule.perBlock) {
            std::string text = JoinKey(key_);
            for (const auto& [rule2, seen, line] : blockKeys_) {
                if (rule2 == index && seen == text) {
                    AddAt(r, rule.fields.front(), text, RuleProblem(index), "também na linha " + std::to_string(line));
                    return;
                }
            }
            // Only the first occurrence is stored, so a third one also points to the first line.
            blockKeys_.push_back({index, std::move(text), LineOf(r)});
            return;
        }
        // Across the whole file only a hash and a row number are stored. Both halves of the 64-bit
        // hash are folded into 32 bits; FindRepeated sorts out rows that share one by chance.
        const std::uint64_t h = HashKey(key_);
        unique_[static_cast<std::size_t>(index)].push_back(
            {static_cast<std::uint32_t>(h ^ (h >> 32)), static_cast<std::uint32_t>(r)});
    }

    static std::string JoinKey(std::span<const std::string_view> parts) {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i) text += '/';
            text += parts[i];
        }
        return text;
    }

    // Rebuilds the key from the table, as the walk kept only its hash.
    std::string KeyOfRow(const CheckRule& rule, int row) const {
        std::vector<std::string_view> parts;
        for (const int f : rule.fields) parts.push_back(table_.Cell(f, row));
        return JoinKey(parts);
    }

    void FindRepeated() {
        for (std::size_t index = 0; index < unique_.size(); ++index) {
            auto& entries = unique_[index];
            if (entries.empty()) continue;
            const CheckRule& rule = rules_.rules[index];
            // Sorting by hash puts equal keys side by side; sorting by row inside one hash keeps
            // file order, which ReportRun needs to tell the first occurrence from the repeats.
            std::sort(entries.begin(), entries.end(), [](const UniqueEntry& a, const UniqueEntry& b) {
                return a.hash != b.hash ? a.hash < b.hash : a.row < b.row;
            });
            for (std::size_t i = 0; i < entries.size();) {
                std::size_t j = i + 1;
                while (j < entries.size() && entries[j].hash == entries[i].hash) ++j;
                if (j - i > 1) ReportRun(rule, static_cast<int>(index), entries, i, j);
                i = j;
            }
            // Swapping with an empty vector gives the memory back at once, where clear() would
            // keep it while the next rule is sorted.
            std::vector<UniqueEntry>().swap(entries);
        }
    }

    // Rows of one hash, in file order: each repeats the first earlier row of the same key.
    void ReportRun(const CheckRule& rule, int index, const std::vector<UniqueEntry>& entries, std::size_t from,
                   std::size_t to) {
        // The first row of each distinct text in the run. If rows 5, 9 and 12 share a key, 9 and
        // 12 are reported against 5; a different key that merely has the same hash gets its own
        // entry and no finding.
        std::vector<std::pair<std::string, std::uint32_t>> firsts;
        for (std::size_t i = from; i < to; ++i) {
            const int row = static_cast<int>(entries[i].row);
            std::string key = KeyOfRow(rule, row);
            const auto seen = std::find_if(firsts.begin(), firsts.end(), [&](const auto& p) { return p.first == key; });
            if (seen == firsts.end()) {
                firsts.emplace_back(std::move(key), LineOf(row));
                continue;
            }
            Add(LineOf(row), row, table_.Cell(1, row), rule.fields.front(), key, RuleProblem(index),
                "também na linha " + std::to_string(seen->second));
        }
    }

    // ---- last year's links

    // The links of this file by CPF and course, gathered during the walk.
    void NoteLink(std::string_view type) {
        if (in_.previousLinks == nullptr || shape_.linkType.empty()) return;
        if (type == shape_.mainType) {
            // Copied into a string because cells_ is refilled by the next row, while the CPF is
            // needed for all the links that follow.
            cpfKeep_ = std::string(Field(4));
        } else if (type == shape_.linkType) {
            // Field 4 is the CPF in the main record and the course in the link. The parts must
            // have the same order as in FindPreviousLinks, or no hash would match.
            const std::string_view parts[] = {cpfKeep_, Trim(Field(4))};
            present_.push_back(HashKey(parts));
        }
    }

    // Looks up each previous link among the hashes of this file's links. The hash alone decides
    // here, which is why present_ keeps all 64 bits where UniqueEntry makes do with 32.
    void FindPreviousLinks() {
        if (in_.previousLinks == nullptr || in_.previousLinks->empty()) return;
        std::sort(present_.begin(), present_.end());
        // Registered before the loop, so this problem is listed with a count of 0 even if every
        // previous link is found.
        const int problem = Problem(check_text::kPreviousLinkMissing);
        for (const PreviousLink& link : *in_.previousLinks) {
            const std::string cpf = link.Cpf(), course = link.Course();
            const std::string_view parts[] = {cpf, course};
            if (!std::binary_search(present_.begin(), present_.end(), HashKey(parts)))
                Add(0, -1, shape_.linkType, 4, cpf + "/" + course, problem,
                    "linha " + std::to_string(link.Line()) + " do arquivo anterior");
        }
        // Frees the hashes before the report is sorted.
        std::vector<std::uint64_t>().swap(present_);
    }

    const CheckInput& in_;
    const CheckShape& shape_;
    const CheckRules& rules_;
    const StringGrid& table_;
    CheckReport report_;
    std::vector<std::vector<int>> rulesOfType_;
    // Index into the report's problems for each rule, -1 until its first failure.
    std::vector<int> problemOfRule_;
    std::unordered_map<std::string, int> problemIndex_;
    std::vector<std::string> emec_;
    std::vector<std::string_view> cells_;
    std::vector<std::string_view> key_;
    std::vector<std::vector<UniqueEntry>> unique_;
    // Row of the main record whose block is open, or -1.
    int blockMain_ = -1;
    int blockLinks_ = 0;
    std::string cpfKeep_;
    std::vector<std::uint64_t> present_;
    struct BlockKey {
        int rule;
        std::string key;
        std::uint32_t line;
    };
    std::vector<BlockKey> blockKeys_;
};

}  // namespace

// The report keeps a pointer to `shape`, so the shape must outlive it; input and rules are needed
// only during the call.
CheckReport RunCensusCheck(const CheckInput& input, const CheckShape& shape, const CheckRules& rules) {
    return Checker(input, shape, rules).Run();
}

// ---------------------------------------------------------------- files read for the check

CheckedFile ReadFileForCheck(const std::string& path) {
    CheckedFile file;
    DelimitedReader reader(path, '|');
    std::vector<std::string_view> fields;
    std::vector<std::string_view> cells;
    std::uint64_t expected = 1;  // the line the next record begins on when no line is empty
    while (reader.Next(fields)) {
        const std::uint64_t line = reader.Line();
        // The reader leaves empty lines out; a gap before a record is made of them,
        // unless the record before ran over several lines inside quotes.
        for (std::uint64_t l = expected; l < line; ++l) file.emptyLines.push_back(static_cast<std::uint32_t>(l));
        std::uint64_t breaks = 0;
        for (const std::string_view f : fields)
            for (const char c : f) breaks += c == '\n' || c == '\r';
        expected = line + 1 + breaks;
        cells.clear();
        // An empty cell goes ahead of the fields, so that field k lands in column k as
        // Checker::Field reads it.
        cells.emplace_back();
        cells.insert(cells.end(), fields.begin(), fields.end());
        file.rows.AppendRow(cells);
        file.lines.push_back(static_cast<std::uint32_t>(line));
    }
    // Empty lines after the last record are no line inside the file.
    file.notice = reader.Notice();
    return file;
}

// Packs both numbers into integers, with the digit counts beside them so that leading zeros
// survive. Returns false for an empty text, a non-digit or more than 19 digits; `out` may then be
// partly written and must not be used.
bool PreviousLink::Make(std::string_view cpf, std::string_view course, std::uint32_t line, PreviousLink& out) {
    const auto pack = [](std::string_view digits, std::uint64_t& number, std::uint8_t& count) {
        // Nineteen digits are the most that fit std::uint64_t for any value.
        if (!AllDigits(digits) || digits.size() > 19) return false;
        number = 0;
        for (const char c : digits) number = number * 10 + static_cast<std::uint64_t>(c - '0');
        count = static_cast<std::uint8_t>(digits.size());
        return true;
    };
    out.line_ = line;
    return pack(cpf, out.cpf_, out.cpfDigits_) && pack(course, out.course_, out.courseDigits_);
}

// Fills from the right over a string of zeros: 123 with a count of 5 gives "00123". The exact text
// matters, because FindPreviousLinks hashes it against the text in the current file.
std::string PreviousLink::Unpack(std::uint64_t number, std::uint8_t count) {
    std::string digits(count, '0');
    for (std::size_t i = count; i > 0 && number > 0; --i, number /= 10)
        digits[i - 1] = static_cast<char>('0' + number % 10);
    return digits;
}

// Reads last year's student file for the links whose field 7 is 2 or 3, each joined to the CPF of
// the main record above it. Links that PreviousLink::Make refuses are left out without an error.
std::vector<PreviousLink> ReadPreviousLinks(const std::string& path) {
    std::vector<PreviousLink> links;
    DelimitedReader reader(path, '|');
    // About one open link for every 220 bytes of a student file: room for
    // them at once instead of doubling past them.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Only an estimate: a file of 22,000,000 bytes reserves room for 100,000 links. If the size
    // can't be read, the vector simply grows as needed.
    if (!error) links.reserve(static_cast<std::size_t>(size / 220));
    std::vector<std::string_view> fields;
    std::string cpf;
    // Counts fields from 1, as the layouts do, and reads past the end as empty.
    const auto field = [&](std::size_t k) { return k <= fields.size() ? fields[k - 1] : std::string_view(); };
    bool first = true;
    while (reader.Next(fields)) {
        const std::string_view type = field(1);
        // The exchange makes this test run on the first record only. A file without records skips
        // it and gives an empty list.
        if (std::exchange(first, false) && type != "40")
            throw FileError("O arquivo " + path +
                            " não é um arquivo de alunos: a primeira linha deve ser o registro 40.");
        if (type == "41") {
            // Replaced at each main record even when empty, so links under a student without a CPF
            // are skipped and not given to the student before.
            cpf = std::string(Trim(field(4)));
        } else if (type == "42" && !cpf.empty() && (field(7) == "2" || field(7) == "3")) {
            PreviousLink link;
            if (PreviousLink::Make(cpf, Trim(field(4)), static_cast<std::uint32_t>(reader.Line()), link))
                links.push_back(link);
        }
    }
    return links;
}

std::vector<std::string> ReadEmecCodes(const std::string& path) {
    StringGrid courses;
    LoadEmecCourseList(courses, path);
    return EmecCodesOf(courses);
}

// Takes column 0 below the title row, in the grid's order and with repeats kept; the Checker sorts
// its own copy.
std::vector<std::string> EmecCodesOf(const StringGrid& courses) {
    std::vector<std::string> codes;
    for (int r = 1; r < courses.RowCount(); ++r) {
        const std::string_view code = Trim(courses.Cell(0, r));
        if (!code.empty()) codes.emplace_back(code);
    }
    return codes;
}

}  // namespace quiralto
