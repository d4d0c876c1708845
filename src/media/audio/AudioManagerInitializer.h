#pragma once

#include "core/initialization/ModuleInitializer.h"

class AudioManagerSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<AudioManagerSettings>& fields);

    /// Voice effects are looked for in the locale's folder first.
    bool IsVoiceoverLocalized() const { return m_IsVoiceoverLocalized; }

private:
    bool m_IsVoiceoverLocalized = true;
};

/// Makes the audio manager, and ties it to the game's pause.
class AudioManagerInitializer final : public Tavix::Initialization::ModuleInitializer<AudioManagerSettings> {
private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
