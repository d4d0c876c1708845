#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

/// Texts that describe the player. A dynamic one is worked out at each reading; a static one of its key wins over it.
class UserProperties {
public:
    using Evaluator = Engine::Callback<std::string()>;

    static constexpr const char* NULL_VALUE = "null";

    /// An empty key is ignored.
    void Set(std::string_view key, std::string value);
    void Set(std::string_view key, Evaluator evaluator);
    std::optional<std::string> Get(std::string_view key) const;
    void Remove(std::string_view key);
    Engine::OrderedMap<std::string, std::string> GetUserProperties() const;

    void ClearDynamic() { m_DynamicProperties.Clear(); }
    void ClearStatic() { m_StaticProperties.Clear(); }
    void ClearAll() { *this = {}; }
    void LoadDefaults();
    std::string ToString() const;

private:
    Engine::OrderedMap<std::string, Evaluator> m_DynamicProperties;
    Engine::OrderedMap<std::string, std::string> m_StaticProperties;
};
