/*
 * Picks an index with a chance in proportion to its weight, by walking down the list with one
 * random draw.
 */
#include "core/random/WeightedSelection.h"

#include <numeric>

#include "core/logging/Detavix.h"
#include "engine/base/Log.h"

namespace WeightedSelection {

float GetSumOfWeights(std::span<const float> weights) {
    return std::accumulate(weights.begin(), weights.end(), 0.0f);
}

std::optional<size_t> SelectIndex(SeededRandom::Random& random, std::span<const float> weights) {
    if (weights.empty()) {
        Engine::Log::Error("List cannot be empty.");
        return std::nullopt;
    }

    // With weights 1 and 3, a draw of 2.5 leaves 1.5, then -1.5, and so picks index 1.
    float remaining = random.Range(0.0f, GetSumOfWeights(weights));
    for (size_t i = 0; i < weights.size(); ++i) {
        remaining -= weights[i];
        if (remaining <= 0.0f) return i;
    }

    // Rounding in the subtractions can leave a remainder above zero; then each index gets an equal
    // chance.
    Detavix::LogWarning("Weighted Selection did not work properly... Please make sure the weights are proper !");
    return random.Range(0, static_cast<int>(weights.size()));
}

}  // namespace WeightedSelection
