/*
 * Runs a row of animators as a timed sequence of flashes. SetAnimationDuration works out the pause
 * between links, Trigger resets the links and starts one shared timer, and each end of that timer
 * calls Play, which flashes one link and restarts the timer for the next. AimToTarget is separate
 * and only changes the links' angles and positions.
 */
#include "game/enemies/common/RammerWarning.h"

#include "engine/audio/AudioClip.h"
#include "media/audio/AudioManager.h"

using namespace Engine;
using TavixStudios::TavixAnimations::AnimationParameters;
using TavixStudios::TavixAnimations::WrapMode;

namespace TavixStudios::Velkar::GameScene {
namespace {

constexpr float kMaxHeading = 90.0f;

}  // namespace

ENGINE_CLASS(RammerWarning, Component);

void RammerWarning::Describe(Fields<RammerWarning>& fields) {
    fields.Optional("m_Animators", &RammerWarning::m_Animators);
    fields.Optional("m_PlayIdle", &RammerWarning::m_PlayIdle);
    fields.Optional("m_InverseOrder", &RammerWarning::m_InverseOrder);
    fields.Optional("m_Loop", &RammerWarning::m_Loop);
    fields.Optional("m_TriggerSFX", &RammerWarning::m_TriggerSFX);
}

void RammerWarning::SetAnimationDuration(float duration) {
    m_TargetAnimationDuration = duration;
    if (m_Animators.empty()) return;

    if (m_FlashAnimationDuration < 0.0f)
        m_FlashAnimationDuration = m_Animators.front()->GetAnimationClipLength(PLAYING_ANIM_KEY);
    const float flash = m_FlashAnimationDuration;
    // A warning given no time flashes at the clip's own pace: a speed without bound would never let a flash end.
    const float speed = flash > duration && duration > 0.0f ? flash / duration : 1.0f;
    for (const auto& link : m_Animators) link->SetSpeed(speed);
    // A pause also comes before the first flash, so the division is by the number of links. Three
    // links, a duration of 1 and a flash of 0.4 give 0.2: the flashes start at 0.2, 0.4 and 0.6,
    // and the last ends at 1.
    m_DelayBetweenAnimations = (duration - flash) / static_cast<float>(m_Animators.size());
}

void RammerWarning::Trigger() {
    // Triggering in the middle of a sequence starts it over from the first link.
    ResetTrigger();
    StartDelay({this, &RammerWarning::Play});
    if (m_TriggerSFX) AudioManager::Instance()->PlaySFX(m_TriggerSFX);
}

void RammerWarning::ResetTrigger() {
    for (const auto& link : m_Animators) {
        link->Stop();
        link->Play(IDLE_ANIM_KEY);
    }
    m_DelayTimer.Stop();
    m_AnimIndex = 0;
}

void RammerWarning::StartDelay(const Action<>& next) {
    m_DelayTimer.m_OnDone.Clear();
    m_DelayTimer.m_OnDone.Add(next);
    m_DelayTimer.Start(m_DelayBetweenAnimations);
}

void RammerWarning::Play() {
    const size_t count = m_Animators.size();
    if (m_AnimIndex >= count) return;

    AnimationParameters flash{.wrapMode = WrapMode::Once};
    if (m_AnimIndex + 1 < count) {
        // The timer still holds Play as its callback from Trigger, so a restart is enough.
        m_DelayTimer.Start(m_DelayBetweenAnimations);
    } else {
        flash.clipEndedCallback = m_OnAnimationDone;
        // A loop goes back through Trigger, so the sound, if there is one, plays on each pass.
        if (m_Loop) StartDelay({this, &RammerWarning::Trigger});
    }

    // With four links, index 0 is link 3 in inverse order and link 0 otherwise.
    const auto link = m_Animators[m_InverseOrder ? count - 1 - m_AnimIndex : m_AnimIndex];
    link->Play(PLAYING_ANIM_KEY, flash);
    if (m_PlayIdle) link->Play(IDLE_ANIM_KEY, {.queue = true, .wrapMode = WrapMode::Loop});
    ++m_AnimIndex;
}

void RammerWarning::AimToTarget(Vector2 target) {
    // A single link has no joint to bend, and the division by the size less one below would be by
    // 0.
    if (m_Animators.size() < 2) return;

    const Vector2 toTarget = target - Vectors::XY(GetTransform()->Position());
    // In degrees, 0 is straight up and positive is to the left.
    const float bearing = std::atan2(-toTarget.x, toTarget.y) * Mathf::Rad2Deg;
    const float heading = Mathf::DeltaAngle(0.0f, GetTransform()->Angle());
    // An arc whose chord points at the target turns through twice the chord's angle.
    float bend = Mathf::DeltaAngle(0.0f, 2.0f * bearing - heading);
    if (std::abs(heading + bend) > kMaxHeading) bend = (kMaxHeading - std::abs(heading)) * Mathf::Sign(bend);

    // The first link stays as it is. The angles add up from parent to child, so a bend of 60 over
    // five links turns each of the other four by 15 and the last by 60 in all, with a sideways
    // shift of 21 per link.
    const float bendPerLink = bend / static_cast<float>(m_Animators.size() - 1);
    for (size_t index = 1; index < m_Animators.size(); ++index) {
        const auto link = m_Animators[index]->GetTransform();
        link->SetLocalAngle(bendPerLink);
        link->SetLocalPosition({X_POSITION_MULTIPLIER_PER_DEGREE * bendPerLink, link->LocalPosition().y, 0.0f});
    }
}

}  // namespace TavixStudios::Velkar::GameScene
