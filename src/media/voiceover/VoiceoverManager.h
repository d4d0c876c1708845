#pragma once

#include <memory>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "media/voiceover/ManagedVoiceover.h"

namespace TavixStudios::Voiceovers {

/// Plays narrator lines by priority on the audio clock. A request waits for its delay, and then starts, waits in the
/// queue, interrupts the line that plays or is ignored; a started line may cool down, so that it is not said again
/// too soon, and a sequence is stepped line by line.
class VoiceoverManager final : public SingletonComponent<VoiceoverManager> {
public:
    using Resource = VoiceoverResources::VoiceoverResource;
    using Managed = std::shared_ptr<ManagedVoiceover>;
    using ResourceCallback = Engine::Callback<void(Engine::Ref<Resource>)>;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    bool IsPaused() const { return m_IsPaused; }
    /// Some started line's source plays.
    bool IsPlaying() const;
    const Managed& CurrentVoiceover() const { return m_CurrentVoiceover; }

    /// Raised once the queue has run empty.
    Engine::Event<> OnQueueEmpty;
    /// For every line that starts or ends, ignored ones too.
    static Engine::Event<const Managed&>& VoiceoverStarted();
    static Engine::Event<const Managed&>& VoiceoverEnded();

    /// Nothing plays before the next update. An equal request already pending is not added twice.
    void Play(Engine::Ref<Resource> resource, ResourceCallback onStart = nullptr, ResourceCallback onEnd = nullptr,
              ResourceCallback onPause = nullptr, ResourceCallback onResume = nullptr,
              ResourceCallback onInterrupt = nullptr, ResourceCallback onIgnore = nullptr,
              Engine::Ref<Engine::AudioSource> audioSource = nullptr, std::string localeOverride = {});
    void Stop();
    void Stop(Engine::Ref<Resource> resource);
    void StopCurrent();
    void Pause();
    void Resume();
    void Cancel(Engine::Ref<Resource> resource);
    void CancelDelayed(Engine::Ref<Resource> resource);
    void CancelQueued(Engine::Ref<Resource> resource);
    void ClearDelayed();
    void ClearQueued();
    /// So that the next play loads the lines of a new language.
    void ClearCached();
    void ClearSpecificVOFromCache(Engine::Ref<Resource> resource);
    void AddCallback(const std::string& clipName, ResourceCallback onStart, ResourceCallback onEnd,
                     ResourceCallback onPause = nullptr, ResourceCallback onResume = nullptr,
                     ResourceCallback onInterrupt = nullptr);
    void RemoveCallback(const std::string& clipName, ResourceCallback onStart, ResourceCallback onEnd,
                        ResourceCallback onPause = nullptr, ResourceCallback onResume = nullptr,
                        ResourceCallback onInterrupt = nullptr);
    /// All but the ignore callback, of the line or of each member of a collection. Throws for a null resource.
    void ClearCallbacks(Engine::Ref<Resource> resource);
    void UnloadAllVoiceovers(bool unloadUnusedAssets);

private:
    struct CacheEntry {
        Engine::Ref<Resource> key;
        Managed voiceover;
    };
    using List = std::vector<Managed>;

    /// For a request that names no source: the narrator's, shared by every instance.
    static Engine::Ref<Engine::AudioSource> DefaultAudioSource();

    void Initialize() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

    void UpdateActive(float delta);
    void UpdateDisabled(float delta);
    void UpdatePending(float delta);
    Managed CreateOrReuse(Engine::Ref<Resource> resource, ResourceCallback onStart, ResourceCallback onEnd,
                          ResourceCallback onPause, ResourceCallback onResume, ResourceCallback onInterrupt,
                          ResourceCallback onIgnore, Engine::Ref<Engine::AudioSource> audioSource,
                          std::string localeOverride);
    void Process(const Managed& voiceover);
    void Start(const Managed& voiceover);
    void RaiseStarted(const Managed& voiceover);
    void Ignore(const Managed& voiceover);
    void Disable(const Managed& voiceover);
    void Interrupt(const Managed& current, const Managed& voiceover);
    void End(const Managed& voiceover, bool isStopRequested, bool isIgnored = false);
    void ProcessQueue();
    void ApplyDiscardBuffer(List& list, bool removeFromCache);
    void Empty(List& list, bool removeFromCache);
    void PauseAll();
    void ResumeAll();

    Managed FindByClipName(const std::string& clipName) const;
    const CacheEntry* FindCached(const Resource* resource) const;
    void RemoveCached(const Resource* resource);

    std::vector<CacheEntry> m_CachedVoiceovers;
    List m_DiscardBuffer;
    List m_ActiveVoiceovers;
    List m_PendingVoiceovers;
    List m_DisabledVoiceovers;
    List m_QueuedVoiceovers;
    Managed m_CurrentVoiceover;
    bool m_IsEnabled = true;
    bool m_IsPaused = false;
    bool m_IsPausedOnAction = false;
    double m_DeltaDspTime = 0.0;
    double m_DspTime = 0.0;
    double m_PreviousDspTime = 0.0;
    float m_PostPlaybackDelay = 0.0f;
    int m_PreviousQueuedVoiceoversCount = 0;

    /// What the scheduler keeps for every instance alike.
    struct Statics {
        Engine::Ref<Engine::AudioSource> m_DefaultAudioSource;
        Engine::Event<const Managed&> m_VoiceoverStarted;
        Engine::Event<const Managed&> m_VoiceoverEnded;
    };
    static Statics& Stored();
};

}  // namespace TavixStudios::Voiceovers
