/*
 * Tests pairs of a save key and an expected value against the save data, for the any and all lists
 * of AnyAllFilter. Both go through Holds, which picks the type to load and compare by the pair's
 * "ValueType".
 */
#include "persistence/config/filters/SaveManagerFilter.h"

#include "core/tables/HashtableExtensions.h"
#include "persistence/save/SaveManager.h"

namespace TavixStudios::Configurations::Filtering {
namespace {

using Extensions::HashtableExtensions::GetValue;

constexpr std::string_view kExpectedValue = "ExpectedValue";

template <class T>
bool SavedEqualsExpected(const std::string& key, const Engine::Table& pair) {
    return SaveManager::Instance()->Load(key, T{}) == GetValue<T>(pair, kExpectedValue);
}

bool Holds(const Engine::Value& item) {
    const Engine::Table* pair = item.TryAs<Engine::Table>();
    const std::string key = pair ? pair->Get("Key", "") : "";
    if (key.empty()) return false;
    // Checked before loading, since Load would give the default: an unsaved int would otherwise
    // equal an expected 0.
    if (!SaveManager::Instance()->ContainsKey(key) && !SaveManager::Instance()->ContainsEncryptedKey(key)) return false;

    using enum SaveManagerFilter::eValueTypes;
    switch (GetValue(*pair, "ValueType", INT)) {
        case INT: return SavedEqualsExpected<int>(key, *pair);
        case FLOAT: return SavedEqualsExpected<float>(key, *pair);
        case BOOL: return SavedEqualsExpected<bool>(key, *pair);
        // Strings need an expected value in the pair; without one the pair does not hold.
        default: return !pair->Get(kExpectedValue).IsNull() && SavedEqualsExpected<std::string>(key, *pair);
    }
}

}  // namespace

bool SaveManagerFilter::IsAnyValid(const Engine::List& list) {
    return std::ranges::any_of(list, Holds);
}

bool SaveManagerFilter::IsAllValid(const Engine::List& list) {
    // Null items are skipped here, so a list of nothing but nulls holds, whereas in an any list a
    // null never matches.
    return std::ranges::all_of(list, [](const Engine::Value& item) { return item.IsNull() || Holds(item); });
}

}  // namespace TavixStudios::Configurations::Filtering
