/*
 * Builds the course list in one of two ways and writes it as delimited text. generateCourses walks
 * shuffled copies of a built-in catalog and fills in the rest from one random sequence, so the
 * order of the draws decides what a seed gives. readCourseList takes the eleven text columns from
 * a file, derives the flags from them and makes up the remaining numbers from the seed and the
 * course code. The writer and the row reader share one column order and must change together.
 */
#include "tools/sample/courses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string_view>
#include <unordered_set>

#include "tools/sample/csv.h"
#include "tools/sample/random.h"

namespace quiralto::sample {

namespace {

enum class Degree { Bachelor, Licentiate, Technologist, AreaOfEntry };

// One course that can be offered. The shifts apply to presential offers, and distanceAllowed
// merely permits a distance offer, which makeCourse then decides by a draw.
struct CatalogEntry {
    std::string_view name;
    Degree degree;
    int workloadHours;
    int durationYears;
    unsigned shifts;
    bool distanceAllowed;
};

// The values are single bits, so a table entry can combine them: M | N is 1 | 4 = 5, which
// shiftCount counts as two shifts.
constexpr unsigned M = Morning, V = Afternoon, N = Evening, I = FullTime;

// The array size is also the length of a round in generateCourses, so adding, removing or moving
// an entry changes the courses that a seed gives. A name may occur under two degrees, as CIÊNCIAS
// BIOLÓGICAS does; courses are told apart by code.
constexpr std::array<CatalogEntry, 51> catalog{{
    {"ADMINISTRAÇÃO", Degree::Bachelor, 3000, 4, M | N, true},
    {"CIÊNCIAS CONTÁBEIS", Degree::Bachelor, 3000, 4, N, true},
    {"CIÊNCIAS ECONÔMICAS", Degree::Bachelor, 3000, 4, M | N, false},
    {"DIREITO", Degree::Bachelor, 3700, 5, M | N, false},
    {"ENGENHARIA CIVIL", Degree::Bachelor, 3600, 5, I, false},
    {"ENGENHARIA ELÉTRICA", Degree::Bachelor, 3600, 5, I, false},
    {"ENGENHARIA MECÂNICA", Degree::Bachelor, 3600, 5, I, false},
    {"ENGENHARIA DE PRODUÇÃO", Degree::Bachelor, 3600, 5, I | N, false},
    {"ENGENHARIA QUÍMICA", Degree::Bachelor, 3600, 5, I, false},
    {"ENGENHARIA AMBIENTAL E SANITÁRIA", Degree::Bachelor, 3600, 5, I, false},
    {"AGRONOMIA", Degree::Bachelor, 3600, 5, I, false},
    {"ZOOTECNIA", Degree::Bachelor, 3600, 5, I, false},
    {"MEDICINA VETERINÁRIA", Degree::Bachelor, 4000, 5, I, false},
    {"ENFERMAGEM", Degree::Bachelor, 4000, 5, I, false},
    {"FARMÁCIA", Degree::Bachelor, 4000, 5, I, false},
    {"NUTRIÇÃO", Degree::Bachelor, 3200, 4, I | N, false},
    {"FISIOTERAPIA", Degree::Bachelor, 4000, 5, I, false},
    {"ODONTOLOGIA", Degree::Bachelor, 4000, 5, I, false},
    {"PSICOLOGIA", Degree::Bachelor, 4000, 5, M | N, false},
    {"ARQUITETURA E URBANISMO", Degree::Bachelor, 3600, 5, I, false},
    {"CIÊNCIA DA COMPUTAÇÃO", Degree::Bachelor, 3200, 4, I | N, false},
    {"SISTEMAS DE INFORMAÇÃO", Degree::Bachelor, 3000, 4, N, true},
    {"JORNALISMO", Degree::Bachelor, 3000, 4, M, false},
    {"SERVIÇO SOCIAL", Degree::Bachelor, 3000, 4, N, true},
    {"ESTATÍSTICA", Degree::Bachelor, 3000, 4, M, false},
    {"CIÊNCIAS BIOLÓGICAS", Degree::Bachelor, 3200, 4, I, false},
    {"CIÊNCIA, TECNOLOGIA E INOVAÇÃO", Degree::Bachelor, 2400, 3, I | N, false},
    {"PEDAGOGIA", Degree::Licentiate, 3200, 4, V | N, true},
    {"MATEMÁTICA", Degree::Licentiate, 3200, 4, N, true},
    {"FÍSICA", Degree::Licentiate, 3200, 4, N, false},
    {"QUÍMICA", Degree::Licentiate, 3200, 4, N, false},
    {"CIÊNCIAS BIOLÓGICAS", Degree::Licentiate, 3200, 4, N, true},
    {"HISTÓRIA", Degree::Licentiate, 3200, 4, M | N, true},
    {"GEOGRAFIA", Degree::Licentiate, 3200, 4, N, true},
    {"EDUCAÇÃO FÍSICA", Degree::Licentiate, 3200, 4, M | N, false},
    {"LETRAS - PORTUGUÊS, INGLÊS E RESPECTIVAS LITERATURAS", Degree::Licentiate, 3400, 4, N, true},
    {"LETRAS - LÍNGUA PORTUGUESA", Degree::Licentiate, 3200, 4, N, true},
    {"MÚSICA", Degree::Licentiate, 3200, 4, V, false},
    {"ARTES VISUAIS", Degree::Licentiate, 3200, 4, V, true},
    {"FILOSOFIA", Degree::Licentiate, 3200, 4, N, true},
    {"CIÊNCIAS SOCIAIS", Degree::Licentiate, 3200, 4, N, false},
    {"ANÁLISE E DESENVOLVIMENTO DE SISTEMAS", Degree::Technologist, 2400, 3, N, true},
    {"GESTÃO AMBIENTAL", Degree::Technologist, 2400, 3, N, true},
    {"REDES DE COMPUTADORES", Degree::Technologist, 2400, 3, N, false},
    {"AGRONEGÓCIO", Degree::Technologist, 2400, 3, N, true},
    {"GASTRONOMIA", Degree::Technologist, 2400, 3, M | N, false},
    {"LOGÍSTICA", Degree::Technologist, 2400, 3, N, true},
    {"ABI - ENGENHARIAS", Degree::AreaOfEntry, 3600, 5, I, false},
    {"ABI - CIÊNCIAS EXATAS", Degree::AreaOfEntry, 3200, 4, M, false},
    {"ABI - LETRAS", Degree::AreaOfEntry, 3200, 4, N, false},
    {"ABI - CIÊNCIAS BIOLÓGICAS", Degree::AreaOfEntry, 3200, 4, I, false},
}};

// courseFromRow recognises a distance course by "EAD" and an extinct one by the exact text
// "Extinto", so a written list gives the same two flags when read back.
constexpr std::string_view presential = "Educação Presencial";
constexpr std::string_view distanceModality = "EAD";
constexpr std::string_view active = "Em atividade";
constexpr std::string_view extinctSituation = "Extinto";

std::string_view degreeText(Degree degree) {
    switch (degree) {
        case Degree::Bachelor: return "Bacharelado";
        // setIndicators compares the degree with this same text to choose the share of assessed
        // courses; change both together.
        case Degree::Licentiate: return "Licenciatura";
        case Degree::Technologist: return "Tecnológico";
        case Degree::AreaOfEntry: return "Área Básica de Ingresso (ABI)";
    }
    return {};
}

int shiftCount(unsigned shifts) { return std::popcount(shifts); }

// Older courses carry the shorter codes of the early e-MEC years.
std::string uniqueCode(Random& random, std::unordered_set<std::string>& used) {
    // A code already in use is thrown away and its length is drawn again too, so the loop can
    // still end when the shorter codes run out.
    for (;;) {
        const int digits = choose<int>(random, {{5, 25}, {6, 35}, {7, 40}});
        // The smallest number with that many digits. Nine times as many follow: for 5 digits,
        // 10,000 plus 0 to 89,999 covers 10,000 to 99,999, so a code has no leading zero.
        const std::uint32_t low = digits == 5 ? 10'000 : digits == 6 ? 100'000 : 1'000'000;
        auto code = std::to_string(low + random.below(low * 9));
        if (used.insert(code).second) return code;
    }
}

void setIndicators(Course& course, Random& random, int censusYear) {
    // Area-of-entry courses are not assessed; few technologist ones were.
    const bool assessed = !course.areaOfEntry && random.percent(course.degree == "Tecnológico" ? 40 : 85);
    // The four indicator columns stay empty for a course that was not assessed.
    if (!assessed) return;
    // One to three years back: a 2024 census gives 2021 to 2023.
    const int year = censusYear - random.between(1, 3);
    const int enade = choose<int>(random, {{1, 3}, {2, 12}, {3, 42}, {4, 33}, {5, 10}});
    course.enade = std::to_string(enade);
    course.enadeYear = std::to_string(year);
    if (random.percent(90)) {
        // Stays within one step of the Enade value and inside 1 to 5, so a 5 with +1 remains 5.
        const int cpc = std::clamp(enade + random.between(-1, 1), 1, 5);
        course.cpc = std::to_string(cpc);
        course.cpcYear = course.enadeYear;
    }
}

Course makeCourse(const CatalogEntry& entry, Random& random, const Places& places, std::size_t round, std::string code,
                  int censusYear) {
    Course course;
    course.code = std::move(code);
    course.degree = degreeText(entry.degree);
    course.name = entry.name;
    course.licentiate = entry.degree == Degree::Licentiate;
    course.areaOfEntry = entry.degree == Degree::AreaOfEntry;
    // The draw is made only for entries that allow distance. Adding or dropping a draw here shifts
    // the random sequence for the courses that follow.
    course.distance = entry.distanceAllowed && random.percent(20);
    course.modality = course.distance ? distanceModality : presential;
    course.extinct = !course.areaOfEntry && random.percent(3);
    course.situation = course.extinct ? extinctSituation : active;

    // The first offer of a course is mostly at the main campus, repeated
    // offers of the same course at the others; distance courses are run
    // from the main campus.
    const auto campuses = places.campusTowns();
    // Entry 0 of the campus towns is the main campus. The draw below may land on it as well: with
    // three towns, a first offer leaves it in about 45% * 2/3 = 30% of cases.
    std::size_t campus = 0;
    if (!course.distance && (round > 0 || random.percent(45)))
        campus = (round + random.below(static_cast<std::uint32_t>(campuses.size()))) % campuses.size();
    course.place = campuses[campus].name;

    // Must be set before the seats, which are counted per shift below.
    course.shifts = course.distance ? 0u : entry.shifts;
    course.workloadHours = entry.workloadHours;
    course.durationYears = entry.durationYears;
    // Presential courses get 30 to 100 seats for each shift, so M | N gives 60 to 200. Distance
    // courses have no shift bits and would come out with 0 seats by that formula, hence their own
    // range of 100 to 500.
    course.yearlySeats =
        course.distance ? random.between(10, 50) * 10 : random.between(3, 10) * 10 * shiftCount(course.shifts);
    course.authorizedSeats = std::to_string(course.yearlySeats);
    setIndicators(course, random, censusYear);
    return course;
}

// Changes ASCII letters only; the bytes of accented UTF-8 letters pass through. That is enough for
// finding "LICENCIATURA", which has no accents.
std::string upper(std::string text) {
    for (auto& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of nothing but blanks and tabs becomes empty. Past this check the search from the end
    // is sure to find something.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// A row cut short reads as if its remaining columns were empty, instead of reaching past its end.
std::string column(const std::vector<std::string>& row, std::size_t index) {
    return index < row.size() ? row[index] : std::string{};
}

std::uint64_t codeHash(std::string_view code) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    // The cast gives accented bytes the same value whether char is signed or not, so a code hashes
    // alike on different platforms.
    for (const char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

Course courseFromRow(const std::vector<std::string>& row, std::uint64_t seed) {
    Course course;
    course.code = trimmed(column(row, 0));
    course.degree = column(row, 1);
    course.modality = column(row, 2);
    course.name = column(row, 3);
    course.place = column(row, 4);
    course.situation = column(row, 5);
    course.authorizedSeats = column(row, 6);
    course.cpc = column(row, 7);
    course.cpcYear = column(row, 8);
    course.enade = column(row, 9);
    course.enadeYear = column(row, 10);

    course.distance =
        course.modality.find("EAD") != std::string::npos || course.modality.find("Distância") != std::string::npos;
    course.licentiate = upper(course.degree).find("LICENCIATURA") != std::string::npos;
    // Matches names such as "ABI - LETRAS"; the blank keeps a longer word that merely begins with
    // ABI from matching.
    course.areaOfEntry = course.name.find("ABI ") != std::string::npos;
    // Looks at the whole row rather than the situation column alone. The cell must be exactly
    // "Extinto" once trimmed.
    course.extinct =
        std::any_of(row.begin(), row.end(), [](const std::string& cell) { return trimmed(cell) == extinctSituation; });

    // What the list does not say is made up, the same way for a code
    // every time the same seed is used.
    Random random(seed ^ codeHash(course.code), Stream::Courses);
    if (!course.distance)
        course.shifts = choose<unsigned>(random, {{N, 35}, {I, 25}, {M | N, 20}, {M, 10}, {V | N, 10}});
    course.durationYears = random.between(4, 5);
    course.workloadHours = random.between(24, 40) * 100;
    int seats = 0;
    const auto& text = course.authorizedSeats;
    // Leading digits are enough: "120 vagas" gives 120. Empty text, text that starts with no
    // number, zero, a negative number and one too large for int all fall back to 50.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), seats);
    course.yearlySeats = parsed.ec == std::errc{} && seats > 0 ? seats : 50;
    return course;
}

}  // namespace

// The count only ends the loop and reserves space; it never enters a draw. This is what makes a
// shorter list the beginning of a longer one.
CourseList generateCourses(std::uint64_t seed, int censusYear, std::size_t count, const Places& places) {
    Random random(seed, Stream::Courses);
    std::unordered_set<std::string> usedCodes;
    std::array<std::size_t, catalog.size()> order{};
    CourseList courses;
    courses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With 51 catalog entries and 60 courses, indexes 0 to 50 form round 0, and 51 to 59 are
        // nine repeated offers in round 1.
        const std::size_t round = i / catalog.size();
        const std::size_t position = i % catalog.size();
        if (position == 0) {
            // Each round offers every catalog course once, in a new order.
            std::iota(order.begin(), order.end(), std::size_t{0});
            // Swaps each place, from the last down, with a drawn place at or before it. The whole
            // catalog is shuffled even if the count ends within the round, which keeps the draws
            // independent of the count.
            for (std::size_t k = order.size() - 1; k > 0; --k)
                std::swap(order[k], order[random.below(static_cast<std::uint32_t>(k + 1))]);
        }
        const auto& entry = catalog[order[position]];
        auto code = uniqueCode(random, usedCodes);
        courses.push_back(makeCourse(entry, random, places, round, std::move(code), censusYear));
    }
    return courses;
}

CourseList readCourseList(const std::filesystem::path& file, std::uint64_t seed) {
    // Binary mode hands the line ends to the parser as they are in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SampleError("não foi possível ler a lista de cursos " + file.string() + ": " +
                          describeSystemError(errno));
    std::ostringstream text;
    text << in.rdbuf();
    const auto rows = parseDelimited(text.str(), ',');
    CourseList courses;
    for (std::size_t r = 1; r < rows.size(); ++r) {  // row 0 holds the titles
        auto course = courseFromRow(rows[r], seed);
        // Rows without a code are dropped, since the code identifies the course in the other
        // files.
        if (!course.code.empty()) courses.push_back(std::move(course));
    }
    // An empty file and one with titles alone also end here, so a caller gets at least one course.
    if (courses.empty()) throw SampleError("a lista de cursos " + file.string() + " não tem nenhum curso");
    return courses;
}

void writeCourseList(OutputFile& out, const CourseList& courses) {
    // The order must match the column numbers in courseFromRow. Two titles are "Ano", the first
    // for the CPC and the second for the Enade, so columns can't be found by title.
    out.writeLine(csvLine({"Código", "Grau", "Modalidade", "Curso", "Município", "Situação", "Vagas Autorizadas", "CPC",
                           "Ano", "Enade", "Ano"}));
    for (const auto& c : courses)
        out.writeLine(csvLine({c.code, c.degree, c.modality, c.name, c.place, c.situation, c.authorizedSeats, c.cpc,
                               c.cpcYear, c.enade, c.enadeYear}));
}

}  // namespace quiralto::sample
