// Personal data shared by the student record 41 and the teacher record 31:
// both start with the same fields (name, CPF, birth, race, nationality,
// birthplace, disabilities).
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/sample/places.h"
#include "tools/sample/random.h"
#include "tools/sample/record.h"

namespace quiralto::sample {

// The two check digits of a CPF by the published rule, appended to the
// nine-digit base: weights 10..2 and then 11..2, remainder of 11, digit 0
// when the remainder is below 2 and 11 minus the remainder otherwise.
std::uint64_t cpfWithCheckDigits(std::uint32_t base);

bool hasAllDigitsEqual(std::uint64_t number, int digits);

// Distinct CPFs for the people of one file.
class CpfSource {
public:
    explicit CpfSource(Random& random) : bases_(random, 0, 1'000'000'000) {}
    std::uint64_t forPerson(std::uint64_t index) const;

private:
    UniqueNumbers bases_;
};

// Fields 3 to 22 of a record 41 or 31 for a person of `age` years in the
// census year. Field 2 (the person's number) and field 23 belong to the
// caller: they mean different things in the two records.
void fillPerson(Record& record, Random& random, const Places& places, int censusYear, int age, std::uint64_t cpf);

// Ages in the census year: students mostly young, 17 to 60; teachers 26 to 72.
int studentAge(Random& random);
int teacherAge(Random& random);

}  // namespace quiralto::sample
