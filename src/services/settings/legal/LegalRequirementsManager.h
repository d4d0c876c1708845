#pragma once

#include <string>
#include <string_view>

#include "core/initialization/ModuleInitializer.h"
#include "engine/scene/Asset.h"

namespace Tavix::LegalRequirements::Popup {

class LegalPopupConfiguration;

/// Whether the legal notice is due, and what its confirmation records.
class LegalRequirementsManager {
public:
    struct SaveKeys {
        static constexpr std::string_view LAST_SHOWN_APP_VERSION = "LastShownAppVersion";
        static constexpr std::string_view LAST_SHOWN_CONFIG_KEY = "LastShownConfigKey";
    };

    /// On the studio's devices a forced notice shows every time. Otherwise it shows when enabled, translated, and
    /// new: for this version of the game, or for this message.
    static bool ShouldShowPopup();
    static bool ShouldShowCurrentPopup();
    /// The key has a text of its own in the current language.
    static bool HasLocalizedString(std::string_view key);
    static void SaveLastShown();
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    static bool IsInternalDevice();
    static bool IsDeviceAuthenticated() { return false; }
};

class LegalRequirementsInitializer final : public Initialization::ModuleInitializer<> {
public:
    /// None before the module has started.
    static Engine::Ref<LegalPopupConfiguration> Configuration();

private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tavix::LegalRequirements::Popup
