#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/run/road/Segment.h"

namespace SeededRandom {
class Random;
}

/// Deals the segments of one mode and biome in a random order, and repeats none before all have been dealt.
class SegmentBag {
public:
    using Entries = std::vector<sSegmentDifficulty>;

    /// Appends those that it does not hold yet.
    void Add(const Entries& entries);
    void Remove(const std::string& segmentName);
    void Shuffle(SeededRandom::Random& random);
    /// Drops what is not rated for the level, and takes the spacing segments out again.
    void KeepOnly(int difficulty);

    /// Only a bag given spacing segments, even none, takes any.
    void SetSpacingSegments(Entries entries) {
        m_SpacingPool = std::move(entries);
        m_HasSpacingPool = true;
    }
    /// Spreads spacing segments through the deal, `perTen` for each ten entries.
    void InsertSpacingSegments(int perTen, SeededRandom::Random& random);

    /// Empty only when nothing is left to deal, shown or not. What is dealt returns only by PutBack, and then misses
    /// the refill that its own deal caused. So no segment comes twice in a row at the seam, unless it is the only one.
    std::optional<sSegmentDifficulty> Deal(SeededRandom::Random& random);
    void PutBack(sSegmentDifficulty entry) { m_Shown.push_back(std::move(entry)); }

    /// The first is dealt next.
    const Entries& Available() const { return m_Available; }

private:
    void RefillIfEmpty(SeededRandom::Random& random);

    Entries m_Available;
    Entries m_Shown;
    Entries m_SpacingPool;
    bool m_HasSpacingPool = false;
    std::set<std::string> m_SpacingInUse;
};
