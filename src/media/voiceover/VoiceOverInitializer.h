#pragma once

#include "core/initialization/ModuleInitializer.h"
#include "media/voiceover/AssetBundleVoiceover.h"

/// The voice-over module's settings: where its per-language bundles are.
class VoiceOverSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<VoiceOverSettings>& fields);
    /// The player's switch.
    static bool IsVoiceoverAudioEnabled();

    const TavixStudios::Voiceovers::Initialization::AssetBundleSettings& AssetBundleSettings() const {
        return m_AssetBundleSettings;
    }
    bool IsAudioEnabled() const { return IsVoiceoverAudioEnabled(); }

private:
    TavixStudios::Voiceovers::Initialization::AssetBundleSettings m_AssetBundleSettings;
};

/// Makes the voice-over scheduler, heard or not as the player's switch says.
class VoiceOverInitializer final : public Tavix::Initialization::ModuleInitializer<VoiceOverSettings> {
private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
