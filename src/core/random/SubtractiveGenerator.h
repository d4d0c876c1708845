#pragma once

#include <array>

namespace SeededRandom {

/// Knuth's subtractive generator. Its arithmetic is fixed, since a seed must give the same game everywhere.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int seed);

    /// In [0, 2147483647).
    int Next();
    /// In [min, max); min when the two are equal. Throws when min > max.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();

private:
    double NextDoubleForLargeRange();

    std::array<int, 56> m_Table{};  // position 0 is never used
    int m_Front = 0;
    int m_Back = 21;
};

}  // namespace SeededRandom
