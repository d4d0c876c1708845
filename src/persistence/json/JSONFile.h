#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/HashtableExtensions.h"

namespace TavixStudios::JsonUtilities {

/// One loaded JSON document: its key and its root table. A copy has a root of its own but shares what is nested in it.
class JSONFile {
public:
    static constexpr std::string_view HASH_KEY = ":hash";
    static constexpr std::string_view RESOURCES_FILE_PATH = "Configs/";

    /// The resource path of a key's default document, preferably the platform's own; empty when there is none.
    static std::string DefaultPathWithKey(std::string_view key, bool appendPlatform);

    /// Reads a resource when the path starts with "Configs/", and a file otherwise. A missing one is only logged.
    void Initialize(std::string_view path);
    /// Numeric character references are replaced first. Anything but an object leaves an empty table, and an empty
    /// text changes nothing.
    void ParseFromString(std::string_view json);

    const std::string& FileKey() const { return m_FileKey; }
    void SetFileKey(std::string key) { m_FileKey = std::move(key); }

    const Engine::Table& Values() const;
    Engine::Table& Values();
    void SetValues(Engine::Table values) { m_Values = std::move(values); }
    bool HasValues() const { return m_Values.has_value(); }

    /// HashtableExtensions::GetValue on the root table, which converts between kinds.
    template <class T>
    auto GetValue(std::string_view key, T defaultValue = {}) const {
        return Extensions::HashtableExtensions::GetValue(Values(), key, std::move(defaultValue));
    }

    /// These do not convert: a member of another kind throws InvalidCast. GetIntValue truncates.
    std::string GetStringValue(std::string_view key, std::string_view defaultValue = {}) const;
    int GetIntValue(std::string_view key, int defaultValue = 0) const;
    float GetFloatValue(std::string_view key, float defaultValue = 0.0f) const;
    double GetDoubleValue(std::string_view key, double defaultValue = 0.0) const;
    bool GetBoolValue(std::string_view key, bool defaultValue = false) const;
    Engine::Value GetObjectValue(std::string_view key, Engine::Value defaultValue = {}) const;

    std::vector<std::string> GetAllKeys() const { return Values().Keys(); }
    bool ContainsKey(std::string_view key) const { return Values().Contains(key); }
    std::string GetHash() const { return GetStringValue(HASH_KEY); }
    /// Compact text; empty before anything was read.
    std::string ToJson(bool sortKeysAlphabetically = false) const;

    /// The hooks for a vendor's versioned resources, of which none is ever held.
    std::string JSONDataFromSwrve(std::string_view resourceVersion) const { return ToJson(); }
    bool UpdateFromSwrve(std::string_view resourceVersion) { return false; }

    /// Replaces what a path such as "Stats.Speeds[2]" leads to, keeping its kind; a path through a list reaches every
    /// table in it. Nothing is ever added.
    static void SetNestedValue(std::string_view path, Engine::Table& table, const Engine::Value& value);

private:
    void ParseData(std::string_view json);

    std::string m_FileKey;
    std::optional<Engine::Table> m_Values;
};

}  // namespace TavixStudios::JsonUtilities
