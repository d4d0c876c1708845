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
namespace TavixStudios::Velkar::Utilities::RendererUtilities {
class Reflection;
}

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

    static constexpr Engine::Vector3 SCALE_ZERO{0, 0, 1};
    static constexpr Engine::Vector3 REVEAL_START_OFFSET{0, 90, 0};
    static constexpr Engine::Vector3 OFFSCREEN_OFFSET{0, 3000, 0};
    static constexpr float ADD_CURRENCY_PATH_APEX = 500;
    static constexpr float START_AMOUNT_RATIO = 0.8f;
    static constexpr int MIN_AMOUNT_TO_SHOW_COUNT_UP = 10;
    static constexpr float BEAM_DOWN_SFX_TRIGGER_RATIO = 0.5f;

    eCurrencies CurrencyType() const { return m_CurrencyType; }
    int RewardAmount() const;
    void SetRewardAmount(int amount);
    int BonusAmount() const;
    void SetBonusAmount(int amount);
    float AnimationRatio() const { return m_AnimationRatio; }
    void SetAnimationRatio(float ratio) { m_AnimationRatio = ratio; }
    /// The icon's place on screen.
    Engine::Vector3 StartPosition() const { return m_StartPosition; }
    void SetStartPosition(Engine::Vector3 position) { m_StartPosition = position; }
    /// Called once, when the running sequence ends.
    const SequenceDone& ActiveSequenceDone() const { return m_ActiveSequenceDone; }
    void SetActiveSequenceDone(const SequenceDone& onDone) { m_ActiveSequenceDone = onDone; }
    bool IsIncrementing() const;

    // Each sequence is prepared, then begun.
    void InitializeRevealSequence();
    void BeginRevealSequence(float delay);
    void InitializeShowRewardAmountSequence();
    void BeginShowRewardAmount(float delay);
    /// The reward counts on by the bonus while the bonus counts up.
    void InitializeShowBonusAmountSequence();
    void BeginShowBonusAmount();
    /// Stands the icon in its place with its full amount, ready to fly.
    void InitializeAddCurrencySequence();
    void BeginAddCurrencySequence(float delay);
    /// Hides the icon. The sequence's callback never runs.
    void KillSequence();
    void GeneratePath(Engine::Vector3 start, Engine::Vector3 end, float apex);
    void OnValidate() override;

private:
    void LateUpdate() override;
    void StandAt(Engine::Vector3 position, Engine::Vector3 scale);
    void UpdateAnimation();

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
    Engine::Ref<TavixStudios::Velkar::Utilities::RendererUtilities::Reflection> m_Reflection;
    Engine::Ref<Engine::AudioClip> m_OnCollectClip;
    float m_OnCollectClipStartRatio = 0.9f;
    Engine::Ref<Engine::AudioClip> m_BeamDownSFX;
    Engine::Ref<Engine::AudioClip> m_TextDownSFX;

    bool m_CanPlayOnCollectClip = false;  // in this flight
    bool m_WasAnimating = false;
    bool m_MoveAlongPath = false;
    bool m_RotateToPath = false;
    bool m_IsRevealing = false;  // and the beam-down sound is still due
    Engine::Vector3 m_StartPosition{0};
    int m_DelayCallId = -1;
    int m_DelayAudioCallId = -1;
    SequenceDone m_ActiveSequenceDone;
};
