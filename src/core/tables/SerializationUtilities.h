#pragma once

#include "core/tables/HashtableExtensions.h"
#include "engine/base/Math.h"

/// Readers of the lists and maps in a document. Elements go through their text, so an int list takes 3 and "3" but
/// not 2.5. A missing or null member gives the default; a member of another kind, or a bad element, throws.
namespace TavixStudios::Velkar::Serialization::SerializationUtilities {

std::string ConvertToString(const Engine::Value& value);
int ConvertToInt(const Engine::Value& value);
float ConvertToFloat(const Engine::Value& value);

/// Null when the member is missing or null.
std::shared_ptr<Engine::List> FindList(const Engine::Table& hash, std::string_view listKey);

template <class T>
std::vector<T> ParseList(const Engine::Table& hash, std::string_view listKey, std::vector<T> defaultList = {}) {
    const auto list = FindList(hash, listKey);
    if (!list) return defaultList;
    std::vector<T> result;
    for (const Engine::Value& item : *list)
        result.push_back(Common::ConversionUtility::Convert<T>(ConvertToString(item)));
    return result;
}

/// Here a number is a member's value, where HashtableExtensions::GetValue takes it as an index.
template <Engine::NamedEnum T>
std::vector<T> ParseEnumList(const Engine::Table& hash, std::string_view listKey, std::vector<T> defaultList = {}) {
    if (!FindList(hash, listKey)) return defaultList;
    std::vector<T> result;
    for (const std::string& text : ParseList<std::string>(hash, listKey)) {
        const auto value = Extensions::EnumExtensions::TryParseMembers(Engine::EnumTableOf<T>(), text);
        result.push_back(value ? static_cast<T>(*value) : Engine::ParseEnum<T>(text));
    }
    return result;
}

/// Reads [x, y] pairs and skips other elements. An unreadable x is the first default point's, an unreadable y the
/// second's. With no point at all it logs and gives the default.
std::vector<Engine::Vector2> ParseVector2List(const Engine::Table& hash, std::string_view listKey,
                                              const std::vector<Engine::Vector2>& defaultList);

template <class T, class U, class KeyConverter, class ValueConverter>
Engine::OrderedMap<T, U> ParseDictionary(const Engine::Table& hash, std::string_view dictKey,
                                         Engine::OrderedMap<T, U> defaultDictionary, KeyConverter tConvert,
                                         ValueConverter uConvert) {
    const auto table = Extensions::HashtableExtensions::GetValue<std::shared_ptr<Engine::Table>>(hash, dictKey);
    if (!table) return defaultDictionary;
    Engine::OrderedMap<T, U> result;
    for (const auto& [key, value] : *table) result.Set(tConvert(key), uConvert(value));
    return result;
}

}  // namespace TavixStudios::Velkar::Serialization::SerializationUtilities
