#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/currency/Currencies.h"

namespace Engine {
class AudioClip;
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class BezierPath;
class CrateRewardText;
class Reflection;

/// One currency of a crate. It beams down, counts its reward and its bonus, and flies into its counter.
///
/// Each of those is a timeline that holds m_IsAnimating true while it takes m_AnimationRatio from 0 to 1. The fall of
/// the flag ends the sequence.
class FreeCrateCurrencyRewardIcon final : public Engine::Component {
public:
    using SequenceDone = Engine::Action<Engine::Ref<FreeCrateCurrencyRewardIcon>>;

    static void Describe(Engine::Fields<FreeCrateCurrencyRewardIcon>& fields);

    /// Where the visible count of an amount begins.
    static int GetStartAmount(int totalAmount);

    eCurrencies CurrencyType() const { return m_CurrencyType; }
    void SetAmounts(int reward, int bonus);
    int BonusAmount() const;
    void SetStartPosition(Engine::Vector3 position) { m_StartPosition = position; }
    bool IsIncrementing() const;

    void BeginRevealSequence(float delay, const SequenceDone& onDone);
    void BeginShowRewardAmount(const SequenceDone& onDone);
    void BeginShowBonusAmount(const SequenceDone& onDone);
    /// Stands the icon in its place with its full amount, ready to fly.
    void InitializeAddCurrencySequence();
    void BeginAddCurrencySequence(float delay, const SequenceDone& onDone);
    /// Hides the icon. The sequence's callback never runs.
    void KillSequence();

    void OnValidate() override;

private:
    enum class Motion { None, Reveal, Flight };

    void LateUpdate() override;
    void StandAt(Engine::Vector3 position, Engine::Vector3 scale);
    void GeneratePath(Engine::Vector3 start, Engine::Vector3 end, float apex);
    Engine::Routine PlayAfter(float delay, Engine::Ref<Engine::TimelineAsset> sequence,
                              Engine::Ref<Engine::AudioClip> sound);
    void UpdateAnimation();
    void PlayDueSound();

    eCurrencies m_CurrencyType = eCurrencies::SOFT_CURRENCY;
    Engine::Ref<CrateRewardText> m_RewardText;
    Engine::Ref<CrateRewardText> m_BonusText;
    Engine::Ref<Engine::TimelineDirector> m_Timeline;
    Engine::Ref<Engine::TimelineAsset> m_RevealSequence;
    Engine::Ref<Engine::TimelineAsset> m_ShowRewardSequence;
    Engine::Ref<Engine::TimelineAsset> m_ShowBonusSequence;
    Engine::Ref<Engine::TimelineAsset> m_InitializeAddCurrencySequence;
    Engine::Ref<Engine::TimelineAsset> m_AddCurrencySequence;
    Engine::Ref<BezierPath> m_Path;  // on an object that stands still
    float m_AnimationRatio = 0;
    bool m_IsAnimating = false;
    Engine::Ref<Reflection> m_Reflection;
    Engine::Ref<Engine::AudioClip> m_OnCollectClip;
    float m_OnCollectClipStartRatio = 0.9f;
    Engine::Ref<Engine::AudioClip> m_BeamDownSFX;
    Engine::Ref<Engine::AudioClip> m_TextDownSFX;

    Motion m_Motion = Motion::None;
    bool m_IsSoundDue = false;  // the one that belongs to the motion
    bool m_WasAnimating = false;
    Engine::Vector3 m_StartPosition{0};
    SequenceDone m_ActiveSequenceDone;
};
