#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"

namespace TavixStudios::SaveManagerModule {

/// Values that loads return whatever is stored. An override lasts until the application ends, even if a later
/// document leaves it out.
class SaveManagerConfiguration final : public Configurations::SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "SaveManager"; }
    const Engine::Table& Overrides() const { return m_SaveManagerOverrides; }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override {
        for (const auto& [key, value] : document.GetObjectValue("SaveManagerOverrides").AsOr<Engine::Table>()) {
            if (!key.empty()) m_SaveManagerOverrides.Set(key, value);
        }
    }

    Engine::Table m_SaveManagerOverrides;
};

}  // namespace TavixStudios::SaveManagerModule
