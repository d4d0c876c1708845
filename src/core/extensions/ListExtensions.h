#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/loading/AssetKeyValuePair.h"
#include "core/random/SubtractiveGenerator.h"
#include "engine/base/DateTime.h"

namespace TavixStudios::Extensions::ListExtensions {

template <class T>
void AddRangeReverse(std::vector<T>& list, std::vector<T> items) {
    list.insert(list.end(), items.rbegin(), items.rend());
}

/// True also for a list that is not there.
template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

template <class T>
void Shuffle(std::vector<T>& list, SeededRandom::SubtractiveGenerator& random) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[random.Next(0, count)], list[count - 1]);
}

/// Seeded from the clock, so the order cannot be reproduced.
template <class T>
void Shuffle(std::vector<T>& list) {
    SeededRandom::SubtractiveGenerator random(static_cast<int>(Engine::DateTime::UtcNow().Ticks()));
    Shuffle(list, random);
}

/// Both ends are searched. False unless they are two places of the list, in order.
template <class T>
bool ContainsWithin(const std::vector<T>& list, const T& item, int startIndex, int endIndex) {
    if (startIndex < 0 || endIndex <= startIndex || endIndex >= std::ssize(list)) return false;
    return std::count(list.begin() + startIndex, list.begin() + endIndex + 1, item) > 0;
}

/// A later row replaces an earlier one with the same key.
inline std::map<std::string, std::string> ConvertLoaderAssetKeyValuePairToDictionary(
    const std::vector<ResourceAssetLoader::sAssetKeyValuePair>& list) {
    std::map<std::string, std::string> paths;
    for (const auto& pair : list) paths[pair.key] = pair.AssetPath;
    return paths;
}

inline std::map<std::string, std::string> ConvertLoaderAssetKeyValuePairToPrefixDictionary(
    const std::vector<ResourceAssetLoader::sAssetKeyValuePair>& list) {
    std::map<std::string, std::string> prefixes;
    for (const auto& pair : list) prefixes[pair.key] = pair.PrefixAssetPath;
    return prefixes;
}

}  // namespace TavixStudios::Extensions::ListExtensions
