/*
 * Runs a reward icon through its sequences: reveal, reward count, bonus count and the flight to
 * the currency's counter. An Initialize method sets the icon, its texts and the movement flags,
 * and the matching Begin method plays the timeline, at once or after a delay. From then on
 * LateUpdate watches m_IsAnimating, moves the icon and its texts by m_AnimationRatio, and calls
 * m_ActiveSequenceDone when the flag falls. KillSequence breaks off at any stage without that
 * call. The start position and the amounts must be set before the sequences that read them.
 */
#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"

#include "core/curves/BezierPath.h"
#include "core/time/DelayCall.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/crates/CrateRewardText.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "media/audio/AudioManager.h"
#include "presentation/effects/renderers/Reflection.h"

using namespace Engine;

ENGINE_CLASS(FreeCrateCurrencyRewardIcon, Component);

void FreeCrateCurrencyRewardIcon::Describe(Fields<FreeCrateCurrencyRewardIcon>& fields) {
    fields.Required("m_CurrencyType", &FreeCrateCurrencyRewardIcon::m_CurrencyType);
    fields.Required("m_RewardText", &FreeCrateCurrencyRewardIcon::m_RewardText);
    fields.Required("m_BonusText", &FreeCrateCurrencyRewardIcon::m_BonusText);
    fields.Required("m_Timeline", &FreeCrateCurrencyRewardIcon::m_Timeline);
    fields.Required("m_RevealSequence", &FreeCrateCurrencyRewardIcon::m_RevealSequence);
    fields.Required("m_ShowRewardSequence", &FreeCrateCurrencyRewardIcon::m_ShowRewardSequence);
    fields.Required("m_ShowBonusSequence", &FreeCrateCurrencyRewardIcon::m_ShowBonusSequence);
    fields.Required("m_InitializeAddCurrencySequence", &FreeCrateCurrencyRewardIcon::m_InitializeAddCurrencySequence);
    fields.Required("m_AddCurrencySequence", &FreeCrateCurrencyRewardIcon::m_AddCurrencySequence);
    fields.Required("m_Path", &FreeCrateCurrencyRewardIcon::m_Path);
    fields.Optional("m_AnimationRatio", &FreeCrateCurrencyRewardIcon::m_AnimationRatio);
    fields.Optional("m_IsAnimating", &FreeCrateCurrencyRewardIcon::m_IsAnimating);
    fields.Optional("m_Reflection", &FreeCrateCurrencyRewardIcon::m_Reflection);
    fields.Optional("m_OnCollectClip", &FreeCrateCurrencyRewardIcon::m_OnCollectClip);
    fields.Optional("m_OnCollectClipStartRatio", &FreeCrateCurrencyRewardIcon::m_OnCollectClipStartRatio);
    fields.Optional("m_BeamDownSFX", &FreeCrateCurrencyRewardIcon::m_BeamDownSFX);
    fields.Optional("m_TextDownSFX", &FreeCrateCurrencyRewardIcon::m_TextDownSFX);
}

void FreeCrateCurrencyRewardIcon::OnValidate() {
    for (const Ref<TimelineAsset>& sequence : {m_RevealSequence, m_ShowRewardSequence, m_ShowBonusSequence,
                                               m_InitializeAddCurrencySequence, m_AddCurrencySequence}) {
        sequence->Validate(m_Timeline->GetTransform());
    }
}

// Totals below 10 are shown whole, without a count. From 10 on, the count starts at 80 percent or
// at 10 below the total, whichever is lower, so that it covers at least 10. A total of 9 gives 9,
// 20 gives min(16, 10) = 10, and 100 gives min(80, 90) = 80.
int FreeCrateCurrencyRewardIcon::GetStartAmount(int totalAmount) {
    if (totalAmount < MIN_AMOUNT_TO_SHOW_COUNT_UP) return totalAmount;
    return std::min(static_cast<int>(static_cast<float>(totalAmount) * START_AMOUNT_RATIO),
                    totalAmount - MIN_AMOUNT_TO_SHOW_COUNT_UP);
}

int FreeCrateCurrencyRewardIcon::RewardAmount() const {
    return m_RewardText->CurrencyAmount;
}

// Changes only the target held by the text component, which is the sole store of the amount. The
// figure on screen follows when a sequence is initialized or a running count is next updated.
void FreeCrateCurrencyRewardIcon::SetRewardAmount(int amount) {
    m_RewardText->CurrencyAmount = amount;
}

int FreeCrateCurrencyRewardIcon::BonusAmount() const {
    return m_BonusText->CurrencyAmount;
}

void FreeCrateCurrencyRewardIcon::SetBonusAmount(int amount) {
    m_BonusText->CurrencyAmount = amount;
}

bool FreeCrateCurrencyRewardIcon::IsIncrementing() const {
    return m_RewardText->IsIncrementing() || m_BonusText->IsIncrementing();
}

void FreeCrateCurrencyRewardIcon::InitializeRevealSequence() {
    // Zero width and height keep the icon unseen until the timeline plays, although its object is
    // already active.
    StandAt(Vector3(0, 0, m_StartPosition.z) + REVEAL_START_OFFSET, SCALE_ZERO);
    m_RewardText->InitializeRevealSequence();
    m_RotateToPath = false;
    m_CanPlayOnCollectClip = false;
    m_MoveAlongPath = true;
    // The reveal path drops from 3000 above the icon's place straight into it. It is built from
    // m_StartPosition, so a later change of that position does not move the path.
    GeneratePath(m_StartPosition + OFFSCREEN_OFFSET, m_StartPosition, 0);
}

void FreeCrateCurrencyRewardIcon::BeginRevealSequence(float delay) {
    // The id is kept so that KillSequence can cancel a start that is still waiting. The reveal,
    // the reward count and the flight share this one id, so only one of them should be waiting at
    // a time.
    m_DelayCallId = DelayCall::BySeconds(delay, {this, [this] {
                                                     m_DelayCallId = -1;
                                                     m_Timeline->Play(m_RevealSequence);
                                                     if (m_Reflection) {
                                                         m_Reflection->SetReflectionHeight(m_StartPosition.y);
                                                         m_Reflection->EnableReflection(true);
                                                     }
                                                     // Set when the timeline starts, not when the delay
                                                     // does, so LateUpdate looks for the beam-down moment
                                                     // only in a reveal that has begun.
                                                     m_IsRevealing = true;
                                                 }});
}

void FreeCrateCurrencyRewardIcon::InitializeShowRewardAmountSequence() {
    // Restores full size and the resting place, since the reveal began at zero scale and away from
    // it.
    StandAt(m_StartPosition, Vectors::One);
    m_RewardText->InitializeShowRewardAmountSequence(GetStartAmount(RewardAmount()));
    m_MoveAlongPath = false;
    m_RotateToPath = false;
}

void FreeCrateCurrencyRewardIcon::BeginShowRewardAmount(float delay) {
    m_DelayCallId = DelayCall::BySeconds(delay, {this, [this] {
                                                     m_DelayCallId = -1;
                                                     m_Timeline->Play(m_ShowRewardSequence);
                                                 }});
}

void FreeCrateCurrencyRewardIcon::InitializeShowBonusAmountSequence() {
    m_BonusText->InitializeShowRewardAmountSequence(GetStartAmount(BonusAmount()));
    // The reward text must take its start amount before the bonus is added to its target. With a
    // reward of 100 and a bonus of 50, it counts from 100 to 150 while the bonus text counts from
    // 40 to 50. In the other order the reward would start at 150 and stand still. Each call adds
    // the bonus again, so prepare this once per reward.
    m_RewardText->InitializeShowRewardAmountSequence(RewardAmount());
    SetRewardAmount(RewardAmount() + BonusAmount());
    m_MoveAlongPath = false;
    m_RotateToPath = false;
}

void FreeCrateCurrencyRewardIcon::BeginShowBonusAmount() {
    m_Timeline->Play(m_ShowBonusSequence);
}

void FreeCrateCurrencyRewardIcon::InitializeAddCurrencySequence() {
    StandAt(m_StartPosition, Vectors::One);
    m_RewardText->InitializeAddCurrencySequence();
    m_MoveAlongPath = true;
    // Only the flight turns the icon to face along its path; the reveal moves it upright.
    m_RotateToPath = true;
    m_CanPlayOnCollectClip = true;
    m_Timeline->Play(m_InitializeAddCurrencySequence);
}

void FreeCrateCurrencyRewardIcon::BeginAddCurrencySequence(float delay) {
    if (m_Reflection) m_Reflection->SetReflectionHeight();
    const Ref<CurrencyCounter> counter =
        PersistentObjectManager::Instance()->PersistentNavBarUI()->GetCounter(m_CurrencyType);
    // The path is fixed now, before the delay, from where the icon stands to where the counter
    // stands. The icon must therefore already be in its place, which InitializeAddCurrencySequence
    // sees to.
    GeneratePath(GetTransform()->Position(), counter->GetTransform()->Position(), ADD_CURRENCY_PATH_APEX);
    m_DelayCallId = DelayCall::BySeconds(delay, {this, [this] {
                                                     m_DelayCallId = -1;
                                                     m_Timeline->Play(m_AddCurrencySequence);
                                                 }});
    // The flight is already scheduled here, so an icon without this sound still flies.
    if (!m_TextDownSFX) return;
    // A separate id lets KillSequence cancel the sound and the flight independently of each other.
    m_DelayAudioCallId = DelayCall::BySeconds(delay, {this, [this] {
                                                          m_DelayAudioCallId = -1;
                                                          AudioManager::Instance()->PlaySFXClamped(m_TextDownSFX, 0.1f);
                                                      }});
}

void FreeCrateCurrencyRewardIcon::KillSequence() {
    m_Timeline->Stop();
    m_ActiveSequenceDone = nullptr;
    // Both flags are cleared together. If m_WasAnimating stayed true, the next LateUpdate would
    // take this for a normal end and go on to the callback.
    m_IsAnimating = m_WasAnimating = false;
    GetGameObject()->SetActive(false);
    if (m_Reflection) m_Reflection->EnableReflection(false);
    // A start still waiting would otherwise play its timeline on the hidden icon.
    DelayCallUtilities::SafeCancel(m_DelayCallId);
    DelayCallUtilities::SafeCancel(m_DelayAudioCallId);
}

void FreeCrateCurrencyRewardIcon::StandAt(Vector3 position, Vector3 scale) {
    // KillSequence may have switched the object off, and an earlier flight may have left it
    // turned, so both are reset along with place and scale.
    GetGameObject()->SetActive(true);
    GetTransform()->SetPosition(position);
    GetTransform()->SetLocalScale(scale);
    GetTransform()->SetLocalAngle(0);
}

void FreeCrateCurrencyRewardIcon::GeneratePath(Vector3 start, Vector3 end, float apex) {
    m_Path->GenerateFourPointBezier({start, end}, apex, BezierPath::Space::World);
    // The points are recalculated after every new curve, so that GetPointOnPath does not work from
    // those of the previous one.
    m_Path->PreCalculatePoints();
}

void FreeCrateCurrencyRewardIcon::LateUpdate() {
    if (m_IsAnimating) {
        m_WasAnimating = true;
        UpdateAnimation();
        if (m_IsRevealing && m_AnimationRatio > BEAM_DOWN_SFX_TRIGGER_RATIO) {
            m_IsRevealing = false;
            if (m_BeamDownSFX) AudioManager::Instance()->PlayUISFX(m_BeamDownSFX);
        }
    } else if (std::exchange(m_WasAnimating, false)) {
        // The last animated frame may stop short, say at 0.97. Forcing the ratio to 1 and updating
        // once more puts the icon at the end of its path and a running count on its final amount.
        m_AnimationRatio = 1;
        UpdateAnimation();
        // The callback is taken out of the member before it runs, so it can set the callback of
        // the next sequence without having it wiped afterwards.
        std::exchange(m_ActiveSequenceDone, nullptr)(this);
    }
}

void FreeCrateCurrencyRewardIcon::UpdateAnimation() {
    if (m_MoveAlongPath) {
        // The flag is dropped at the first frame past the threshold, so the sound plays once per
        // flight. InitializeAddCurrencySequence raises it again.
        if (m_CanPlayOnCollectClip && m_AnimationRatio >= m_OnCollectClipStartRatio) {
            m_CanPlayOnCollectClip = false;
            AudioManager::Instance()->PlaySFX(m_OnCollectClip);
        }
        const Vector3 next = m_Path->GetPointOnPath(m_AnimationRatio, BezierPath::Space::World);
        // The step is measured before the icon moves; afterwards it would be zero. Depth is
        // dropped so that the icon turns only within the screen plane.
        const Vector3 step = Vectors::WithZ(next - GetTransform()->Position(), 0);
        GetTransform()->SetPosition(next);
        // At ratio 0 the step is a jump onto the path rather than travel along it, and a zero step
        // has no direction, so the icon keeps its angle in both cases.
        if (m_RotateToPath && m_AnimationRatio > 0 && step != Vectors::Zero) GetTransform()->SetUp(step);
    }
    m_RewardText->UpdateText();
    m_BonusText->UpdateText();
}
