/*
 * Turns the command line into options, or throws SampleError with a message for the user. The
 * parser goes through the arguments once, storing options as they come and setting the other words
 * aside. Checks that depend on the kind of file wait until the end, because options may stand
 * before the kind. The count is settled last, since its default and limit come from the table row
 * of the kind.
 */
#include "tools/sample/options.h"

#include <charconv>
#include <limits>

namespace quiralto::sample {

namespace {

// A kind as typed on the command line, with its limits. maxCount is itself allowed; the 9,000,000
// for students and teachers is the number of values from 1,000,000 to 9,999,999.
struct KindInfo {
    std::string_view name;
    Kind kind;
    std::size_t defaultCount;
    std::size_t maxCount;
};

// Students and teachers get distinct seven-digit numbers, which bounds
// their count; a course list beyond some thousands is no longer plausible
// and would run out of short e-MEC codes.
constexpr KindInfo kinds[] = {
    {"aluno", Kind::Student, 1000, 9'000'000}, {"docente", Kind::Teacher, 1000, 9'000'000},
    {"curso", Kind::Course, 60, 100'000},      {"laboratorio", Kind::Laboratory, 1000, 9'000'000},
    {"emec", Kind::EmecList, 60, 100'000},
};

// The match is exact, including case. The result points into the constant table and stays valid
// for the whole run; an unknown name gives null.
const KindInfo* findKind(std::string_view name) {
    for (const auto& info : kinds)
        if (info.name == name) return &info;
    return nullptr;
}

// Accepts a number only if it fills the whole text and lies within low and high, both included.
// "12x" fails because reading stops before the end, a number too large for the type fails in
// from_chars, and so does "-1" for an unsigned type.
template <typename Number> Number parseNumber(std::string_view option, std::string_view text, Number low, Number high) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < low ||
        value > high)
        throw SampleError("valor inválido para " + std::string(option) + ": " + std::string(text));
    return value;
}

// The institution code is checked as digits but kept as text, so leading zeros survive.
bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Works on views into the argument strings, so the vector must stay alive and unchanged while
// parse runs. What goes into the options is copied.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    ParsedCommandLine parse() {
        ParsedCommandLine parsed;
        std::optional<std::size_t> count;
        std::vector<std::string_view> positional;
        for (index_ = 0; index_ < arguments_.size(); ++index_) {
            std::string_view argument = arguments_[index_];
            // Help ends the parsing at once: later arguments are not looked at and no kind or
            // output is needed. An error in an earlier argument is still thrown first.
            if (argument == "--help" || argument == "-h") {
                parsed.helpRequested = true;
                return parsed;
            }
            // A lone "-" counts as an ordinary word. "--" has no special meaning and ends up as an
            // unknown option.
            if (!argument.starts_with("-") || argument == "-") {
                positional.push_back(argument);
                continue;
            }
            // Splits at the first equals sign, so "--emec=a=b.csv" gives the value "a=b.csv".
            // "--count=" has an empty value, which is not the same as having none.
            const auto equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            inlineValue_ =
                equals == std::string_view::npos ? std::optional<std::string_view>{} : argument.substr(equals + 1);
            auto& options = parsed.options;
            if (name == "--latin1") {
                if (inlineValue_) throw SampleError("a opção --latin1 não leva valor");
                options.encoding = Encoding::Latin1;
            } else if (name == "--count") {
                // Any size passes for now; applyCount sets the real limit once the kind is known.
                // If an option is given twice, the last value stands.
                count = parseNumber<std::size_t>(name, value(name), 0, std::numeric_limits<std::size_t>::max());
            } else if (name == "--seed") {
                options.seed =
                    parseNumber<std::uint64_t>(name, value(name), 0, std::numeric_limits<std::uint64_t>::max());
            } else if (name == "--ies") {
                options.institution = value(name);
                if (!allDigits(options.institution))
                    throw SampleError("valor inválido para --ies: " + options.institution);
            } else if (name == "--year") {
                options.censusYear = parseNumber<int>(name, value(name), 1990, 2999);
            } else if (name == "--emec") {
                options.emecList = std::filesystem::path(std::string(value(name)));
            } else if (name == "--two-links") {
                options.twoLinksPercent = parseNumber<unsigned>(name, value(name), 0, 100);
            } else if (name == "--links") {
                // Starts at 1 because applyPositional reads 0 as "option not given".
                options.linksPerTeacher = parseNumber<unsigned>(name, value(name), 1, 20);
            } else if (name == "--faults") {
                if (inlineValue_) throw SampleError("a opção --faults não leva valor");
                options.faults = true;
            } else if (name == "--legacy") {
                if (inlineValue_) throw SampleError("a opção --legacy não leva valor");
                options.legacyLayout = true;
            } else {
                throw SampleError("opção desconhecida: " + std::string(name));
            }
        }
        // This order is required: applyPositional finds the kind that applyCount then uses.
        applyPositional(parsed.options, positional);
        applyCount(parsed.options, count);
        return parsed;
    }

private:
    // Takes the value after the equals sign or else the next argument, moving index_ so that the
    // loop does not see it again. The next argument is taken whatever it looks like: in "--count
    // --seed", "--seed" is read as the count and refused.
    std::string_view value(std::string_view option) {
        if (inlineValue_) return *inlineValue_;
        if (index_ + 1 >= arguments_.size()) throw SampleError("falta o valor de " + std::string(option));
        return arguments_[++index_];
    }

    // Exactly two words are expected, the kind first and the output second, wherever options stand
    // between them.
    void applyPositional(Options& options, const std::vector<std::string_view>& positional) {
        if (positional.size() < 2) throw SampleError("informe o tipo de arquivo e o arquivo de saída (veja --help)");
        if (positional.size() > 2) throw SampleError("argumento a mais: " + std::string(positional[2]));
        kind_ = findKind(positional[0]);
        if (kind_ == nullptr)
            throw SampleError("tipo de arquivo desconhecido: " + std::string(positional[0]) +
                              " (use aluno, docente, curso, laboratorio ou emec)");
        options.kind = kind_->kind;
        options.output = std::filesystem::path(std::string(positional[1]));
        // From here on, options that have no meaning for the chosen kind are refused instead of
        // being ignored.
        if (options.kind == Kind::EmecList && options.faults)
            throw SampleError("a opção --faults não vale para o tipo emec");
        if (options.kind == Kind::EmecList && options.emecList)
            throw SampleError("a opção --emec não vale para o tipo emec");
        if (options.kind != Kind::Teacher && (options.linksPerTeacher != 0 || options.legacyLayout))
            throw SampleError("as opções --links e --legacy valem só para o tipo docente");
    }

    void applyCount(Options& options, std::optional<std::size_t> count) {
        // The default replaces only a missing count; an explicit 0 is kept.
        options.count = count.value_or(kind_->defaultCount);
        if (options.count > kind_->maxCount)
            throw SampleError("--count deve ficar entre 0 e " + std::to_string(kind_->maxCount) + " para " +
                              std::string(kind_->name));
    }

    const std::vector<std::string>& arguments_;
    // A member rather than a loop variable, because value() also moves it forward.
    std::size_t index_ = 0;
    // The value attached to the current option; set anew for each option, so none carries over.
    std::optional<std::string_view> inlineValue_;
    // Null until applyPositional has found the kind.
    const KindInfo* kind_ = nullptr;
};

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) { return Parser(arguments).parse(); }

// The counts in this text repeat the defaults in the table of kinds and have to be changed along
// with them.
std::string_view helpText() {
    return R"(Uso: quiralto-sample TIPO [opções] SAÍDA
       quiralto-sample --help

Gera dados de exemplo do Censo da Educação Superior, sempre os mesmos
para a mesma semente.

TIPO
  aluno        arquivo de migração de alunos (registros 40, 41 e 42)
  docente      arquivo de migração de docentes (registros 30, 31 e 32)
  curso        arquivo de migração de cursos (registros 20 e 21)
  laboratorio  arquivo de migração de laboratórios (registros 10, 11 e 12)
  emec         lista de cursos do e-MEC (CSV)

Opções
  --count N         quantidade de alunos, docentes, laboratórios ou cursos
                    (padrão: 1000; 60 para curso e emec)
  --seed S          semente (padrão: 1)
  --ies CÓDIGO      código da IES no cabeçalho (padrão: 1234)
  --year AAAA       ano do censo (padrão: 2024)
  --emec LISTA.csv  usa os códigos de curso dessa lista; sem ela, usa os
                    60 cursos que "emec" gera com a mesma semente
  --latin1          grava em ISO-8859-1 em vez de UTF-8
  --two-links P     percentual de alunos com transferência interna, isto
                    é, com dois registros 42 (padrão: 5)
  --links N         docentes: N registros 32 (cursos distintos) por docente;
                    sem a opção, de 1 a 4
  --legacy          docentes: leiaute do ano anterior, registros 31 de 37
                    campos, sem o campo 15 (visão monocular); o Tirvesk o
                    converte ao abrir
  --faults          planta nos primeiros registros um erro de cada tipo que
                    o "Verificar" dos programas encontra (CPF inválido, data
                    31/02, curso fora da lista do e-MEC, CPF repetido, ...)
)";
}

}  // namespace quiralto::sample
