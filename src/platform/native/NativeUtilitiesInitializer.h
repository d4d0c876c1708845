#pragma once

#include "core/initialization/ModuleInitializer.h"

namespace Tavix::NativeUtilities {

class NativeUtilitiesSettings final : public Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<NativeUtilitiesSettings>& fields);

    bool m_IsNativeAudioEnabled = true;
    bool m_IsSearchAdAttributionEnabled = true;
    /// Bytes; -1 never asks.
    std::int64_t m_RequiredFreeSpace = -1;
    std::string m_StorageErrorButtonKey = "OK";
    std::string m_StorageErrorMessageKey = "NO_MEMORY_POPUP_MSG";
    std::string m_StorageErrorTitleKey = "Error";
};

/// Checks the free storage before the game goes on, and starts the native audio and the search-ad attribution.
/// With too little storage the player is told, and the start fails once the popup's button is pressed.
class NativeUtilitiesInitializer final : public Initialization::ModuleInitializer<NativeUtilitiesSettings> {
public:
    /// Shows the storage popup, whose one button runs `onConfirm`.
    static void ShowInsufficientFreeSpaceDialog(Engine::Ref<NativeUtilitiesSettings> settings,
                                                Engine::Action<> onConfirm);
    /// The localized text, or the default while no localization service is registered.
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    /// Whether the search-ad attribution listener exists, and how to make it. Given by the listener at program start;
    /// unset, none ever exists.
    struct AttributionListener {
        bool (*exists)() = nullptr;
        void (*make)() = nullptr;
    };
    static void SetAttributionListener(AttributionListener listener);

protected:
    void InitializeModule() override;
    /// Once the search-ad attribution listener exists, whoever made it.
    bool IsModuleInitialized() const override;
};

}  // namespace Tavix::NativeUtilities
