#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine

/// A panel whose timeline is stepped by hand, on scaled or real time. It is hidden between sequences.
class BossSequence : public Engine::Component {
public:
    static constexpr float END_DELAY = 1.0f;

    static void Describe(Engine::Fields<BossSequence>& fields);

    bool UseScaledTime() const { return m_UseScaledTime; }
    void SetUseScaledTime(bool useScaledTime);
    void ResetTimeline();

    /// Plays the timeline after `delay`, and completes m_EndDelay after its end; without a timeline, at once. The
    /// name and the text key are for the panels that show them.
    virtual void BeginSequence(const std::string& bossName, const std::string& localizedKey,
                               Engine::Action<> onSequenceComplete, float delay);

    void OnValidate() override;

protected:
    BossSequence() = default;

    void Awake() override;
    void Update() override;

    /// Shows the panel at its timeline's start. A sequence that is still running completes first.
    void Show();
    virtual void OnSequenceComplete();
    void AdvanceTimeline();
    /// Plays `first`, and `second` as soon as that is over. Without the first there is silence, unless the second
    /// stands on its own.
    static void Announce(std::string_view first, std::string_view second, bool secondNeedsFirst = true);
    /// The effect in which the announcer says the name, by a format that takes the name without its spaces.
    static std::string VoiceOf(std::string_view format, std::string_view name);

    Engine::Ref<Engine::TimelineDirector> m_Timeline;
    VelkarTimer m_DelayTimer{0.0f, false};
    Engine::Event<> m_OnSequenceComplete;  // raised once, and cleared
    float m_EndDelay = END_DELAY;

private:
    enum class Stage { Idle, Waiting, Playing };

    /// The delay is over: the timeline plays from its start.
    void StartSequence();

    Engine::Ref<Engine::TimelineAsset> m_Sequence;
    bool m_UseScaledTime = true;
    Stage m_Stage = Stage::Idle;
};
