#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/scene/Asset.h"

namespace Engine {
class AudioClip;
}

namespace TavixStudios::Voiceovers::VoiceoverResources {

/// What a voice-over plays and how the scheduler treats it. Two resources with the same name and timing values
/// count as the same line, whatever their clips.
class VoiceoverResource : public Engine::Asset {
public:
    enum class ePriority : int {
        DEFAULT = 0,
        VERY_LOW = -2000,
        LOW = -1000,
        MEDIUM = 0,
        HIGH = 1000,
        VERY_HIGH = 2000
    };

    friend ENGINE_ENUM(ePriority, DEFAULT, VERY_LOW, LOW, MEDIUM, HIGH, VERY_HIGH);

    static constexpr int ARBITRARY_PRIME_1 = 17;
    static constexpr int ARBITRARY_PRIME_2 = 23;

    static void Describe(Engine::Fields<VoiceoverResource>& fields);

    virtual ePriority Priority() const { return m_Priority; }
    virtual void SetPriority(ePriority priority) { m_Priority = priority; }
    virtual Engine::Ref<Engine::AudioClip> AudioClip() { return GetAudioClip(); }
    virtual bool IsForced() const { return m_IsForced; }
    virtual void SetIsForced(bool isForced) { m_IsForced = isForced; }
    virtual bool IsQueueable() const { return m_IsQueueable; }
    virtual void SetIsQueueable(bool isQueueable) { m_IsQueueable = isQueueable; }
    virtual float DelayDuration() const { return m_DelayDuration; }
    virtual void SetDelayDuration(float duration) { m_DelayDuration = duration; }
    virtual float DisableDuration() const { return m_DisableDuration; }
    virtual void SetDisableDuration(float duration) { m_DisableDuration = duration; }
    virtual float PlaybackDuration() { return GetPlaybackDuration(); }
    virtual float PostPlaybackDelayDuration() const { return m_PostPlaybackDelayDuration; }
    virtual void SetPostPlaybackDelayDuration(float duration) { m_PostPlaybackDelayDuration = duration; }

    /// Takes the name from the asset's.
    virtual void Reset();
    void OnValidate() override { Reset(); }
    /// The authored length, or else the clip's, which is then kept.
    virtual float GetPlaybackDuration();
    virtual void OnEnded() = 0;
    virtual void OnStarted() = 0;
    virtual Engine::Ref<Engine::AudioClip> GetAudioClip() = 0;

    const std::string& ResourceName() const { return m_ResourceName; }
    void SetResourceName(std::string name) { m_ResourceName = std::move(name); }
    const std::string& LocaleOverride() const { return m_LocaleOverride; }
    void SetLocaleOverride(std::string locale) { m_LocaleOverride = std::move(locale); }

    virtual bool Equals(const VoiceoverResource& other) const;
    virtual int HashCode() const;

protected:
    VoiceoverResource() = default;

    float m_DelayDuration = 0.0f;
    float m_DisableDuration = 0.0f;
    float m_PostPlaybackDelayDuration = 0.0f;
    bool m_IsForced = false;
    bool m_IsQueueable = false;
    ePriority m_Priority = ePriority::DEFAULT;
    std::string m_ResourceName;
    std::string m_LocaleOverride;
    float m_PlaybackDuration = 0.0f;
};

/// The player's language, by identifier; empty without a localization service or a language.
std::string CurrentLocaleID();
/// The player's language and its fallbacks, by identifier, in their order.
std::vector<std::string> FallbackLocaleIDs();

/// Null-aware: two missing resources are equal; otherwise the left one decides.
bool AreEqual(const VoiceoverResource* left, const VoiceoverResource* right);

/// One line, whose clip is found by name under "Audio/VO/", in the player's language's folder first.
class Voiceover final : public VoiceoverResource {
public:
    static constexpr std::string_view AUDIOCLIP_PATH_FORMAT = "Audio/VO/{0}";
    static constexpr std::string_view LOCALIZED_AUDIOCLIP_PATH_FORMAT = "Audio/VO/{0}/{1}";

    static void Describe(Engine::Fields<Voiceover>& fields);

    const std::string& AudioClipName() const { return m_AudioClipName; }
    void SetAudioClipName(std::string name) { m_AudioClipName = std::move(name); }
    bool IsLocalized() const { return m_IsLocalized; }
    void SetAudioClip(Engine::Ref<Engine::AudioClip> clip);

    Engine::Ref<Engine::AudioClip> GetAudioClip() override;
    void OnStarted() override {}
    void OnEnded() override;
    bool Equals(const VoiceoverResource& other) const override;
    int HashCode() const override;

private:
    void OnDestroy() override;
    Engine::Ref<Engine::AudioClip> FindLocalizedClip(const std::vector<std::string>& locales);

    std::string m_AudioClipName;
    bool m_IsLocalized = true;
    std::string m_LocalizationKey;  // the locale whose clip m_LocalizedAudioClip holds
    Engine::Ref<Engine::AudioClip> m_AudioClip;
    Engine::Ref<Engine::AudioClip> m_LocalizedAudioClip;
    std::string m_LookupLocale;   // the player's language when the clip was last looked up
    bool m_IsClipLoaded = false;  // m_AudioClip came from the plain path, not from the author
};

}  // namespace TavixStudios::Voiceovers::VoiceoverResources
