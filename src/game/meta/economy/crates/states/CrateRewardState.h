#pragma once

#include "core/animation/AnimationParameters.h"
#include "core/states/State.h"
#include "core/time/VelkarTimer.h"

namespace Engine {
class AnimationClip;
class ParticleSystem;
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class CrateRewardContext;
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// In the order in which a crate passes through them.
enum class eCrateRewardStateId {
    INTRO_STATE,
    REVEAL_STATE,
    IDLE_STATE,
    OPENING_STATE,
    RUN_BONUS_STATE,
    ADD_CURRENCY_STATE,
    BOOST_UPGRADE_STATE,
    END_STATE
};
ENGINE_ENUM(eCrateRewardStateId, INTRO_STATE, REVEAL_STATE, IDLE_STATE, OPENING_STATE, RUN_BONUS_STATE,
            ADD_CURRENCY_STATE, BOOST_UPGRADE_STATE, END_STATE);

/// A step of showing a crate. Each may animate the crate, by a timeline with a track for its look or else by a clip.
class CrateRewardState : public State {
public:
    static void Describe(Engine::Fields<CrateRewardState>& fields);

    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override { m_TimelineTimer.Update(); }
    /// When the player taps past this state.
    virtual void StopStateSequences();
    Engine::Ref<Engine::TimelineDirector> Timeline() const { return m_CrateTimeline; }
    /// The context's.
    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> CrateAnimator() const;

protected:
    explicit CrateRewardState(eCrateRewardStateId id);
    /// An authored identifier takes the place of the state's own; one that names no eCrateRewardStateId is never
    /// entered.
    void Awake() override;

    /// Does nothing without both.
    static void PlaySequence(Engine::Ref<Engine::TimelineDirector> director,
                             Engine::Ref<Engine::TimelineAsset> sequence);

    Engine::Ref<CrateRewardContext> RewardContext() const;
    void PlayCrateAnimation();
    /// clipName is the clip's, "TIMELINE : " and the timeline's object's name, or empty without either.
    virtual void CrateAnimationComplete(const std::string& clipName) {}

    std::vector<Engine::Ref<Engine::ParticleSystem>> m_SmokeParticles;

private:
    std::string m_CrateRewardStateId;
    Engine::Ref<Engine::TimelineDirector> m_CrateTimeline;
    Engine::Ref<Engine::AnimationClip> m_CrateClip;
    TavixStudios::TavixAnimations::WrapMode m_CrateClipWrapMode = TavixStudios::TavixAnimations::WrapMode::Once;
    VelkarTimer m_TimelineTimer{0.0f, false};
};

/// The crate leaves, and its owner hears that it has been shown.
class CrateRewardEndState final : public CrateRewardState {
public:
    CrateRewardEndState() : CrateRewardState(eCrateRewardStateId::END_STATE) {}

    void OnBegin() override;

private:
    void CrateAnimationComplete(const std::string& clipName) override;
};
