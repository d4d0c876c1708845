/*
 * Keeps the player's properties in two maps, one of fixed texts and one of evaluators. Both can
 * hold the same key; the fixed text then wins, in a single reading as in the full list.
 */
#include "telemetry/properties/UserProperties.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "telemetry/properties/DefaultUserProperties.h"

using namespace Engine;

namespace {

std::string Evaluate(const UserProperties::Evaluator& evaluator) {
    // An empty evaluator gives the text "null" instead of being called.
    return evaluator ? evaluator() : UserProperties::NULL_VALUE;
}

}  // namespace

void UserProperties::Set(std::string_view key, std::string value) {
    if (!key.empty()) m_StaticProperties.Set(key, std::move(value));
}

void UserProperties::Set(std::string_view key, Evaluator evaluator) {
    if (!key.empty()) m_DynamicProperties.Set(key, std::move(evaluator));
}

std::optional<std::string> UserProperties::Get(std::string_view key) const {
    if (const std::string* value = m_StaticProperties.Find(key)) return *value;
    if (const Evaluator* evaluator = m_DynamicProperties.Find(key)) return Evaluate(*evaluator);
    return std::nullopt;
}

void UserProperties::Remove(std::string_view key) {
    // Both maps are cleared of the key; otherwise a dynamic value could reappear once its static
    // one was gone.
    m_DynamicProperties.Remove(key);
    m_StaticProperties.Remove(key);
}

OrderedMap<std::string, std::string> UserProperties::GetUserProperties() const {
    OrderedMap<std::string, std::string> properties;
    // Over a copy: an evaluator may wake a manager that sets properties.
    for (const auto& [key, evaluator] : OrderedMap(m_DynamicProperties)) properties.Set(key, Evaluate(evaluator));
    // Set last, to overwrite dynamic values: "en" from an evaluator and a static "fr" under one
    // key give "fr".
    for (const auto& [key, value] : m_StaticProperties) properties.Set(key, value);
    return properties;
}

void UserProperties::LoadDefaults() {
    // Replaces both maps, so properties set earlier are lost; load the defaults first.
    m_DynamicProperties = DefaultDynamicUserProperties::KeyValuePairs();
    m_StaticProperties = DefaultStaticUserProperties::KeyValuePairs();
}

std::string UserProperties::ToString() const {
    std::string pairs;
    for (const auto& [key, value] : GetUserProperties()) pairs += Format("{0}: '{1}', ", key, value);
    // The trim takes off the last separator: A=1 and B=2 give UserProperties {m_Properties="A:
    // '1', B: '2'"}.
    return Format("{0} {{m_Properties=\"{1}\"}}", "UserProperties", Strings::Trim(pairs, ", "));
}
