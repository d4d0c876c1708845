/*
 * Compares and hashes voice lines by name and scheduling values, and finds the clip that a line
 * plays. The clip is looked up when asked for and held in m_AudioClip if it was authored or came
 * from the plain path, or in m_LocalizedAudioClip if it came from a language's folder. An authored
 * clip goes first, then the override's language, then the player's language and its fallbacks,
 * then the plain path. Equality and hash cover the same values, so a change to one needs the same
 * change to the other.
 */
#include "media/voiceover/VoiceoverResource.h"

#include "core/patterns/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;

namespace TavixStudios::Voiceovers::VoiceoverResources {

ENGINE_CLASS(VoiceoverResource, Engine::Asset);
ENGINE_CLASS(Voiceover, VoiceoverResource);

namespace {

// Multiplies as unsigned, because the hash soon outgrows int and signed overflow is undefined.
// Combine(17, 1) gives 17 * 23 + 1 = 392.
int Combine(int hash, int value) {
    return static_cast<int>(static_cast<unsigned>(hash) * VoiceoverResource::ARBITRARY_PRIME_2 +
                            static_cast<unsigned>(value));
}

int HashOf(float value) {
    return static_cast<int>(std::hash<float>{}(value));
}

}  // namespace

void VoiceoverResource::Describe(Fields<VoiceoverResource>& fields) {
    fields.Optional("m_DelayDuration", &VoiceoverResource::m_DelayDuration);
    fields.Optional("m_DisableDuration", &VoiceoverResource::m_DisableDuration);
    fields.Optional("m_PostPlaybackDelayDuration", &VoiceoverResource::m_PostPlaybackDelayDuration);
    fields.Optional("m_IsForced", &VoiceoverResource::m_IsForced);
    fields.Optional("m_IsQueueable", &VoiceoverResource::m_IsQueueable);
    fields.Optional("m_Priority", &VoiceoverResource::m_Priority);
    fields.Optional("m_ResourceName", &VoiceoverResource::m_ResourceName);
    fields.Optional("m_LocaleOverride", &VoiceoverResource::m_LocaleOverride);
    fields.Optional("m_PlaybackDuration", &VoiceoverResource::m_PlaybackDuration);
}

// OnValidate runs this too, so a name set by hand gives way to the asset's own name at the next
// validation.
void VoiceoverResource::Reset() {
    m_ResourceName = Name();
}

float VoiceoverResource::GetPlaybackDuration() {
    // Zero stands for a length that is not known yet. A missing clip returns zero without keeping
    // it, so a later call tries again.
    if (m_PlaybackDuration != 0.0f) return m_PlaybackDuration;
    const Ref<Engine::AudioClip> clip = GetAudioClip();
    if (!clip) return 0.0f;
    m_PlaybackDuration = clip->Length();
    return m_PlaybackDuration;
}

bool VoiceoverResource::Equals(const VoiceoverResource& other) const {
    return m_ResourceName == other.m_ResourceName && DelayDuration() == other.DelayDuration() &&
           DisableDuration() == other.DisableDuration() && IsQueueable() == other.IsQueueable() &&
           Priority() == other.Priority();
}

int VoiceoverResource::HashCode() const {
    int hash = ARBITRARY_PRIME_1;
    hash = Combine(hash, static_cast<int>(std::hash<std::string>{}(m_ResourceName)));
    hash = Combine(hash, HashOf(DelayDuration()));
    hash = Combine(hash, HashOf(DisableDuration()));
    hash = Combine(hash, IsQueueable() ? 1 : 0);
    return Combine(hash, static_cast<int>(Priority()));
}

std::string CurrentLocaleID() {
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    return localization && localization->GetLocale() ? localization->GetLocale()->ID() : std::string();
}

std::vector<std::string> FallbackLocaleIDs() {
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (!localization || !localization->GetLocale()) return {};
    std::vector<std::string> identifiers;
    for (const auto& locale : localization->GetFallbacks(*localization->GetLocale()))
        identifiers.push_back(locale.ID());
    return identifiers;
}

bool AreEqual(const VoiceoverResource* left, const VoiceoverResource* right) {
    if (!left || !right) return left == right;
    return left->Equals(*right);
}

void Voiceover::Describe(Fields<Voiceover>& fields) {
    fields.Optional("m_AudioClipName", &Voiceover::m_AudioClipName);
    fields.Optional("m_IsLocalized", &Voiceover::m_IsLocalized);
    fields.Optional("m_AudioClip", &Voiceover::m_AudioClip);
}

void Voiceover::SetAudioClip(Ref<Engine::AudioClip> clip) {
    m_AudioClip = clip;
    // Marks the clip as authored, so GetAudioClip returns it before any lookup. A null clip leaves
    // the old name, by which the next request searches.
    m_IsClipLoaded = false;
    if (clip) m_AudioClipName = clip->Name();
}

Ref<Engine::AudioClip> Voiceover::GetAudioClip() {
    if (m_AudioClipName.empty()) m_AudioClipName = Name();
    if (m_AudioClip && !m_IsClipLoaded) return m_AudioClip;  // an authored clip always wins

    // A clip found for one language, in its folder or at the plain path, is looked up again for the next.
    const std::string locale = CurrentLocaleID();
    const std::vector<std::string> locales = FallbackLocaleIDs();
    const bool hasLocaleChanged = locale != m_LookupLocale;
    // A search is due when the language has changed or the held key is not among the current
    // languages. With languages fr and en, a key of de left by an override leads to a new search
    // at the next call.
    if (hasLocaleChanged || std::ranges::find(locales, m_LocalizationKey) == locales.end()) {
        m_LookupLocale = locale;
        m_LocalizedAudioClip = FindLocalizedClip(locales);
        // Drops the clip that the plain path gave under the old language, so that the load below
        // runs again.
        if (hasLocaleChanged && m_IsClipLoaded) m_AudioClip = nullptr;
    }
    if (!m_LocaleOverride.empty()) {
        // Without a clip for the override, the one found above stays.
        if (const auto overridden = FindLocalizedClip({m_LocaleOverride})) m_LocalizedAudioClip = overridden;
    }
    if (m_LocalizedAudioClip) return m_LocalizedAudioClip;

    if (!m_AudioClip) {
        m_AudioClip = Resources::Load<Engine::AudioClip>(Format(AUDIOCLIP_PATH_FORMAT, m_AudioClipName));
        m_IsClipLoaded = true;
    }
    return m_AudioClip;
}

Ref<Engine::AudioClip> Voiceover::FindLocalizedClip(const std::vector<std::string>& locales) {
    if (!m_IsLocalized) return nullptr;
    // The first language with a clip wins: for a line named Intro and languages fr, en, the path
    // Audio/VO/fr/Intro is tried before Audio/VO/en/Intro.
    for (const std::string& locale : locales) {
        const auto path = Format(LOCALIZED_AUDIOCLIP_PATH_FORMAT, locale, m_AudioClipName);
        if (const auto clip = Resources::Load<Engine::AudioClip>(path)) {
            m_LocalizationKey = locale;
            return clip;
        }
    }
    return nullptr;
}

void Voiceover::OnEnded() {
    // Releases the sample data but keeps the reference, so GetAudioClip need not load the asset by
    // path again.
    if (m_AudioClip) m_AudioClip->UnloadAudioData();
}

void Voiceover::OnDestroy() {
    if (m_AudioClip) m_AudioClip->UnloadAudioData();
}

bool Voiceover::Equals(const VoiceoverResource& other) const {
    // A resource of another type fails the cast and is unequal, even with the same name and
    // timing.
    const auto* line = dynamic_cast<const Voiceover*>(&other);
    return line && VoiceoverResource::Equals(other) && m_IsLocalized == line->m_IsLocalized;
}

int Voiceover::HashCode() const {
    return Combine(VoiceoverResource::HashCode(), m_IsLocalized ? 1 : 0);
}

}  // namespace TavixStudios::Voiceovers::VoiceoverResources
