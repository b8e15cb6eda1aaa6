// Towns and countries for birthplaces, campuses and mobility.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tools/sample/random.h"

namespace quiralto::sample {

struct Town {
    std::string_view name;
    std::string_view ibgeCode;  // seven digits; the first two are the state (UF) code

    std::string_view ufCode() const { return ibgeCode.substr(0, 2); }
};

// The institution's home state and its campus towns, fixed by the seed so
// that every file generated with one seed describes the same institution.
class Places {
public:
    explicit Places(std::uint64_t seed);

    // The first one is the main campus.
    std::span<const Town> campusTowns() const { return campuses_; }

    // Most people are born in the institution's state, some elsewhere.
    const Town& birthplace(Random& random) const;

private:
    std::span<const Town> homeState_;
    std::vector<Town> campuses_;
};

// Three-letter country codes: birth countries of foreign students and
// teachers, and destinations of international mobility.
std::string_view foreignBirthCountry(Random& random);
std::string_view mobilityCountry(Random& random);

}  // namespace quiralto::sample
