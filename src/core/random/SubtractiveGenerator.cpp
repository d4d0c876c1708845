/*
 * Produces a repeatable sequence of numbers from a table of 55 entries filled from the seed. Each
 * draw subtracts one entry from another, stores the result back and returns it, so the table is
 * the whole state together with two positions. Doubles and ranges are scaled from these draws, and
 * changing any step changes the results of existing seeds.
 */
#include "core/random/SubtractiveGenerator.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/base/Exceptions.h"

namespace SeededRandom {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kGoldenSeed = 161803398;
constexpr int kLength = 55;

// Large seeds make the first entries negative, so these differences do overflow.
int WrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

int Lifted(int value) {
    return value < 0 ? value + kModulus : value;
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int seed) {
    // The absolute value of the lowest int does not fit in an int, so the largest int stands in
    // for it.
    int previous = kGoldenSeed - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
    int current = 1;
    m_Table[kLength] = previous;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill positions 1 to 54 once
        // each.
        int& entry = m_Table[21 * i % kLength];
        entry = current;
        current = Lifted(WrappingDifference(previous, current));
        previous = entry;
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= kLength; ++i) {
            // Works in place, so later entries use ones already changed in this round. Entry 1
            // pairs with 32, entry 24 with 55, entry 25 with 1.
            m_Table[i] = Lifted(WrappingDifference(m_Table[i], m_Table[1 + (i + 30) % kLength]));
        }
    }
}

int SubtractiveGenerator::Next() {
    // Both positions run from 1 to 55 and wrap to 1. The first draw uses entries 1 and 22.
    m_Front = m_Front % kLength + 1;
    m_Back = m_Back % kLength + 1;
    const int difference = WrappingDifference(m_Table[m_Front], m_Table[m_Back]);
    // The modulus itself must not come out, or NextDouble would reach 1.
    m_Table[m_Front] = difference == kModulus ? kModulus - 1 : Lifted(difference);
    return m_Table[m_Front];
}

int SubtractiveGenerator::Next(int min, int max) {
    if (min > max) throw Engine::ArgumentOutOfRange("min", "The minimum cannot be greater than the maximum.");
    // The span can exceed an int: from the lowest to the highest it is 4294967295.
    const std::int64_t range = std::int64_t{max} - min;
    // A wide span costs two draws instead of one, which shifts the numbers that follow.
    const double sample = range <= kModulus ? NextDouble() : NextDoubleForLargeRange();
    // With min 1, max 7 and a sample of 0.5 this gives 1 + 3 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>(sample * static_cast<double>(range)));
}

double SubtractiveGenerator::NextDouble() {
    return Next() * (1.0 / kModulus);
}

double SubtractiveGenerator::NextDoubleForLargeRange() {
    const double magnitude = Next();
    const bool isNegative = Next() % 2 == 0;
    // The shift makes the numerator run from 0 to 4294967292, and the divisor is 4294967293, so
    // the result stays below 1.
    return ((isNegative ? -magnitude : magnitude) + (kModulus - 1)) / (2.0 * kModulus - 1.0);
}

}  // namespace SeededRandom
