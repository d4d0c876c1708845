#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Value.h"

namespace com::tavix::saving::cloud {

/// One table of cloud keys: as the key asset declares it, and as it travels to and from the account server.
class TableKey {
public:
    static constexpr std::string_view WILDCARD_CHARACTER = "*";

    enum class eType { INT, FLOAT, STRING };

    /// One key of a table, or a pattern with "*" that accepts keys.
    class KeyValue {
    public:
        static void Describe(Engine::Fields<KeyValue>& fields);

        KeyValue() = default;
        KeyValue(std::string keyName, std::string type, Engine::Value value, bool isEncrypted, bool forceSend,
                 bool cancelRead, bool undeclared, bool isWildcard)
            : KeyName(std::move(keyName)),
              Type(std::move(type)),
              Value(std::move(value)),
              IsEncrypted(isEncrypted),
              ForceSend(forceSend),
              CancelRead(cancelRead),
              Undeclared(undeclared),
              IsWildcard(isWildcard) {}

        /// Forced and undeclared entries always differ.
        bool IsDifferent(const Engine::Value& value) const;
        std::string ToString() const;

        std::string KeyName;
        std::string Type = "INT";  // "INT", "FLOAT" or "STRING"; a server may answer "UNKNOWN"
        Engine::Value Value;
        bool IsEncrypted = false;
        bool ForceSend = false;
        bool CancelRead = true;
        bool Undeclared = true;
        bool IsWildcard = false;
    };

    static void Describe(Engine::Fields<TableKey>& fields);

    static bool IsWildcard(std::string_view name) { return name.find('*') != std::string_view::npos; }
    /// "Score_*" accepts "Score_Level1", "*_Unlocked" accepts "Car_Unlocked"; a pattern without "*" accepts nothing.
    static bool IsKeyWildcardValid(std::string_view pattern, std::string_view name);

    KeyValue* GetKeyValue(std::string_view name);
    const KeyValue* GetKeyValue(std::string_view name) const;
    const KeyValue* GetWildcardKeyValue(std::string_view name) const;
    bool ContainsKey(std::string_view name) const { return GetKeyValue(name) != nullptr; }
    std::string ToString() const;

    /// The wire form, indented by four spaces.
    std::string ToJson() const;
    /// Missing members take their defaults; nothing for a text that is no table record.
    static std::optional<TableKey> FromJson(std::string_view json);

    std::string TableName;
    std::vector<KeyValue> SaveKeys;
};

}  // namespace com::tavix::saving::cloud
