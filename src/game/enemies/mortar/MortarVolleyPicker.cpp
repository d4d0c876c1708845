/*
 * Turns a boss level into weighted difficulties, and cuts a list of patterns down to those fit for
 * one difficulty.
 */
#include "game/enemies/mortar/MortarVolleyPicker.h"

namespace MortarVolleyPicker {

Engine::OrderedMap<int, float> EligibleDifficulties(const std::vector<float>& weights, int level) {
    // A level below the number of weights uses just the first of them: level 2 with three weights
    // gives difficulties 1 and 2.
    const int count = std::min(level, static_cast<int>(weights.size()));
    const int easiest = std::max(level - count, 1);
    Engine::OrderedMap<int, float> eligible;
    for (int i = 0; i < count; ++i) eligible.Set(easiest + i, weights[i]);
    return eligible;
}

std::vector<MortarShotPattern> SelectShotPatternsForShotDifficulty(std::vector<MortarShotPattern> patterns,
                                                                   int difficulty, int minimum) {
    std::erase_if(patterns,
                  [difficulty](const MortarShotPattern& pattern) { return pattern.DifficultyLevel > difficulty; });
    std::ranges::reverse(patterns);
    std::ranges::stable_sort(patterns, std::greater(), &MortarShotPattern::DifficultyLevel);

    const int exact = static_cast<int>(std::ranges::count(patterns, difficulty, &MortarShotPattern::DifficultyLevel));
    // For difficulty 3 and a minimum of 3, patterns of levels 1, 3, 2, 3 and 5 come down to 3, 3
    // and 2.
    patterns.resize(std::min<size_t>(patterns.size(), std::max(exact, minimum)));
    return patterns;
}

}  // namespace MortarVolleyPicker
