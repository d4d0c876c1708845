/*
 * Maps sound roles to clips and plays them through the AudioManager. Init builds the lookup from
 * the authored list, and GetClip loads a clip on first use, with its path passed through the
 * app-wide formatter. A sequence is a queue driven by the timer, which has to be updated for it to
 * advance. OnDestroyed drops the clips and the timer's handler.
 */
#include "media/audio/UIAudioController.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

constexpr float kDuckingVolumePerSecond = 2.0f;

struct ClipPaths {
    UIAudioController::PathFormatter format = nullptr;
};

}  // namespace

ENGINE_CLASS(UIAudioController, Engine::Component);

void UIAudioController::ClipPathData::Describe(Fields<ClipPathData>& fields) {
    fields.Required("Type", &ClipPathData::Type);
    fields.Required("Path", &ClipPathData::Path).NamesResource(&UIAudioController::ClipResourcePath);
}

void UIAudioController::Describe(Fields<UIAudioController>& fields) {
    fields.Required("m_Clips", &UIAudioController::m_Clips);
}

void UIAudioController::SetPathFormatter(PathFormatter formatter) {
    AppState<ClipPaths>().format = formatter;
}

std::string UIAudioController::ClipResourcePath(std::string_view authored) {
    const PathFormatter format = AppState<ClipPaths>().format;
    return format ? format(authored) : std::string(authored);
}

void UIAudioController::Init() {
    m_Map.clear();
    m_ClipLibrary.clear();
    for (const ClipPathData& entry : m_Clips) {
        // If a type is listed twice, emplace keeps the first entry.
        m_Map.emplace(entry.Type, entry);
        m_ClipLibrary.emplace(entry.Type, nullptr);
    }

    if (AudioManager::IsInstanceNull()) return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->ResumeAllLoopingSFX();
    audio->ResumeSFX();
    audio->ResumeUISFX();
}

void UIAudioController::OnDestroyed() {
    m_Map.clear();
    m_ClipLibrary.clear();
    m_Timer.m_OnDone.Clear();
}

Ref<AudioClip> UIAudioController::GetClip(eAudioClipType type) {
    // An unknown type gets an empty entry and yields null. A failed load also stays null, so the
    // next request tries again.
    Ref<AudioClip>& clip = m_ClipLibrary[type];
    if (!clip && m_Map.contains(type)) clip = Resources::Load<AudioClip>(ClipResourcePath(m_Map.at(type).Path));
    return clip;
}

float UIAudioController::GetClipLength(eAudioClipType clip) {
    const Ref<AudioClip> loaded = GetClip(clip);
    return loaded ? loaded->Length() : 0.0f;
}

void UIAudioController::Play(eAudioClipType clip) {
    const Ref<AudioClip> loaded = GetClip(clip);
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Covers a missing clip as well as effects that are muted or at zero volume; the last two also
    // keep the music from being ducked for a sound that can't be heard.
    if (!loaded || audio->IsSFXMuted() || audio->SFXVolume() <= 0.0f) return;
    if (clip == eAudioClipType::EVOLVE) {
        audio->PlaySFXWithMusicDucking(loaded, MENU_MUSIC_DUCKING_VOLUME, kDuckingVolumePerSecond);
    } else {
        audio->PlaySFX(loaded);
    }
}

void UIAudioController::PlayInSequence(const std::vector<eAudioClipType>& clips) {
    m_SequencialClips.assign(clips.begin(), clips.end());
    PlayNextInSequence();
}

void UIAudioController::PlayNextInSequence() {
    // Removes the handler of the previous step, so that each timer end advances the sequence once.
    m_Timer.m_OnDone.Clear();
    if (m_SequencialClips.empty()) return;
    const eAudioClipType clip = m_SequencialClips.front();
    m_SequencialClips.pop_front();
    Play(clip);
    // The wait lasts the clip's length even when Play stayed silent, so muting doesn't change the
    // pace. A missing clip gives a wait of 0.
    m_Timer.Start(GetClipLength(clip));
    m_Timer.m_OnDone.Add(this, &UIAudioController::PlayNextInSequence);
}

void UIAudioController::PlayMenuMusic() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SetMusicAsLooping(true);
    const Ref<AudioClip> music = GetClip(eAudioClipType::MAIN_MENU_MUSIC);
    if (!music) return;
    // Comes before PlayMusic, which only puts the clip in place while music is paused.
    audio->SetMusicPaused(false);
    audio->PlayMusic(music);
}
