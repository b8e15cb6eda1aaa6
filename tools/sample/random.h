// Pseudo-random numbers for the sample generator.
//
// Everything here is integer arithmetic of our own: the standard
// distributions are allowed to differ between library versions, and a
// sample file must come out byte for byte the same for a given seed on
// every machine that builds the tool.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <string_view>
#include <utility>

namespace quiralto::sample {

inline std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Independent streams, so that the course list of a seed does not change
// when, say, the number of students asked for changes.
enum class Stream : std::uint64_t {
    Courses = 0x636f7572,
    Places = 0x706c6163,
    Students = 0x616c756e,
    Teachers = 0x646f6365,
    Laboratories = 0x6c61626f,
    CourseRecords = 0x63757273,
};

// xoshiro256**, seeded through splitmix64.
class Random {
public:
    Random(std::uint64_t seed, Stream stream) {
        std::uint64_t state = seed ^ (static_cast<std::uint64_t>(stream) * 0xD1B54A32D192ED03ULL);
        for (auto& word : s_) word = splitmix64(state);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }

    // A number in [0, n), by multiply-and-shift of the top 32 bits: a bias of
    // at most n / 2^32 does not matter for sample data.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(((next() >> 32) * n) >> 32); }

    // A number in [low, high], both included.
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::uint32_t>(high - low + 1))); }

    bool percent(unsigned p) { return below(100) < p; }
    bool perMille(unsigned p) { return below(1000) < p; }
    bool perTenThousand(unsigned p) { return below(10000) < p; }

    template <typename Container> const auto& pick(const Container& items) {
        return items[below(static_cast<std::uint32_t>(std::size(items)))];
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

template <typename T> struct Weighted {
    T value;
    unsigned weight;
};

template <typename T> T choose(Random& random, std::initializer_list<Weighted<T>> table) {
    unsigned total = 0;
    for (const auto& entry : table) total += entry.weight;
    unsigned roll = random.below(total);
    for (const auto& entry : table) {
        if (roll < entry.weight) return entry.value;
        roll -= entry.weight;
    }
    return table.begin()->value;
}

inline std::uint64_t mulmod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    if (a == 0 || b <= UINT64_MAX / a) return (a * b) % m;
    // Slow path, only reached with very large moduli: double and add.
    std::uint64_t result = 0;
    a %= m;
    while (b != 0) {
        if (b & 1) result = (result + a) % m;
        a = (a + a) % m;
        b >>= 1;
    }
    return result;
}

// Numbers first + (a * i + b) mod size: a bijection of [0, size) for a
// coprime to size, so the i-th student, teacher or course always gets its
// own number without keeping a set of the numbers already handed out.
class UniqueNumbers {
public:
    UniqueNumbers(Random& random, std::uint64_t first, std::uint64_t size) : first_(first), size_(size) {
        multiplier_ = random.next() % size;
        while (std::gcd(multiplier_, size) != 1) ++multiplier_;
        offset_ = random.next() % size;
    }

    std::uint64_t at(std::uint64_t index) const {
        return first_ + (mulmod(multiplier_, index % size_, size_) + offset_) % size_;
    }

    std::uint64_t size() const { return size_; }

private:
    std::uint64_t first_;
    std::uint64_t size_;
    std::uint64_t multiplier_ = 1;
    std::uint64_t offset_ = 0;
};

}  // namespace quiralto::sample
