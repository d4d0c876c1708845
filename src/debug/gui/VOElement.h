#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class CanvasImage;
class Sprite;
class Texture;
}  // namespace Engine

namespace TavixStudios::Voiceovers {
class ManagedVoiceover;
namespace VoiceoverResources {
class VoiceoverResource;
}
}  // namespace TavixStudios::Voiceovers

namespace TavixStudios::TavixUI {
class TXUIText;
}

/// One row of the voice-over test list: its line's name, a bar that fills while the row's own play goes on, and a
/// check mark once the line has been heard anywhere in the game. The row's controls call the public operations.
class VOElement final : public Engine::Component {
public:
    using Resource = TavixStudios::Voiceovers::VoiceoverResources::VoiceoverResource;

    static void Describe(Engine::Fields<VOElement>& fields);

    void Setup(Engine::Ref<Resource> resource, bool hasPlayed);
    void OnButtonPress();
    /// The language of the row's later plays; empty for the game's own.
    void LanguageChanged(const std::string& newLanguage) { m_LanguageOverride = newLanguage; }
    void UpdateText();
    void SetChecked(bool isChecked);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlayStarted();
    void OnPlayEnded();
    void OnVoiceoverStarted(const std::shared_ptr<TavixStudios::Voiceovers::ManagedVoiceover>& voiceover);

    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Text;
    Engine::Ref<Engine::CanvasImage> m_FillImage;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_Checkmark;
    Engine::Ref<Resource> m_VOResource;
    bool m_IsPlaying = false;
    std::string m_LanguageOverride;
    Engine::Ref<Engine::AudioSource> m_NarratorAudioSource;
    bool m_InitiatedPlay = false;
    Engine::Owned<Engine::Texture> m_FillTexture;
    Engine::Owned<Engine::Sprite> m_FillSprite;
};

/// One entry of the test list's history: which line started, and when.
class HistoryElement final : public Engine::Component {
public:
    HistoryElement() : Component(Passive{}) {}
    static void Describe(Engine::Fields<HistoryElement>& fields);

    void Setup(const std::shared_ptr<TavixStudios::Voiceovers::ManagedVoiceover>& voiceover);

private:
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_VOName;
    Engine::Ref<TavixStudios::TavixUI::TXUIText> m_TimeStamp;
};
