/*
 * Draws the personal data of a student or teacher and writes it into a record whose fields agree
 * with each other. fillPerson() runs the steps in a fixed order, while the CPF and the age come
 * from the caller. Nearly everything is drawn from the Random passed in, so adding, dropping or
 * reordering a draw changes the later values for the same seed. CpfSource works differently: it
 * computes a person's number from the index alone, so lookups can come in any order.
 */
#include "tools/sample/people.h"

#include <array>

namespace quiralto::sample {

namespace {

// Names as the census system writes them: upper case, accents kept.
constexpr std::array<std::string_view, 44> maleNames{
    "JOÃO",     "JOSÉ",    "ANTÔNIO", "FRANCISCO", "CARLOS",    "PAULO",   "PEDRO",  "LUCAS",    "LUIZ",
    "MARCOS",   "LUÍS",    "GABRIEL", "RAFAEL",    "DANIEL",    "MARCELO", "BRUNO",  "EDUARDO",  "FELIPE",
    "RAIMUNDO", "RODRIGO", "MATHEUS", "GUSTAVO",   "THIAGO",    "FÁBIO",   "MÁRCIO", "VINÍCIUS", "CAIO",
    "IGOR",     "SÉRGIO",  "ROGÉRIO", "ANDRÉ",     "HEITOR",    "DAVI",    "ARTHUR", "BERNARDO", "SAMUEL",
    "OTÁVIO",   "JÚLIO",   "CÉSAR",   "ESTÊVÃO",   "SEBASTIÃO", "JOAQUIM", "WESLEY", "ÍTALO"};

constexpr std::array<std::string_view, 44> femaleNames{
    "MARIA",   "ANA",     "FRANCISCA", "ANTÔNIA",  "ADRIANA",  "JULIANA", "MÁRCIA",  "FERNANDA", "PATRÍCIA",
    "ALINE",   "SANDRA",  "CAMILA",    "AMANDA",   "BRUNA",    "JÉSSICA", "LETÍCIA", "JÚLIA",    "LUCIANA",
    "VANESSA", "MARIANA", "BEATRIZ",   "LARISSA",  "GABRIELA", "HELENA",  "ALICE",   "LAURA",    "VITÓRIA",
    "LÍVIA",   "CECÍLIA", "MÔNICA",    "CLÁUDIA",  "SÍLVIA",   "INÊS",    "HELOÍSA", "LUÍZA",    "TÂNIA",
    "SÔNIA",   "GLÓRIA",  "LÚCIA",     "VERÔNICA", "DÉBORA",   "ÂNGELA",  "RAQUEL",  "ÉRICA"};

constexpr std::array<std::string_view, 10> maleMiddleNames{"HENRIQUE",  "AUGUSTO", "EDUARDO", "VÍTOR", "MIGUEL",
                                                           "GUILHERME", "CARLOS",  "ANTÔNIO", "JOSÉ",  "ÍCARO"};

// An entry with a space, such as "DE FÁTIMA", is drawn and passed on as one piece.
constexpr std::array<std::string_view, 11> femaleMiddleNames{"APARECIDA", "CRISTINA",   "LUÍZA",    "EDUARDA",
                                                             "FERNANDA",  "CLARA",      "VITÓRIA",  "HELENA",
                                                             "DE FÁTIMA", "DAS GRAÇAS", "CONCEIÇÃO"};

struct Surname {
    std::string_view particle;  // written before the surname now and then
    std::string_view name;
};

constexpr std::array<Surname, 52> surnames{{
    {"DA", "SILVA"},  {"DOS", "SANTOS"},   {"DE", "OLIVEIRA"},   {"DE", "SOUZA"},    {"", "RODRIGUES"},
    {"", "FERREIRA"}, {"", "ALVES"},       {"", "PEREIRA"},      {"", "LIMA"},       {"", "GOMES"},
    {"DA", "COSTA"},  {"", "RIBEIRO"},     {"", "MARTINS"},      {"DE", "CARVALHO"}, {"DE", "ALMEIDA"},
    {"", "LOPES"},    {"", "SOARES"},      {"", "FERNANDES"},    {"", "VIEIRA"},     {"", "BARBOSA"},
    {"DA", "ROCHA"},  {"", "DIAS"},        {"DO", "NASCIMENTO"}, {"DE", "ANDRADE"},  {"", "MOREIRA"},
    {"", "NUNES"},    {"", "MARQUES"},     {"", "MACHADO"},      {"", "MENDES"},     {"DE", "FREITAS"},
    {"", "CARDOSO"},  {"", "RAMOS"},       {"", "GONÇALVES"},    {"", "SANTANA"},    {"", "TEIXEIRA"},
    {"DE", "ARAÚJO"}, {"DA", "CONCEIÇÃO"}, {"DE", "ASSUNÇÃO"},   {"", "GUIMARÃES"},  {"", "MAGALHÃES"},
    {"", "SIMÕES"},   {"", "FALCÃO"},      {"", "BRANDÃO"},      {"", "ROMÃO"},      {"", "PEIXOTO"},
    {"", "MONTEIRO"}, {"", "BATISTA"},     {"", "CAVALCANTI"},   {"DE", "JESUS"},    {"", "QUEIRÓS"},
    {"", "MÜLLER"},   {"", "DAMIÃO"},
}};

void pickSurname(Random& random, std::string_view& particle, std::string_view& name) {
    const auto& surname = random.pick(surnames);
    // A surname without a particle costs no second draw, because the && stops at the empty check.
    particle = (!surname.particle.empty() && random.percent(45)) ? surname.particle : std::string_view{};
    name = surname.name;
}

void setName(Record& record, int field, Random& random) {
    const bool female = random.percent(50);
    const std::string_view first = female ? random.pick(femaleNames) : random.pick(maleNames);
    std::string_view middle;
    if (random.percent(30)) {
        middle = female ? random.pick(femaleMiddleNames) : random.pick(maleMiddleNames);
        // The first and middle lists share names, such as CARLOS or HELENA, so a repeated one is
        // dropped to avoid "CARLOS CARLOS".
        if (middle == first) middle = {};
    }
    std::string_view particle1, surname1, particle2, surname2;
    pickSurname(random, particle1, surname1);
    if (random.percent(65)) {
        pickSurname(random, particle2, surname2);
        // The particle goes together with the repeated surname; left alone, it would end the name
        // in a bare "DA" or "DE".
        if (surname2 == surname1) particle2 = surname2 = {};
    }
    record.setWords(field, {first, middle, particle1, surname1, particle2, surname2});
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int month, int year) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month counts from 1, the table from 0. February 2000 gets 29 days, February 1900 gets
    // 28.
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

void setBirthDate(Record& record, int field, Random& random, int year) {
    const int month = random.between(1, 12);
    const int day = random.between(1, daysInMonth(month, year));
    // Day, month and year are packed as DDMMYYYY: 5 March 1999 gives 5000000 + 30000 + 1999 =
    // 5031999. The number cannot hold the day's leading zero, so the full length, 8, goes along
    // with it.
    record.setNumber(field, static_cast<std::uint64_t>(day) * 1'000'000 + month * 10'000 + year, 8);
}

void setDisabilities(Record& record, Random& random) {
    constexpr int flag = 12, first = 13, last = 22;
    if (!random.perMille(15)) {
        record.set(flag, "0");
        return;  // the kinds of disability stay empty
    }
    record.set(flag, "1");
    // All kinds are set to "0" first, since doing this after the draws would wipe the marks.
    record.setRange(first, last, "0");
    const int kinds = random.percent(85) ? 1 : 2;
    // Two draws may hit the same field, so a person drawn with two kinds can end up with one, but
    // not with none.
    for (int i = 0; i < kinds; ++i) record.set(random.between(first, last), "1");
}

}  // namespace

// For base 123456789 the first sum is 210, remainder 1, digit 0; the second is 255, remainder 2,
// digit 9. The result is 12345678909.
std::uint64_t cpfWithCheckDigits(std::uint32_t base) {
    std::array<int, 11> digits{};
    // Filled from the right, so a short base gets leading zeros. Digits beyond the ninth would be
    // lost.
    for (int i = 8; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<int>(base % 10);
        base /= 10;
    }
    for (int position = 9; position <= 10; ++position) {
        int sum = 0;
        // The second round also covers the first check digit, so the rounds cannot be swapped or
        // merged.
        for (int i = 0; i < position; ++i) sum += digits[static_cast<std::size_t>(i)] * (position + 1 - i);
        const int remainder = sum % 11;
        digits[static_cast<std::size_t>(position)] = remainder < 2 ? 0 : 11 - remainder;
    }
    std::uint64_t cpf = 0;
    for (int digit : digits) cpf = cpf * 10 + static_cast<std::uint64_t>(digit);
    return cpf;
}

// Looks at exactly `digits` places, counting leading zeros: over nine places 0 passes, but
// 11111111 fails on its ninth digit.
bool hasAllDigitsEqual(std::uint64_t number, int digits) {
    const auto last = number % 10;
    for (int i = 0; i < digits; ++i, number /= 10)
        if (number % 10 != last) return false;
    return true;
}

std::uint64_t CpfSource::forPerson(std::uint64_t index) const {
    // Nine equal digits would give one of the eleven-equal-digit numbers
    // that pass the check digits but are no CPF. Take a number from far
    // beyond any file's people instead: still distinct from all others.
    auto base = bases_.at(index);
    // Each detour jumps 2^28 = 268435456 indexes. Even the third, 805306368 ahead, stays below the
    // 1000000000 bases for indexes up to 194693631, so it does not wrap round to the start.
    for (std::uint64_t detour = 1; hasAllDigitsEqual(base, 9) && detour <= 3; ++detour)
        base = bases_.at(index + (detour << 28));
    return cpfWithCheckDigits(static_cast<std::uint32_t>(base));
}

int studentAge(Random& random) {
    // The weights add up to 100, so they read as percentages. A roll of 75 passes the first band,
    // leaves 5 and lands in 25 to 34. Within a band all ages are equally likely.
    const auto band = choose<std::pair<int, int>>(random, {{{17, 24}, 70}, {{25, 34}, 20}, {{35, 60}, 10}});
    return random.between(band.first, band.second);
}

int teacherAge(Random& random) { return random.between(26, 72); }

void fillPerson(Record& record, Random& random, const Places& places, int censusYear, int age, std::uint64_t cpf) {
    setName(record, 3, random);
    record.setNumber(4, cpf, 11);
    // The year is that of the birthday reached during the census year: age 20 in 2024 gives 2004,
    // whatever the day and month.
    setBirthDate(record, 6, random, censusYear - age);
    record.set(7, choose<std::string_view>(
                      random, {{"1", 400}, {"3", 330}, {"2", 110}, {"0", 70}, {"6", 50}, {"4", 25}, {"5", 15}}));
    // These weights add up to 1000. Only "1" leads to a Brazilian birthplace; "2" and "3" both
    // take the branch for people born abroad, which leaves fields 9 and 10 as they were, so the
    // record has to arrive with them blank.
    const auto nationality = choose<std::string_view>(random, {{"1", 955}, {"2", 15}, {"3", 30}});
    record.set(8, nationality);
    if (nationality == "1") {
        const Town& town = places.birthplace(random);
        // Both codes come from the same town, so state and town agree: "3106200" gives "31".
        record.set(9, town.ufCode());
        record.set(10, town.ibgeCode);
        record.set(11, "BRA");
    } else {
        // Born abroad: no Brazilian state or town of birth.
        record.set(11, foreignBirthCountry(random));
    }
    setDisabilities(record, random);
}

}  // namespace quiralto::sample
