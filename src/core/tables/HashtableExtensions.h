#pragma once

#include "core/logging/Detavix.h"
#include "core/tables/ConversionUtility.h"
#include "core/tables/EnumExtensions.h"
#include "engine/base/Format.h"

namespace TavixStudios::Extensions::HashtableExtensions {

/// The strict typed read of a document's member. The default stands in for a missing key and for:
///  - a number or flag: the empty text. Other texts are parsed; null and what does not convert throw.
///  - an enumeration: a text that names no member. A number is an index among the members, not a value.
///  - a text, Table, List, shared_ptr to either, or Value: null. Any other kind throws InvalidCast.
template <class T>
T GetValue(const Engine::Table& table, std::string_view key, const Engine::Culture& culture, T defaultValue) {
    namespace Conversion = Velkar::Common::ConversionUtility;
    const Engine::Value* value = table.Find(key);
    if (!value) return defaultValue;

    const std::string* text = value->TryAs<std::string>();
    if constexpr (std::is_enum_v<T>) {
        const Engine::EnumTable& members = Engine::EnumTableOf<T>();
        if (value->Is<T>()) return value->As<T>();
        if (!text) return static_cast<T>(EnumExtensions::MemberAt(members, Conversion::Convert<int>(*value, culture)));
        const auto parsed = EnumExtensions::TryParseMembers(members, *text);
        return parsed ? static_cast<T>(*parsed) : defaultValue;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return text && text->empty() ? defaultValue : Conversion::Convert<T>(*value, culture);
    } else {
        return value->IsNull() ? defaultValue : Conversion::Cast<T>(*value);
    }
}

template <class T>
T GetValue(const Engine::Table& table, std::string_view key, T defaultValue = {}) {
    return GetValue<T>(table, key, Engine::Culture::Current(), std::move(defaultValue));
}

inline std::string GetValue(const Engine::Table& table, std::string_view key, const char* defaultValue) {
    return GetValue<std::string>(table, key, defaultValue);
}

/// The read of a document that one bad member must not spoil: with the invariant culture, and a member that does not
/// convert keeps the default, with an error under the tag.
template <class T>
T GetValueOrKeep(const Engine::Table& table, std::string_view key, T defaultValue, std::string_view tag) {
    try {
        return GetValue<T>(table, key, Engine::Culture::Invariant(), defaultValue);
    } catch (const std::exception& error) {
        Detavix::LogError(
            tag, Engine::Format("\"{0}\" can't be read ({1}); it keeps {2}.", key, error.what(), defaultValue));
        return defaultValue;
    }
}

template <class Converter>
auto ToDictionary(const Engine::Table& table, Converter valueConverter) {
    Engine::OrderedMap<std::string, std::invoke_result_t<Converter, const Engine::Value&>> result;
    for (const auto& [key, value] : table) result.Add(key, valueConverter(value));
    return result;
}

}  // namespace TavixStudios::Extensions::HashtableExtensions
