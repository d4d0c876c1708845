#pragma once

#include "core/patterns/Singleton.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::ConfigurationManagerModule {

/// Keeps its document whole, and reads from it on demand.
class ConfigurationManagerConfiguration final : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "Configurations";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }

    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        return m_Document.GetValue<T>(key, std::move(defaultValue));
    }

    void FromJsonString(std::string_view json) { m_Document.ParseFromString(json); }
    std::string ToJsonString() const { return m_Document.ToJson(); }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override { m_Document = document; }

    JsonUtilities::JSONFile m_Document;
};

}  // namespace TavixStudios::ConfigurationManagerModule

/// Typed access to the "Configurations" document, for switches that have no record of their own. Until its module has
/// started, every read gives the default.
class ConfigurationManager final : public Singleton<ConfigurationManager> {
public:
    using Record = TavixStudios::ConfigurationManagerModule::ConfigurationManagerConfiguration;

    /// Loads the document, the first time, and makes it current.
    void Load();

    template <class T>
    T GetValue(std::string_view key, T defaultValue) const {
        return m_CurrentConfiguration ? m_CurrentConfiguration->GetValue<T>(key, std::move(defaultValue))
                                      : defaultValue;
    }
    std::string GetStringValue(std::string_view key, std::string defaultValue) const {
        return GetValue(key, defaultValue);
    }
    int GetIntValue(std::string_view key, int defaultValue) const { return GetValue(key, defaultValue); }
    float GetFloatValue(std::string_view key, float defaultValue) const { return GetValue(key, defaultValue); }
    bool GetBoolValue(std::string_view key, bool defaultValue) const { return GetValue(key, defaultValue); }
    Engine::Value GetObjectValue(std::string_view key, Engine::Value defaultValue) const {
        return GetValue(key, defaultValue);
    }

    Engine::Ref<Record> CurrentConfiguration() const { return m_CurrentConfiguration; }
    std::string ToString() const;

    /// The custom record is a copy to edit. Each update of the loaded one resets it and ends its use.
    bool IsUsingCustomFile() const { return m_CustomConfiguration && m_CurrentConfiguration == m_CustomConfiguration; }
    void UseCustomConfigFile(bool enabled);
    /// Replaces the current record's values, whichever record that is.
    void UpdateCustomFile(std::string_view json);
    void ResetCustomConfigFile();

    /// After each update of the loaded document.
    Engine::Event<> OnConfigManagerInitialized;

private:
    void OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& configuration);

    Engine::Owned<Record> m_Configuration;
    Engine::Owned<Record> m_CustomConfiguration;
    Engine::Ref<Record> m_CurrentConfiguration;
};
