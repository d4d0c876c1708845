// The manager's lifetime, what acts on all channels at once, and finding clips.
#include "media/audio/AudioManager.h"

#include <set>

#include "core/pausing/PauseManager.h"
#include "engine/animation/clips/Cue.h"
#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneManager.h"
#include "persistence/preferences/UserPreferences.h"
#include "platform/localization/service/ILocalizationService.h"

using namespace Engine;

namespace {

// Keeps the one audio manager alive across scenes and applies pausing, muting and volume to its
// channels together. Instance creates the manager on demand, and Awake claims the shared state,
// adds the audio sources and then runs the registered hooks. Destruction or quitting marks that
// state as finished, after which no new manager comes up. Focus changes and advertisements both go
// through PauseAll and ResumeAll, with flags deciding which of them may act. Clip lookups need no
// instance and try the localized path, the channel's folder and the bare path in turn.
constexpr const char* kObjectName = "AudioManager";

std::vector<void (*)(AudioManager&)>& WakeHooks() {
    // A static inside the function is built at the first call, so hooks can be added from other
    // files' static initialisers whatever order those run in.
    static std::vector<void (*)(AudioManager&)> hooks;
    return hooks;
}

void AddOnce(Event<bool>& event, const Action<bool>& handler) {
    // Removing first leaves a handler registered once, however often it is added.
    event.Remove(handler);
    event.Add(handler);
}

}  // namespace

ENGINE_CLASS(AudioManager, Engine::Component);

AudioManager::Statics& AudioManager::Stored() {
    return AppState<Statics>();
}

Ref<AudioManager> AudioManager::Instance() {
    auto& state = Stored();
    if (!state.m_Instance && !state.m_IsDestroyed) {
        const Ref<GameObject> existing = GameObject::Find(kObjectName);
        (existing ? existing : GameObject::Create(kObjectName))->GetOrAddComponent<AudioManager>();
    }
    return state.m_Instance;
}

bool AudioManager::IsInstanceNull() {
    return !Stored().m_Instance;
}

void AudioManager::Awake() {
    auto& state = Stored();
    // A second manager leaves before it gets any source, and OnDestroy later recognises it by
    // that.
    if (state.m_Instance || state.m_IsDestroyed) return;
    // The claim comes before the rest, so that code reached from here finds this manager through
    // Instance.
    state.m_Instance = this;

    SetupMusicAudioSources();
    m_VOSFXAudioSource = AddSource(m_VOSFXVolume);
    m_UISFXAudioSource = AddSource(m_SFXVolume);
    m_NarratorAudioSource = AddSource(m_SFXVolume);
    m_VideoAudioSource = AddSource(m_VideoAudioVolume);
    DontDestroyOnLoad(GetGameObject());
    Cue::SetSoundPlayer({this, [this](ClipRef clip) { PlaySFX(clip); }});
    // The hooks run last, when every source above exists.
    for (const auto hook : WakeHooks()) hook(*this);
}

void AudioManager::AddWakeHook(void (*hook)(AudioManager& manager)) {
    WakeHooks().push_back(hook);
}

void AudioManager::OnDestroy() {
    if (!m_VOSFXAudioSource) return;  // a second manager, which has stayed inert
    StopAllRoutines();
    StopAllLoopingSFX();
    StopVOSFX();
    // Assigning the whole state also clears the instance, so Instance returns empty from here on.
    Stored() = {.m_IsDestroyed = true};
}

void AudioManager::OnApplicationQuit() {
    // The state is marked before the effects are removed, so nothing that runs during the clean-up
    // can bring up another manager.
    Stored() = {.m_IsDestroyed = true};
    RemoveAllLoopingSFX();
}

void AudioManager::OnApplicationFocus(bool hasFocus) {
    if (!m_ShouldHandleFocusChange || Stored().m_Instance != this) return;
    if (hasFocus) {
        // Only a pause made by the branch below is undone. If the game was already paused when the
        // focus went, the flag was not set, and the sound stays paused when the focus returns.
        if (std::exchange(m_IsHandlingApplicationPause, false)) ResumeAll();
    } else if (!PauseManager::Instance()->IsPaused()) {
        m_IsHandlingApplicationPause = true;
        PauseAll();
    }
}

AudioManager::SourceRef AudioManager::AddSource(float volume) const {
    const SourceRef source = GetGameObject()->AddComponent<AudioSource>();
    source->SetVolume(volume);
    return source;
}

void AudioManager::PauseAll() {
    PauseAllLoopingSFX();
    PauseMusic();
    PauseSFX();
    PauseUIMusic();
    PauseUISFX();
    PauseVOSFX();
}

void AudioManager::ResumeAll() {
    ResumeAllLoopingSFX();
    // PlayMusic and PlayUIMusic without arguments resume the tracks and start nothing new.
    PlayMusic();
    ResumeSFX();
    PlayUIMusic();
    ResumeUISFX();
    ResumeVOSFX();
}

void AudioManager::StopAllAudio() {
    StopAllLoopingSFX();
    StopSFX();
    // False means no fade, so both kinds of music end at once.
    StopMusic(false);
    StopUIMusic(false);
}

void AudioManager::OnAdStarted() {
    PauseAll();
    // While the advertisement shows, a focus that comes and goes would otherwise let
    // OnApplicationFocus resume the sound underneath it.
    m_ShouldHandleFocusChange = false;
}

void AudioManager::OnAdFinished() {
    ResumeAll();
    m_ShouldHandleFocusChange = true;
}

void AudioManager::OnRewardAdFinished(Tavix::Advertisements::AdRewardInfo::eRewardResult,
                                      const Tavix::Advertisements::AdRewardInfo&) {
    OnAdFinished();
}

void AudioManager::MuteMusic(bool mute) {
    // The exchange sets the flag and returns the old one, so a repeated call changes no volume and
    // raises no event.
    if (std::exchange(m_IsMusicMuted, mute) == mute) return;
    for (const SourceRef& source : {m_MusicAudioSource1, m_MusicAudioSource2, m_UIMusicAudioSource}) {
        // Muting only turns the volume to 0 and does not stop the source, so unmuting is heard
        // from wherever the track has got to.
        source->SetVolume(mute ? 0.0f : CurrentMusicVolume());
    }
    m_OnMusicStatusChanged(mute);
}

void AudioManager::MuteSFX(bool mute) {
    if (std::exchange(m_IsSFXMuted, mute) == mute) return;
    m_VOSFXAudioSource->SetVolume(mute ? 0.0f : m_VOSFXVolume);
    m_UISFXAudioSource->SetVolume(mute ? 0.0f : m_CurrentUISFXVolume);
    for (const SourceRef& source : m_SFXAudioSourceList) source->SetVolume(mute ? 0.0f : m_SFXVolume);
    // Looping effects restore their own volumes, as each may have been started at a different one.
    for (const auto& [tag, effect] : m_LoopingSFXs) mute ? effect.Mute() : effect.RestoreVolume();
    m_OnSFXStatusChanged(mute);
}

void AudioManager::AddOnMusicStatusChanged(const Action<bool>& handler) {
    AddOnce(m_OnMusicStatusChanged, handler);
}

void AudioManager::AddOnSFXStatusChanged(const Action<bool>& handler) {
    AddOnce(m_OnSFXStatusChanged, handler);
}

void AudioManager::MusicVolume(float volume) {
    // A value out of range is ignored, not clamped: 1.2 leaves the old volume, while 0 and 1
    // themselves are accepted.
    if (volume < 0.0f || volume > 1.0f) return;
    m_MusicVolume = volume;
    m_VideoAudioVolume = volume;
}

void AudioManager::Initialize() {
    using TavixStudios::Settings::Configurations::UserPreferences;
    // The preferences say what is enabled and the flags what is muted, hence the negation. Once a
    // flag is set here, MuteMusic or MuteSFX with the same value returns without touching a
    // source.
    m_IsMusicMuted = !UserPreferences::MusicEnabled();
    m_IsSFXMuted = !UserPreferences::SoundEffectsEnabled();
    m_IsVOEnabled = UserPreferences::VoiceoversEnabled();
    m_UseLocalizedVO = true;
}

void AudioManager::SetSFXVolume(float volume) {
    if (volume >= 0.0f && volume <= 1.0f) m_SFXVolume = volume;
}

void AudioManager::SetFadeTime(float seconds) {
    if (seconds > 0.0f) m_FadeTime = seconds;
}

void AudioManager::ResetVolume() {
    // Muted channels are skipped, since giving their sources a volume would make them audible
    // while the flag still says muted.
    if (!m_IsMusicMuted) {
        m_MusicAudioSource1->SetVolume(m_MusicVolume);
        m_MusicAudioSource2->SetVolume(m_MusicVolume);
        m_UIMusicAudioSource->SetVolume(m_UIMusicVolume);
    }
    if (!m_IsSFXMuted) {
        m_VOSFXAudioSource->SetVolume(m_VOSFXVolume);
        m_UISFXAudioSource->SetVolume(m_SFXVolume);
        for (const SourceRef& source : m_SFXAudioSourceList) source->SetVolume(m_SFXVolume);
    }
    // The narrator follows the effects' volume but not their mute switch.
    m_NarratorAudioSource->SetVolume(m_SFXVolume);
    m_VideoAudioVolume = m_MusicVolume;
}

void AudioManager::PlayVideoSource(ClipRef clip, bool looping) {
    if (!m_VideoAudioSource) return;
    m_VideoAudioSource->SetClip(clip);
    m_VideoAudioSource->SetLooping(looping);
    // Going back to 0 makes a clip that was played before start from its beginning.
    m_VideoAudioSource->SetTime(0.0f);
    m_VideoAudioSource->Play();
}

void AudioManager::StopVideoSource() {
    if (m_VideoAudioSource) m_VideoAudioSource->Stop();
}

void AudioManager::PauseVideoSource() {
    if (m_VideoAudioSource && m_VideoAudioSource->IsPlaying()) m_VideoAudioSource->Pause();
}

void AudioManager::ResumeVideoSource() {
    // Only a source that is not playing is resumed, the counterpart of the test in
    // PauseVideoSource.
    if (m_VideoAudioSource && !m_VideoAudioSource->IsPlaying()) m_VideoAudioSource->UnPause();
}

namespace {

// A type of its own gives the set its own place in AppState, which is asked for by type.
struct MissingClips : std::set<std::string> {};

}  // namespace

AudioManager::ClipRef AudioManager::LoadSFXClip(std::string_view path, bool isLocalized) {
    return FindClip(DEFAULT_SFX_PATH, path, isLocalized);
}

AudioManager::ClipRef AudioManager::FindVO(std::string_view path, bool isLocalized) {
    return FindClip(DEFAULT_VO_PATH, path, isLocalized);
}

// For "Door" in "Audio/SFX/" with the identifier "fr", the order is "Audio/SFX/fr/Door",
// "Audio/SFX/Door" and then "Door". The first that loads wins, and an empty path gives no clip and
// no warning.
AudioManager::ClipRef AudioManager::FindClip(std::string_view folder, std::string_view path, bool isLocalized) {
    if (path.empty()) return nullptr;
    ClipRef clip;
    // The doubled braces come out of the formatting as a literal "{0}", which LocalizedPaths then
    // replaces with each identifier.
    if (isLocalized) clip = LoadLocalizedResource<AudioClip>(fmt::format("{}{{0}}/{}", folder, path));
    if (!clip) clip = Resources::Load<AudioClip>(fmt::format("{}{}", folder, path));
    if (!clip) clip = Resources::Load<AudioClip>(path);
    // A clip that is not there plays nothing, so its name is told, once.
    if (!clip && AppState<MissingClips>().emplace(fmt::format("{}{}", folder, path)).second)
        Log::Warning("There is no sound clip {}{}", folder, path);
    return clip;
}

std::vector<std::string> AudioManager::GetFallbackLocaleIdentifiers() {
    std::vector<std::string> identifiers;
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    if (service && service->GetLocale()) {
        for (const auto& locale : service->GetFallbacks(*service->GetLocale())) identifiers.push_back(locale.ID());
    }
    return identifiers;
}

std::vector<std::string> AudioManager::LocalizedPaths(std::string_view pathFormat) {
    if (pathFormat.empty()) throw ArgumentNull("pathFormat");
    std::vector<std::string> paths;
    for (const std::string& identifier : GetFallbackLocaleIdentifiers()) {
        // An empty identifier would leave a doubled slash in the path, as in "Audio/SFX//Door", so
        // it is skipped. The service's order is kept, and it decides which translation is tried
        // first.
        if (!identifier.empty()) paths.push_back(Strings::Replace(pathFormat, "{0}", identifier));
    }
    return paths;
}
