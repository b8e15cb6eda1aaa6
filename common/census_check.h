// The check of a migration file before it goes to INEP: the structure of
// the file (header, record types, field counts, block order, empty lines)
// and the rules of a rules file, walked over the table once.
//
// A rules file is comma-separated, a title line, then one rule a line:
//
//     tipo,campo,regra,argumento,mensagem
//     41,4,cpf,,CPF inválido
//     42,9,se 7=6 entao obrigatorio,,aluno formado sem semestre de conclusão
//     42,29-39,se 28=0 entao dominio,0,tipo de financiamento marcado sem financiamento
//
// "campo" is a field, a range "13-22" or a list "48;50;52;54"; a value rule
// (digitos, dominio, cpf, data, mesano, idade, emec) lets an empty field pass
// and `obrigatorio` is the rule that wants it filled. Lines whose first
// field starts with "#" are comments.
//
// The check never changes the table it reads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/string_grid.h"

namespace quiralto {

// A rules file that cannot be used: the message names the file and the line.
class CheckRulesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RuleKind {
    Required,     // obrigatorio
    Digits,       // digitos N or N-M
    Domain,       // dominio 0-6 / 1;2;3
    Cpf,          // cpf
    Date,         // data DDMMAAAA
    MonthYear,    // mesano MMAAAA
    Age,          // idade MIN-MAX at 31/12 of the census year
    Emec,         // emec: a code of the institution's e-MEC list
    OneFilled,    // um-de: at least one of the fields filled
    AnyOf,        // algum VALUES: at least one of the fields holds one of the values
    LessOrEqual,  // menor-igual B: each field ≤ field B, as numbers
    Unique,       // unico [bloco]: the fields' values once in the file (or in a block)
};

// Codes as the rules write them: "0-6", "1;3-6", "A;B". A decimal value
// without leading zeros is matched against the ranges; any other text
// must equal an item as written.
struct CodeSet {
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    std::vector<std::string> texts;
    bool Contains(std::string_view value) const;
    // Most codes are one character: those are answered from a table.
    void Prepare();

private:
    std::array<bool, 256> oneChar_{};
    bool prepared_ = false;
};

struct CheckRule {
    int line = 0;  // in the rules file
    std::string type;
    std::vector<int> fields;
    RuleKind kind = RuleKind::Required;
    // `se FIELD=VALUES entao`: the rule applies to records whose field holds one of the values.
    int conditionField = 0;  // 0: always
    CodeSet conditionValues;
    CodeSet values;         // dominio, algum
    int low = 0, high = 0;  // digitos, idade
    int otherField = 0;     // menor-igual
    bool perBlock = false;  // unico bloco
    std::string message;
};

struct CheckRules {
    std::string fileName;  // as the messages name it
    std::vector<CheckRule> rules;
};

// Throws CheckRulesError.
CheckRules ParseCheckRules(std::string_view text, std::string_view fileName);
// Throws CheckRulesError (also when the file cannot be read).
CheckRules ReadCheckRules(const std::string& path);

// ---------------------------------------------------------------- the module's shape

struct CheckRecordType {
    std::string type;
    int fields = 0;                  // the layout's field count
    std::vector<std::string> names;  // names[k] names field k (may be shorter)
};

struct CheckShape {
    std::string headerType;      // "40"
    std::string mainType;        // "41"
    std::string linkType;        // "42"; empty for a module of one record type
    bool mainNeedsLink = false;  // every 41 followed by at least one 42
    std::vector<CheckRecordType> records;
};

// The structure of the four modules, from the layouts' names and field counts.
enum class CheckModule { Student, Teacher, Course, Laboratory };
// "aluno", "docente", "curso", "laboratorio"; throws std::invalid_argument otherwise.
CheckModule CheckModuleNamed(std::string_view name);
std::string_view HeaderTypeOf(CheckModule module);
// The rules files of the modules, installed beside the layout files.
inline constexpr std::string_view kRulesStudent = "Regras_Al2024.csv";
inline constexpr std::string_view kRulesTeacher = "Regras_Doc.csv";
inline constexpr std::string_view kRulesCourse = "Regras_Cur.csv";
inline constexpr std::string_view kRulesLaboratory = "Regras_Lab.csv";
std::string_view RulesFileOf(CheckModule module);
// The shape with the layout grids (title row: row k describes field k;
// without it row k - 1 does). `link` may be empty for one layout.
CheckShape ShapeOf(CheckModule module, const StringGrid& mainLayout, const StringGrid* linkLayout,
                   bool layoutTitleRow = true);

// ---------------------------------------------------------------- the check

// An open link of last year's file (a student in situation 2 or 3). A
// million of them are held at once: the CPF and the course code, both
// digits, are kept as numbers with their digit count (a leading zero kept).
class PreviousLink {
public:
    // False when either is not digits (up to 19): such a link is no link INEP takes.
    static bool Make(std::string_view cpf, std::string_view course, std::uint32_t line, PreviousLink& out);
    std::string Cpf() const { return Unpack(cpf_, cpfDigits_); }
    std::string Course() const { return Unpack(course_, courseDigits_); }
    std::uint32_t Line() const { return line_; }

private:
    static std::string Unpack(std::uint64_t number, std::uint8_t count);
    std::uint64_t cpf_ = 0, course_ = 0;
    std::uint32_t line_ = 0;
    std::uint8_t cpfDigits_ = 0, courseDigits_ = 0;
};

struct CheckInput {
    const StringGrid* table = nullptr;  // data records from row 1
    // Row 0 is the file's header record (a file read for the check); false:
    // the table's title row, the header being written from the code.
    bool headerInRow0 = false;
    std::string institutionCode;
    int censusYear = 0;
    // Records hold their fields as read (a file read for the check): the
    // field count is checked exactly. Otherwise only text past the layout,
    // which saving would drop, is found.
    bool exactFieldCounts = false;
    // The file line of each row (a file read for the check); empty: row + 1.
    std::vector<std::uint32_t> lines;
    std::vector<std::uint32_t> emptyLines;
    // Codes of the e-MEC list; nothing checked without one.
    const std::vector<std::string>* emecCodes = nullptr;
    const std::vector<PreviousLink>* previousLinks = nullptr;
    // Called now and then with the rows walked and the total.
    std::function<void(std::int64_t, std::int64_t)> progress;
};

struct CheckFinding {
    std::uint32_t line = 0;  // 0: no line of this file (a link of last year's file)
    int row = -1;            // the table's row, -1 when none
    std::string type;
    int field = 0;  // 0: the record as a whole
    std::string value;
    int problem = 0;     // index into CheckReport::problems
    std::string detail;  // appended to the problem ("linha 12")
};

struct CheckReport {
    std::vector<std::string> problems;   // the sentences, in the order first found
    std::vector<std::int64_t> counts;    // findings of each problem
    std::vector<CheckFinding> findings;  // at most kMaxListedFindings, in line order
    std::int64_t total = 0;
    const CheckShape* shape = nullptr;

    std::string ProblemText(const CheckFinding& f) const;
    std::string FieldName(const CheckFinding& f) const;
};

// A file of the wrong layout would list every record; the counts stay exact.
inline constexpr std::size_t kMaxListedFindings = 100000;

// The problems of the built-in structure check.
namespace check_text {
inline constexpr std::string_view kHeaderMissing = "o arquivo não começa pelo registro de cabeçalho";
inline constexpr std::string_view kHeaderRepeated = "registro de cabeçalho repetido";
inline constexpr std::string_view kOtherInstitution = "cabeçalho com o código de outra IES";
inline constexpr std::string_view kNoInstitution = "código da IES não configurado: o cabeçalho seria gravado sem ele";
inline constexpr std::string_view kUnknownType = "tipo de registro desconhecido neste módulo";
inline constexpr std::string_view kEmptyLine = "linha vazia no arquivo";
inline constexpr std::string_view kFieldCount = "número de campos diferente do leiaute";
inline constexpr std::string_view kPastLayout = "texto além do último campo do leiaute (não seria gravado)";
inline constexpr std::string_view kLinkWithoutMain = "registro de vínculo sem o registro da pessoa antes dele";
inline constexpr std::string_view kMainWithoutLink = "registro sem nenhum registro de vínculo depois dele";
inline constexpr std::string_view kPreviousLinkMissing = "vínculo informado no censo anterior não encontrado";
}  // namespace check_text

// Throws CheckRulesError when a rule names a record type or a field the
// module does not have.
CheckReport RunCensusCheck(const CheckInput& input, const CheckShape& shape, const CheckRules& rules);

// ---------------------------------------------------------------- files read for the check

struct CheckedFile {
    StringGrid rows;  // row 0 the header, field k in column k, each record's own field count
    std::vector<std::uint32_t> lines;
    std::vector<std::uint32_t> emptyLines;
    std::string notice;  // how stray quotes were read
};
// Throws FileError.
CheckedFile ReadFileForCheck(const std::string& path);

// The open student links (situation 2 or 3) of last year's student file,
// read a record at a time. Throws FileError, also for a file that is not
// a student file (its first record not the header 40).
std::vector<PreviousLink> ReadPreviousLinks(const std::string& path);

// The codes (first column, trimmed) of an e-MEC list grid with a title row.
std::vector<std::string> EmecCodesOf(const StringGrid& courses);
// The codes of an e-MEC list file. Throws FileError.
std::vector<std::string> ReadEmecCodes(const std::string& path);

// The report as CSV: a title line, one finding a line, comma-separated,
// UTF-8 with a byte-order mark, lines ended by CR LF.
std::string CheckReportCsv(const CheckReport& report);

}  // namespace quiralto
