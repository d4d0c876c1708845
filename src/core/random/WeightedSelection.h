#pragma once

#include <optional>
#include <span>

#include "core/random/Random.h"
#include "engine/base/OrderedMap.h"

namespace WeightedSelection {

float GetSumOfWeights(std::span<const float> weights);

/// Takes one draw, or two when the weights lead nowhere. An empty list logs an error and gives none.
std::optional<size_t> SelectIndex(SeededRandom::Random& random, std::span<const float> weights);

/// The earlier item owns the lower part of the span. An empty table logs an error and gives T's empty value.
template <class T>
T Select(SeededRandom::Random& random, const Engine::OrderedMap<T, float>& weightedItemList) {
    const std::optional<size_t> index = SelectIndex(random, weightedItemList.Values());
    return index ? weightedItemList.EntryAt(*index).first : T{};
}

}  // namespace WeightedSelection
