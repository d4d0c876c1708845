#pragma once

#include <random>
#include <vector>

#include "media/voiceover/VoiceoverResource.h"

namespace TavixStudios::Voiceovers::VoiceoverResources {

/// A resource whose clip is that of one of its members. Copies share the member assets.
class VoiceoverResourceCollection : public VoiceoverResource {
public:
    static void Describe(Engine::Fields<VoiceoverResourceCollection>& fields);

    virtual const std::vector<Engine::Ref<VoiceoverResource>>& Voiceovers() const { return m_Voiceovers; }
    virtual Engine::Ref<VoiceoverResource> Current() const { return m_CurrentVoiceover; }
    virtual void SetCurrent(Engine::Ref<VoiceoverResource> member) { m_CurrentVoiceover = member; }
    virtual Engine::Ref<VoiceoverResource> Next() { return GetNextVoiceover(); }
    virtual Engine::Ref<VoiceoverResource> Previous() { return GetPreviousVoiceover(); }
    virtual Engine::Ref<VoiceoverResource> GetNextVoiceover() = 0;
    virtual Engine::Ref<VoiceoverResource> GetPreviousVoiceover() = 0;

    /// Also forgets the current member, and resets every member.
    void Reset() override;
    bool Equals(const VoiceoverResource& other) const override;
    int HashCode() const override;

    void SetVoiceovers(std::vector<Engine::Ref<VoiceoverResource>> members) { m_Voiceovers = std::move(members); }

protected:
    VoiceoverResourceCollection() = default;

    std::vector<Engine::Ref<VoiceoverResource>> m_Voiceovers;
    Engine::Ref<VoiceoverResource> m_CurrentVoiceover;
};

/// A member picked at random at each start, by rules that keep repeats away.
class RandomVoiceover final : public VoiceoverResourceCollection {
public:
    /// What cools down after a start: the whole set, or the member that was picked.
    enum class eDisableMode { DEFAULT = 0, ALL = 0, INDIVIDUAL = 1 };
    friend ENGINE_ENUM(eDisableMode, DEFAULT, ALL, INDIVIDUAL);
    /// EXHAUSTIVE plays every member once a cycle; PREVIOUS_EXCLUDED any but the last; PREVIOUS_INCLUDED any.
    enum class eRandomMode { DEFAULT = 0, EXHAUSTIVE = 0, PREVIOUS_EXCLUDED = 1, PREVIOUS_INCLUDED = 2 };
    friend ENGINE_ENUM(eRandomMode, DEFAULT, EXHAUSTIVE, PREVIOUS_EXCLUDED, PREVIOUS_INCLUDED);

    static void Describe(Engine::Fields<RandomVoiceover>& fields);
    /// For tests: the platform's generator, seeded.
    static void SeedRandom(unsigned seed);

    eDisableMode DisableMode() const { return m_DisableMode; }
    void SetDisableMode(eDisableMode mode) { m_DisableMode = mode; }
    eRandomMode RandomMode() const { return m_RandomMode; }
    void SetRandomMode(eRandomMode mode) { m_RandomMode = mode; }

    Engine::Ref<VoiceoverResource> GetNextVoiceover() override;
    Engine::Ref<VoiceoverResource> GetPreviousVoiceover() override { return m_PreviousVoiceover; }
    Engine::Ref<Engine::AudioClip> GetAudioClip() override;
    /// The authored length, or else that of the member picked.
    float GetPlaybackDuration() override;
    void OnStarted() override;
    void OnEnded() override;
    void Reset() override;
    bool Equals(const VoiceoverResource& other) const override;
    int HashCode() const override;

private:
    void RemoveFromPool(const Engine::Ref<VoiceoverResource>& member);

    eDisableMode m_DisableMode = eDisableMode::DEFAULT;
    eRandomMode m_RandomMode = eRandomMode::DEFAULT;
    std::vector<Engine::Ref<VoiceoverResource>> m_RandomPool;
    Engine::Ref<VoiceoverResource> m_PreviousVoiceover;
};

/// Its members one after the other; the scheduler steps it after each member's end.
class VoiceoverSequence final : public VoiceoverResourceCollection {
public:
    static void Describe(Engine::Fields<VoiceoverSequence>& fields);

    bool IsLooping() const { return m_IsLooping; }
    void SetIsLooping(bool isLooping) { m_IsLooping = isLooping; }

    Engine::Ref<VoiceoverResource> Current() const override;
    /// To the first member equal to it; an unknown one changes nothing.
    void SetCurrent(Engine::Ref<VoiceoverResource> member) override;
    Engine::Ref<VoiceoverResource> First() const;
    Engine::Ref<VoiceoverResource> Last() const;
    bool IsCurrentFirst() const { return AreEqual(Current().Get(), First().Get()); }
    bool IsCurrentLast() const { return AreEqual(Current().Get(), Last().Get()); }

    Engine::Ref<VoiceoverResource> GetNextVoiceover() override;
    Engine::Ref<VoiceoverResource> GetPreviousVoiceover() override;
    Engine::Ref<Engine::AudioClip> GetAudioClip() override;
    /// Each member counts for its own length.
    float GetPlaybackDuration() override;
    void OnStarted() override {}
    void OnEnded() override {}
    void Reset() override;
    bool Equals(const VoiceoverResource& other) const override;
    int HashCode() const override;

private:
    Engine::Ref<VoiceoverResource> MemberAt(int index) const;

    bool m_IsLooping = false;
    int m_CurrentIndex = 0;
};

}  // namespace TavixStudios::Voiceovers::VoiceoverResources
