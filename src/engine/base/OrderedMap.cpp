/*
 * Builds the messages for OrderedMap's failed lookups and duplicate additions; an empty key, even
 * a real empty string, gets the exception without a key.
 */
#include "engine/base/OrderedMap.h"

#include <fmt/core.h>

#include "engine/base/Exceptions.h"

namespace Engine::Detail {

void ThrowKeyNotFound(std::string_view key) {
    if (key.empty()) throw KeyNotFound();
    throw KeyNotFound(fmt::format("The given key '{}' was not present.", key));
}

void ThrowDuplicateKey(std::string_view key) {
    throw ArgumentException(fmt::format("An item with the same key has already been added. Key: {}", key));
}

}  // namespace Engine::Detail
