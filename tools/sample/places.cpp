/*
 * Holds fixed tables of towns and country codes and draws from them. The constructor settles the
 * home state and the campuses from the seed alone, using a stream of its own; later draws take the
 * caller's Random and leave the object unchanged. The towns and codes handed out refer to constant
 * data, so the text behind them lives as long as the program.
 */
#include "tools/sample/places.h"

#include <array>
#include <utility>

namespace quiralto::sample {

namespace {

// States where a sample institution may have its campuses.
constexpr std::array<Town, 8> minasGerais{{
    {"Belo Horizonte", "3106200"},
    {"Juiz de Fora", "3136702"},
    {"Uberlândia", "3170206"},
    {"Viçosa", "3171303"},
    {"Lavras", "3138203"},
    {"Montes Claros", "3143302"},
    {"Ouro Preto", "3146107"},
    {"Governador Valadares", "3127701"},
}};

// Within a home state's table the codes share their first two digits, here 35, which is what
// ufCode() returns. A table needs at least four towns, since the constructor may choose that many
// campuses.
constexpr std::array<Town, 8> saoPaulo{{
    {"São Paulo", "3550308"},
    {"Campinas", "3509502"},
    {"Ribeirão Preto", "3543402"},
    {"São Carlos", "3548906"},
    {"Sorocaba", "3552205"},
    {"Bauru", "3506003"},
    {"São José dos Campos", "3549904"},
    {"Piracicaba", "3538709"},
}};

constexpr std::array<Town, 7> parana{{
    {"Curitiba", "4106902"},
    {"Londrina", "4113700"},
    {"Maringá", "4115200"},
    {"Ponta Grossa", "4119905"},
    {"Cascavel", "4104808"},
    {"Guarapuava", "4109401"},
    {"Foz do Iguaçu", "4108304"},
}};

constexpr std::array<Town, 6> rioGrandeDoSul{{
    {"Porto Alegre", "4314902"},
    {"Pelotas", "4314407"},
    {"Santa Maria", "4316907"},
    {"Caxias do Sul", "4305108"},
    {"Passo Fundo", "4314100"},
    {"Rio Grande", "4315602"},
}};

constexpr std::array<Town, 6> bahia{{
    {"Salvador", "2927408"},
    {"Feira de Santana", "2910800"},
    {"Vitória da Conquista", "2933307"},
    {"Ilhéus", "2913606"},
    {"Juazeiro", "2918407"},
    {"Itabuna", "2914802"},
}};

// Spans let tables of different lengths sit in one array, and each state is equally likely
// whatever its number of towns. None of these five states appears in the list of towns elsewhere;
// a state added here should be kept out of that list too.
constexpr std::array<std::span<const Town>, 5> homeStates{
    std::span<const Town>(minasGerais), std::span<const Town>(saoPaulo), std::span<const Town>(parana),
    std::span<const Town>(rioGrandeDoSul), std::span<const Town>(bahia)};

// Birthplaces outside the home state: mostly state capitals.
constexpr std::array<Town, 22> elsewhere{{
    {"Rio de Janeiro", "3304557"}, {"Niterói", "3303302"},        {"Recife", "2611606"},
    {"Fortaleza", "2304400"},      {"Brasília", "5300108"},       {"Goiânia", "5208707"},
    {"Manaus", "1302603"},         {"Belém", "1501402"},          {"Florianópolis", "4205407"},
    {"São Luís", "2111300"},       {"Teresina", "2211001"},       {"Natal", "2408102"},
    {"João Pessoa", "2507507"},    {"Campina Grande", "2504009"}, {"Maceió", "2704302"},
    {"Aracaju", "2800308"},        {"Vitória", "3205309"},        {"Cuiabá", "5103403"},
    {"Campo Grande", "5002704"},   {"Porto Velho", "1100205"},    {"Palmas", "1721000"},
    {"Rio Branco", "1200401"},
}};

// BRA must stay out, as it is the code fillPerson() writes for people born in Brazil.
constexpr std::array<std::string_view, 14> birthCountries{"ARG", "BOL", "PRY", "URY", "COL", "PER", "VEN",
                                                          "HTI", "AGO", "MOZ", "CPV", "PRT", "JPN", "CHN"};

constexpr std::array<std::string_view, 11> mobilityCountries{"PRT", "ESP", "FRA", "DEU", "ITA", "USA",
                                                             "CAN", "ARG", "CHL", "MEX", "GBR"};

}  // namespace

Places::Places(std::uint64_t seed) {
    Random random(seed, Stream::Places);
    homeState_ = random.pick(homeStates);
    // A copy, because the shuffle swaps entries and the tables are constant.
    std::vector<Town> towns(homeState_.begin(), homeState_.end());
    const auto campusCount = static_cast<std::size_t>(random.between(3, 4));
    // Partial Fisher-Yates: the first campusCount towns of a shuffle.
    for (std::size_t i = 0; i < campusCount; ++i) {
        // j runs from i to the last town, so a town already chosen cannot come up again. With 8
        // towns and i = 2, below(6) gives 0 to 5 and j is 2 to 7.
        const auto j = i + random.below(static_cast<std::uint32_t>(towns.size() - i));
        std::swap(towns[i], towns[j]);
    }
    // The shuffled order is kept, which makes the first town drawn the main campus.
    campuses_.assign(towns.begin(), towns.begin() + static_cast<std::ptrdiff_t>(campusCount));
}

const Town& Places::birthplace(Random& random) const {
    // Draws from the whole state table, not just the campus towns.
    if (random.percent(75)) return random.pick(homeState_);
    return random.pick(elsewhere);
}

std::string_view foreignBirthCountry(Random& random) { return random.pick(birthCountries); }

std::string_view mobilityCountry(Random& random) { return random.pick(mobilityCountries); }

}  // namespace quiralto::sample
