#pragma once

#include <algorithm>
#include <vector>

#include "core/random/Random.h"
#include "engine/base/OrderedMap.h"
#include "game/enemies/mortar/MortarShotPattern.h"

/// The rules by which the mortar boss chooses what to fire.
namespace MortarVolleyPicker {

/// The pattern difficulties that a boss of that level may draw, with their weights.
Engine::OrderedMap<int, float> EligibleDifficulties(const std::vector<float>& weights, int level);

/// The patterns of that difficulty, made up to `minimum` with the hardest of the easier ones.
std::vector<MortarShotPattern> SelectShotPatternsForShotDifficulty(std::vector<MortarShotPattern> patterns,
                                                                   int difficulty, int minimum);

/// Any element of a list that is not empty; a draw that falls on the first place holding the previous choice moves
/// on to the next place.
template <class T>
T SelectRandom(SeededRandom::Random& random, const std::vector<T>& list, const T& previouslySelected) {
    const auto previous = std::ranges::find(list, previouslySelected);
    size_t drawn = random.Range(0, static_cast<int>(list.size()));
    if (previous != list.end() && drawn == static_cast<size_t>(previous - list.begin())) {
        drawn = (drawn + 1) % list.size();
    }
    return list[drawn];
}

}  // namespace MortarVolleyPicker
