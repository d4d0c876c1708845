#pragma once

#include "core/tables/IDictionaryExtensions.h"

namespace TavixStudios::Extensions::DictionaryExtensions {

/// An optional or a pointer, as Value::TryAs gives. Nothing is converted.
template <class T>
auto GetOrNull(const Engine::Table& dictionary, std::string_view key) {
    return dictionary.Get(key).TryAs<T>();
}

/// Converts. On false, for a missing key or a value that does not convert, `value` is left as it was.
template <class T>
bool TryGetValue(const Engine::Table& self, std::string_view key, T& value) {
    if (!self.Contains(key)) return false;
    try {
        if constexpr (std::is_enum_v<T>) {
            value = HashtableExtensions::GetValue<T>(self, key, value);
        } else {
            value = Velkar::Common::ConversionUtility::Convert<T>(self.At(key));
        }
        return true;
    } catch (const Engine::Exception&) {
        return false;
    }
}

inline bool ValueEquals(const Engine::Table& self, std::string_view key, const Engine::Value& testValue) {
    return !self.Get(key).IsNull() && self.Get(key) == testValue;
}

}  // namespace TavixStudios::Extensions::DictionaryExtensions
