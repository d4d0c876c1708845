#pragma once

#include <string>
#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

namespace TavixStudios::PackDefinitionModule {

/// The document "ActiveItems": names of items that the studio has switched on or off remotely.
class ActiveItemManagerConfiguration final : public Configurations::SwrveDynamicConfiguration {
public:
    static constexpr std::string_view CONFIG_FILENAME = "ActiveItems";

    std::string Key() const override { return std::string(CONFIG_FILENAME); }
    const std::vector<std::string>& ActiveItems() const { return m_ActiveItems; }
    const std::vector<std::string>& InactiveItems() const { return m_InactiveItems; }

protected:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

private:
    std::vector<std::string> m_ActiveItems;
    std::vector<std::string> m_InactiveItems;
};

/// Answers whether an item has been switched off remotely.
class ActiveItemManager {
public:
    static ActiveItemManager& Instance();
    static bool IsInstanceNull();

    /// Makes and loads the record once.
    void Initialize();
    /// False before Initialize.
    bool IsInactive(std::string_view itemName) const;
    Engine::Ref<ActiveItemManagerConfiguration> Configuration() const { return m_Configuration.Get(); }

private:
    Engine::Owned<ActiveItemManagerConfiguration> m_Configuration;
};

class PackDefinitionSettings final : public Tavix::Initialization::ModuleSettings {};

class PackDefinitionInitializer final : public Tavix::Initialization::ModuleInitializer<PackDefinitionSettings> {
protected:
    void InitializeModule() override {
        ActiveItemManager::Instance().Initialize();
        OnSuccess();
    }
    bool IsModuleInitialized() const override { return !ActiveItemManager::IsInstanceNull(); }
};

}  // namespace TavixStudios::PackDefinitionModule
