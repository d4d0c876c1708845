/*
 * Play puts a request on the pending list; Update, driven by the audio clock, counts its delay and
 * hands it to Process, which starts it, queues it, lets it interrupt the current line or ignores
 * it. Started lines sit on the active list until End takes them off, sends the end notices and
 * moves on to the next member of a sequence or the next queued line. Lines with a disable duration
 * also cool down on a list of their own. Lists and cache compare lines by resource, so separate
 * requests for equal resources largely count as one.
 */
#include "media/voiceover/VoiceoverManager.h"

#include <limits>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverCollections.h"

using namespace Engine;

namespace TavixStudios::Voiceovers {

ENGINE_CLASS(VoiceoverManager, Engine::Component);

using VoiceoverResources::AreEqual;
using VoiceoverResources::RandomVoiceover;
using VoiceoverResources::VoiceoverResourceCollection;
using VoiceoverResources::VoiceoverSequence;

namespace {

bool Same(const VoiceoverManager::Managed& left, const VoiceoverManager::Managed& right) {
    // With a null on either side the pointers themselves are compared, so nothing null is
    // dereferenced.
    if (!left || !right) return left == right;
    return *left == *right;
}

bool Contains(const std::vector<VoiceoverManager::Managed>& list, const VoiceoverManager::Managed& voiceover) {
    return std::ranges::any_of(list, [&](const auto& entry) { return Same(entry, voiceover); });
}

/// The first equal entry.
void RemoveOne(std::vector<VoiceoverManager::Managed>& list, const VoiceoverManager::Managed& voiceover) {
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return Same(entry, voiceover); });
    if (found != list.end()) list.erase(found);
}

/// That very entry, and no equal one.
void RemoveIdentical(std::vector<VoiceoverManager::Managed>& list, const VoiceoverManager::Managed& voiceover) {
    std::erase(list, voiceover);
}

bool HoldsResource(const VoiceoverManager::Managed& voiceover, const VoiceoverResources::VoiceoverResource* resource) {
    return voiceover && AreEqual(voiceover->Resource().Get(), resource);
}

template <class Callback>
void Replace(ManagedVoiceover::Callback& event, const Callback& callback) {
    // Cleared even when the new callback is empty: a reused line must not call back to whoever
    // asked for it last time.
    event.Clear();
    if (callback) event.Add(callback);
}

}  // namespace

VoiceoverManager::Statics& VoiceoverManager::Stored() {
    return AppState<Statics>();
}

Event<const VoiceoverManager::Managed&>& VoiceoverManager::VoiceoverStarted() {
    return Stored().m_VoiceoverStarted;
}

Event<const VoiceoverManager::Managed&>& VoiceoverManager::VoiceoverEnded() {
    return Stored().m_VoiceoverEnded;
}

Ref<AudioSource> VoiceoverManager::DefaultAudioSource() {
    return Stored().m_DefaultAudioSource;
}

void VoiceoverManager::Initialize() {
    SingletonComponent::Initialize();
    GetGameObject()->SetName("VoiceoverManager");
    Stored().m_DefaultAudioSource = AudioManager::Instance()->NarratorAudioSource();
}

void VoiceoverManager::OnDestroy() {
    UnloadAllVoiceovers(false);
    SingletonComponent::OnDestroy();
}

bool VoiceoverManager::IsPlaying() const {
    return std::ranges::any_of(m_ActiveVoiceovers, [](const Managed& voiceover) { return voiceover->IsPlaying(); });
}

// The frame

void VoiceoverManager::Update() {
    const double reading = Audio::DspTime();
    m_DeltaDspTime = reading - m_PreviousDspTime;
    // The reading is stored even while paused, so time spent paused does not land on the timers:
    // after a pause from 10 s to 15 s the next delta is one frame, not 5 s.
    m_PreviousDspTime = m_DspTime = reading;
    if (m_IsPaused) return;
    const auto delta = static_cast<float>(m_DeltaDspTime);
    // Active lines go first, so that a line ending in this frame has given up its place before the
    // pending ones are decided.
    UpdateActive(delta);
    UpdateDisabled(delta);
    UpdatePending(delta);
}

void VoiceoverManager::UpdateActive(float delta) {
    // A copy is walked because End takes lines off the active list and can start others, which
    // then begin to count in the next frame.
    for (const Managed& voiceover : List(m_ActiveVoiceovers)) {
        voiceover->PlaybackTime += delta;
        if (!m_IsEnabled || voiceover->PlaybackTime >= voiceover->PlaybackDuration()) End(voiceover, false);
    }
}

void VoiceoverManager::UpdateDisabled(float delta) {
    for (const Managed& voiceover : m_DisabledVoiceovers) {
        voiceover->DisableTime += delta;
        // DisableTime runs from the start of the line, so its length is added to the cooldown: 4 s
        // of speech and 10 s of disabling free it 14 s after the start, plus the current frame.
        const float cooled = voiceover->PlaybackDuration() + voiceover->DisableDuration() + delta;
        if (!m_IsEnabled || voiceover->DisableTime >= cooled) m_DiscardBuffer.push_back(voiceover);
    }
    if (!m_DiscardBuffer.empty()) ApplyDiscardBuffer(m_DisabledVoiceovers, true);
}

void VoiceoverManager::UpdatePending(float delta) {
    m_PostPlaybackDelay = std::clamp(m_PostPlaybackDelay - delta, 0.0f, std::numeric_limits<float>::max());
    // The gap after the last line holds back the delays themselves: a gap of 0.5 s and a delay of
    // 1 s add up to 1.5 s. The clamp yields exactly zero, so the comparison is reliable.
    if (m_PostPlaybackDelay == 0.0f) {
        for (const Managed& voiceover : List(m_PendingVoiceovers)) {
            voiceover->DelayTime += delta;
            // DelayTime already includes this frame, so delta is added on the other side too.
            // Without a delay a request goes at its first count; with 1 s and frames of 0.25 s it
            // goes at the fifth, at 1.25 s.
            if (!m_IsEnabled || voiceover->DelayTime >= voiceover->DelayDuration() + delta) {
                m_DiscardBuffer.push_back(voiceover);
                Process(voiceover);
            }
        }
    }
    if (!m_DiscardBuffer.empty()) ApplyDiscardBuffer(m_PendingVoiceovers, false);
}

// Requests

void VoiceoverManager::Play(Ref<Resource> resource, ResourceCallback onStart, ResourceCallback onEnd,
                            ResourceCallback onPause, ResourceCallback onResume, ResourceCallback onInterrupt,
                            ResourceCallback onIgnore, Ref<AudioSource> audioSource, std::string localeOverride) {
    const Managed voiceover = CreateOrReuse(resource, onStart, onEnd, onPause, onResume, onInterrupt, onIgnore,
                                            audioSource, std::move(localeOverride));
    // Nothing starts here; UpdatePending decides later. A request equal to one still pending is
    // not added again.
    if (voiceover && !Contains(m_PendingVoiceovers, voiceover)) m_PendingVoiceovers.push_back(voiceover);
}

VoiceoverManager::Managed VoiceoverManager::CreateOrReuse(Ref<Resource> resource, ResourceCallback onStart,
                                                          ResourceCallback onEnd, ResourceCallback onPause,
                                                          ResourceCallback onResume, ResourceCallback onInterrupt,
                                                          ResourceCallback onIgnore, Ref<AudioSource> audioSource,
                                                          std::string localeOverride) {
    if (!resource) return nullptr;
    resource->Reset();
    const bool isCollection = static_cast<bool>(resource.As<VoiceoverResourceCollection>());
    // Only collections are looked up, so that progress such as a random set's pool carries over
    // between requests. localeOverride reaches a newly made line; a cached one keeps what it was
    // made with.
    const CacheEntry* cached = isCollection ? FindCached(resource.Get()) : nullptr;
    Managed voiceover = cached ? cached->voiceover : std::make_shared<ManagedVoiceover>(resource, localeOverride);
    if (isCollection && !cached) m_CachedVoiceovers.push_back({resource, voiceover});

    voiceover->SetAudioSource(audioSource ? audioSource : DefaultAudioSource());
    Replace(voiceover->OnStart, onStart);
    Replace(voiceover->OnEnd, onEnd);
    Replace(voiceover->OnPause, onPause);
    Replace(voiceover->OnResume, onResume);
    Replace(voiceover->OnInterrupt, onInterrupt);
    Replace(voiceover->OnIgnore, onIgnore);
    return voiceover;
}

void VoiceoverManager::Stop() {
    // The queue is emptied before StopCurrent, whose End would otherwise start the next queued
    // line. Lines cooling down stay on their list.
    for (List* list : {&m_ActiveVoiceovers, &m_PendingVoiceovers, &m_QueuedVoiceovers}) {
        for (const Managed& voiceover : *list) voiceover->Stop();
        Empty(*list, false);
    }
    StopCurrent();
}

void VoiceoverManager::Stop(Ref<Resource> resource) {
    if (!resource) return Log::Warning("Passed null resource into Stop()");
    // Lines leave the lists without passing through End, so the queue does not advance here.
    // m_CurrentVoiceover may still hold the line; Process therefore also asks whether the current
    // line plays.
    for (const Managed& voiceover : m_ActiveVoiceovers) {
        if (HoldsResource(voiceover, resource.Get())) voiceover->Stop();
    }
    for (List* list : {&m_ActiveVoiceovers, &m_PendingVoiceovers, &m_QueuedVoiceovers}) {
        std::erase_if(*list, [&](const Managed& voiceover) { return HoldsResource(voiceover, resource.Get()); });
    }
}

void VoiceoverManager::StopCurrent() {
    if (!m_CurrentVoiceover) return;
    // End clears m_CurrentVoiceover and goes on using its argument, so it is given a copy; the
    // field itself, passed by reference, would turn null halfway.
    const Managed current = m_CurrentVoiceover;
    current->Stop();
    End(current, true);
}

void VoiceoverManager::Pause() {
    m_IsPaused = true;
    PauseAll();
}

void VoiceoverManager::Resume() {
    m_IsPaused = false;
    ResumeAll();
}

void VoiceoverManager::PauseAll() {
    for (const Managed& voiceover : List(m_ActiveVoiceovers)) {
        if (voiceover->AudioSource()) voiceover->Pause();
    }
}

void VoiceoverManager::ResumeAll() {
    for (const Managed& voiceover : List(m_ActiveVoiceovers)) {
        if (voiceover->AudioSource()) voiceover->Resume();
    }
}

void VoiceoverManager::OnApplicationFocus(bool hasFocus) {
    OnApplicationPause(!hasFocus);
}

// A pause asked for by a caller is not undone by the application coming back.
void VoiceoverManager::OnApplicationPause(bool isPaused) {
    // If focus and pause notices both arrive, the second finds m_IsPaused set and changes nothing.
    // m_IsPausedOnAction marks the pause as one to undo on return.
    if (isPaused && !m_IsPaused) {
        Pause();
        m_IsPausedOnAction = true;
    } else if (!isPaused && m_IsPausedOnAction) {
        Resume();
        m_IsPausedOnAction = false;
    }
}

void VoiceoverManager::Cancel(Ref<Resource> resource) {
    CancelDelayed(resource);
    CancelQueued(resource);
}

void VoiceoverManager::CancelDelayed(Ref<Resource> resource) {
    std::erase_if(m_PendingVoiceovers,
                  [&](const Managed& voiceover) { return HoldsResource(voiceover, resource.Get()); });
}

void VoiceoverManager::CancelQueued(Ref<Resource> resource) {
    std::erase_if(m_QueuedVoiceovers,
                  [&](const Managed& voiceover) { return HoldsResource(voiceover, resource.Get()); });
}

void VoiceoverManager::ClearDelayed() {
    Empty(m_PendingVoiceovers, false);
}

void VoiceoverManager::ClearQueued() {
    Empty(m_QueuedVoiceovers, false);
}

void VoiceoverManager::ClearCached() {
    for (const CacheEntry& entry : std::exchange(m_CachedVoiceovers, {})) entry.voiceover->Destroy();
}

void VoiceoverManager::ClearSpecificVOFromCache(Ref<Resource> resource) {
    if (const CacheEntry* entry = FindCached(resource.Get())) {
        // The entry points into the cache vector and dangles after the removal, so it is used
        // before that.
        entry->voiceover->Destroy();
        RemoveCached(resource.Get());
    }
}

// Callbacks by clip name

VoiceoverManager::Managed VoiceoverManager::FindByClipName(const std::string& clipName) const {
    // Active lines win over pending ones, and those over queued ones. A collection answers to the
    // clip of its current member, so a sequence changes name as it advances.
    for (const List* list : {&m_ActiveVoiceovers, &m_PendingVoiceovers, &m_QueuedVoiceovers}) {
        for (const Managed& voiceover : *list) {
            const Ref<Resource> resource = voiceover->Resource();
            const Ref<AudioClip> clip = resource ? resource->AudioClip() : nullptr;
            if (clip && clip->Name() == clipName) return voiceover;
        }
    }
    return nullptr;
}

void VoiceoverManager::AddCallback(const std::string& clipName, ResourceCallback onStart, ResourceCallback onEnd,
                                   ResourceCallback onPause, ResourceCallback onResume, ResourceCallback onInterrupt) {
    const Managed voiceover = FindByClipName(clipName);
    if (!voiceover) {
        Log::Warning("The VO: {} is not currently playing, pending, or queued. VO OnEnd fired immediately.", clipName);
        // A caller waiting for the end would otherwise wait in vain; it gets null, as there is no
        // line to pass.
        if (onEnd) onEnd(nullptr);
        return;
    }
    if (onStart) voiceover->OnStart.Add(onStart);
    if (onEnd) voiceover->OnEnd.Add(onEnd);
    if (onPause) voiceover->OnPause.Add(onPause);
    if (onResume) voiceover->OnResume.Add(onResume);
    if (onInterrupt) voiceover->OnInterrupt.Add(onInterrupt);
}

void VoiceoverManager::RemoveCallback(const std::string& clipName, ResourceCallback onStart, ResourceCallback onEnd,
                                      ResourceCallback onPause, ResourceCallback onResume,
                                      ResourceCallback onInterrupt) {
    const Managed voiceover = FindByClipName(clipName);
    if (!voiceover) return;
    if (onStart) voiceover->OnStart.Remove(onStart);
    if (onEnd) voiceover->OnEnd.Remove(onEnd);
    if (onPause) voiceover->OnPause.Remove(onPause);
    if (onResume) voiceover->OnResume.Remove(onResume);
    if (onInterrupt) voiceover->OnInterrupt.Remove(onInterrupt);
}

void VoiceoverManager::ClearCallbacks(Ref<Resource> resource) {
    if (!resource) throw ArgumentNull("resource");
    const auto clear = [&](const Ref<Resource>& line) {
        if (!line) return;
        if (const Managed voiceover = FindByClipName(line->ResourceName())) voiceover->ClearCallbacks();
    };
    if (const auto collection = resource.As<VoiceoverResourceCollection>()) {
        for (const Ref<Resource>& member : collection->Voiceovers()) clear(member);
    } else {
        clear(resource);
    }
}

void VoiceoverManager::UnloadAllVoiceovers(bool unloadUnusedAssets) {
    if (m_CurrentVoiceover) {
        // Stopped without End, so that no queued line starts in the middle of unloading. Unused
        // assets are swept last, once the lists and the cache have let go of their lines.
        m_CurrentVoiceover->Stop();
        m_CurrentVoiceover->Destroy();
        m_CurrentVoiceover = nullptr;
    }
    for (List* list :
         {&m_DiscardBuffer, &m_ActiveVoiceovers, &m_PendingVoiceovers, &m_DisabledVoiceovers, &m_QueuedVoiceovers}) {
        Empty(*list, true);
    }
    ClearCached();
    if (unloadUnusedAssets) Resources::UnloadUnusedAssets();
}

// The decision

void VoiceoverManager::Process(const Managed& voiceover) {
    if (!voiceover || !voiceover->Resource()) return;
    if (Contains(m_DisabledVoiceovers, voiceover)) return Ignore(voiceover);
    const Managed current = m_CurrentVoiceover;
    if (!current) return Start(voiceover);
    if (!current->IsPlaying()) return Start(voiceover);

    const Ref<Resource> resource = voiceover->Resource();
    // Being queueable is judged before priority and force, so such a line waits however urgent it
    // is. Otherwise, with priority 5 playing, a 6 interrupts and another 5 is ignored unless it is
    // forced.
    if (!Same(current, voiceover) && resource->IsQueueable()) {
        m_QueuedVoiceovers.push_back(voiceover);
        m_PreviousQueuedVoiceoversCount = static_cast<int>(m_QueuedVoiceovers.size());
        return;
    }
    if (!current->Resource()) return;
    const bool outranks = resource->Priority() > current->Resource()->Priority() || voiceover->IsForced();
    if (outranks && !Same(current, voiceover)) return Interrupt(current, voiceover);
    Ignore(voiceover);
}

void VoiceoverManager::Start(const Managed& voiceover) {
    if (!voiceover) return;
    const Ref<Resource> resource = voiceover->Resource();
    // A member is drawn at each start, before the clip is asked for, so the clip, the length and
    // the notices concern the same one.
    if (const auto set = resource.As<RandomVoiceover>()) set->SetCurrent(set->Next());
    if (!resource || !resource->AudioClip()) return Ignore(voiceover);

    m_CurrentVoiceover = voiceover;
    if (!Contains(m_ActiveVoiceovers, voiceover)) m_ActiveVoiceovers.push_back(voiceover);
    voiceover->Reset();
    // A disabled manager still sends the start notices without a sound, and UpdateActive ends the
    // line at its next count, so callers are not left waiting.
    if (m_IsEnabled) voiceover->Play();
    RaiseStarted(voiceover);
}

void VoiceoverManager::RaiseStarted(const Managed& voiceover) {
    VoiceoverStarted().Raise(voiceover);
    voiceover->OnStarted();
    if (voiceover->DisableDuration() > 0.0f) Disable(voiceover);
}

void VoiceoverManager::Ignore(const Managed& voiceover) {
    // An ignored request goes through the same start and end steps as a played one, after its
    // ignore callback, and can begin a cooldown as well.
    voiceover->OnIgnored();
    RaiseStarted(voiceover);
    End(voiceover, false, true);
}

void VoiceoverManager::Disable(const Managed& voiceover) {
    Managed cooling = voiceover;
    if (const auto set = voiceover->Resource().As<RandomVoiceover>();
        set && set->DisableMode() == RandomVoiceover::eDisableMode::INDIVIDUAL) {
        // The set's disable duration leads here, but in INDIVIDUAL mode the picked member cools
        // down by its own durations while the set stays available.
        cooling = set->Current()
                      ? CreateOrReuse(set->Current(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {})
                      : nullptr;
        if (!cooling) return;
    }
    if (!Contains(m_DisabledVoiceovers, cooling)) m_DisabledVoiceovers.push_back(cooling);
    const Ref<Resource> resource = cooling->Resource();
    // Being cached preserves the line's DisableTime: End resets uncached lines only, and would
    // otherwise restart the cooldown.
    if (!FindCached(resource.Get())) m_CachedVoiceovers.push_back({resource, cooling});
}

void VoiceoverManager::Interrupt(const Managed& current, const Managed& voiceover) {
    // The interrupt notice goes out before the sound stops and before the end notices. The stop
    // request keeps a sequence from stepping on to its next member.
    current->OnInterrupted();
    current->Stop();
    End(current, true);
    m_CurrentVoiceover = voiceover;
    Start(voiceover);
}

void VoiceoverManager::End(const Managed& voiceover, bool isStopRequested, bool isIgnored) {
    if (!voiceover) return;
    m_PostPlaybackDelay = voiceover->PostPlaybackDelayDuration();
    // An ignored request for the line that plays must not take that line out with it: it keeps its end.
    const auto remove = isIgnored ? RemoveIdentical : RemoveOne;
    remove(m_ActiveVoiceovers, voiceover);
    remove(m_PendingVoiceovers, voiceover);
    remove(m_QueuedVoiceovers, voiceover);
    const Ref<Resource> resource = voiceover->Resource();
    if (!FindCached(resource.Get())) voiceover->Reset();
    if (isIgnored ? m_CurrentVoiceover == voiceover : Same(m_CurrentVoiceover, voiceover)) m_CurrentVoiceover = nullptr;

    VoiceoverEnded().Raise(voiceover);
    voiceover->OnEnded();

    if (const auto sequence = resource.As<VoiceoverSequence>()) {
        // The same managed line is handed to Process again for the next member: with three members
        // it ends at index 0, goes on at 1, then at 2, and after the last it leaves the cache and
        // returns to index 0. Returning early keeps queued lines waiting while the sequence goes
        // on.
        if (sequence->IsCurrentLast()) {
            RemoveCached(resource.Get());
        } else if (!isStopRequested) {
            sequence->SetCurrent(sequence->Next());
            if (sequence->Current()) return Process(voiceover);
        }
        sequence->Reset();
    }
    ProcessQueue();
}

void VoiceoverManager::ProcessQueue() {
    if (!m_QueuedVoiceovers.empty()) {
        if (IsPlaying()) return;
        const Managed next = m_QueuedVoiceovers.front();
        m_QueuedVoiceovers.erase(m_QueuedVoiceovers.begin());
        // Start is called rather than Process, so cooldown and priority are not judged a second
        // time.
        return Start(next);
    }
    // The queue empties when its last line is taken, but the event waits for that line's end. With
    // two queued, the first two ends start one each and the third raises OnQueueEmpty, once.
    if (m_PreviousQueuedVoiceoversCount >= 1) {
        m_PreviousQueuedVoiceoversCount = 0;
        OnQueueEmpty.Raise();
    }
}

// Lists and the cache

void VoiceoverManager::ApplyDiscardBuffer(List& list, bool removeFromCache) {
    for (auto entry = m_DiscardBuffer.rbegin(); entry != m_DiscardBuffer.rend(); ++entry) {
        // End may already have removed the line while Process was handling it.
        if (!Contains(list, *entry)) continue;
        RemoveOne(list, *entry);
        if (removeFromCache) RemoveCached((*entry)->Resource().Get());
    }
    // UpdateDisabled and UpdatePending share this buffer, so leftovers from one would be applied
    // to the other's list.
    m_DiscardBuffer.clear();
}

void VoiceoverManager::Empty(List& list, bool removeFromCache) {
    for (const Managed& voiceover : std::exchange(list, {})) {
        const Resource* resource = voiceover->Resource().Get();
        if (FindCached(resource)) {
            // A line that is to stay cached just leaves the list; destroying it would leave the
            // cache holding a dead line.
            if (!removeFromCache) continue;
            RemoveCached(resource);
        }
        voiceover->Destroy();
    }
}

const VoiceoverManager::CacheEntry* VoiceoverManager::FindCached(const Resource* resource) const {
    if (!resource) return nullptr;
    const auto found = std::ranges::find_if(
        m_CachedVoiceovers, [&](const CacheEntry& entry) { return AreEqual(entry.key.Get(), resource); });
    return found == m_CachedVoiceovers.end() ? nullptr : &*found;
}

void VoiceoverManager::RemoveCached(const Resource* resource) {
    if (!resource) return;
    const auto found = std::ranges::find_if(
        m_CachedVoiceovers, [&](const CacheEntry& entry) { return AreEqual(entry.key.Get(), resource); });
    // Drops the cache's reference without destroying the line, which may still be playing or
    // listed.
    if (found != m_CachedVoiceovers.end()) m_CachedVoiceovers.erase(found);
}

}  // namespace TavixStudios::Voiceovers
