#pragma once

#include "core/tables/ArrayListExtensions.h"
#include "core/tables/HashtableExtensions.h"

namespace Tavix::Core::Extensions::IDictionaryExtensions {

/// The forgiving typed read: whatever does not convert gives the default, and a number read as text gives its text.
template <class T>
T GetValue(const Engine::Table& self, std::string_view key, T defaultValue = {}) {
    if (!self.Contains(key)) return defaultValue;
    try {
        if constexpr (std::is_enum_v<T>) {
            return TavixStudios::Extensions::HashtableExtensions::GetValue<T>(self, key, defaultValue);
        } else {
            return TavixStudios::Velkar::Common::ConversionUtility::Convert<T>(self.At(key));
        }
    } catch (const Engine::Exception&) {
        return defaultValue;
    }
}

inline std::string GetValue(const Engine::Table& self, std::string_view key, const char* defaultValue) {
    return GetValue<std::string>(self, key, defaultValue);
}

/// The default when the member is no list. Throws InvalidCast for an element of another kind.
template <class T>
std::vector<T> GetArray(const Engine::Table& self, std::string_view key, std::vector<T> defaultValue = {}) {
    const Engine::List* list = self.Get(key).TryAs<Engine::List>();
    return list ? TavixStudios::Extensions::ArrayListExtensions::ToList<T>(*list) : defaultValue;
}

/// Without `overwriteExisting`, a key that is there already throws; the pairs before it stay stored.
template <class Key, class Mapped>
void AddRange(Engine::OrderedMap<Key, Mapped>& self, const Engine::OrderedMap<Key, Mapped>& values,
              bool overwriteExisting) {
    for (const auto& [key, value] : values) {
        if (!overwriteExisting && self.Contains(key)) {
            throw Engine::ArgumentException(Engine::Format(
                "An element with the same key already exists in the Dictionary<TKey, TValue>: {0}", key));
        }
        self.Set(key, value);
    }
}

}  // namespace Tavix::Core::Extensions::IDictionaryExtensions
