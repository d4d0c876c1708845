#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class CanvasImage;
class CanvasLabel;
}  // namespace Engine
namespace TavixStudios::Voiceovers {
class ManagedVoiceover;
namespace VoiceoverResources {
class VoiceoverResource;
}
}  // namespace TavixStudios::Voiceovers

/// One row of a list for listening to the narrator's lines: a tap plays the row's line, a bar fills while it plays,
/// and a check mark tells that the game has said it.
class VOElement final : public Engine::Component {
public:
    using Resource = TavixStudios::Voiceovers::VoiceoverResources::VoiceoverResource;
    static void Describe(Engine::Fields<VOElement>& fields);

    void Setup(Engine::Ref<Resource> resource, bool hasPlayed);
    void OnButtonPress();
    void LanguageChanged(const std::string& newLanguage) { m_LanguageOverride = newLanguage; }
    void UpdateText(Engine::Ref<Resource> resource);
    void SetChecked(bool isChecked);

    bool IsPlaying() const { return m_IsPlaying; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStarted(Engine::Ref<Resource>) { m_IsPlaying = true; }
    void OnEnded(Engine::Ref<Resource>);
    void OnAnyStarted(const std::shared_ptr<TavixStudios::Voiceovers::ManagedVoiceover>& voiceover);

    Engine::Ref<Engine::CanvasLabel> m_Text;
    Engine::Ref<Engine::CanvasImage> m_FillImage;
    Engine::Ref<Engine::CanvasLabel> m_Checkmark;
    Engine::Ref<Resource> m_VOResource;
    bool m_IsPlaying = false;
    std::string m_LanguageOverride;
    Engine::Ref<Engine::AudioSource> m_NarratorAudioSource;
    bool m_InitiatedPlay = false;
    Engine::Owned<Engine::Texture> m_FillTexture;
    Engine::Owned<Engine::Sprite> m_FillSprite;
};

/// One line of the list of what the narrator has said, with the time it was said.
class HistoryElement final : public Engine::Component {
public:
    HistoryElement() : Component(Passive{}) {}
    static void Describe(Engine::Fields<HistoryElement>& fields);

    void Setup(const TavixStudios::Voiceovers::ManagedVoiceover& voiceover);

private:
    Engine::Ref<Engine::CanvasLabel> m_VOName;
    Engine::Ref<Engine::CanvasLabel> m_TimeStamp;
};
