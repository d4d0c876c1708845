/*
 * Plays an idle clip on reset, a one-shot clip on firing, and a looped clip when the one-shot
 * ends, with optional sounds and a camera shake. Trigger raises m_IsTriggered and ResetTrigger
 * lowers it, and the end-of-clip callback goes on to the loop only while it is up. A reset that
 * arrives while the component is inactive is kept in m_ResetAnim until OnEnable.
 */
#include "game/foundation/triggerables/AnimateOnTrigger.h"

#include "core/animation/TavixAnimator.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/shake/ICameraShake.h"

using namespace Engine;
using TavixStudios::TavixAnimations::WrapMode;

ENGINE_CLASS(AnimateOnTrigger, Triggerable);

void AnimateOnTrigger::Describe(Fields<AnimateOnTrigger>& fields) {
    fields.Required("m_Animator", &AnimateOnTrigger::m_Animator);
    fields.Optional("m_ShakeOnAnimationDone", &AnimateOnTrigger::m_ShakeOnAnimationDone);
    fields.Optional("m_ShakeIntensity", &AnimateOnTrigger::m_ShakeIntensity);
    fields.Optional("m_ShakeDuration", &AnimateOnTrigger::m_ShakeDuration);
    fields.Optional("m_UntriggeredAnimationKey", &AnimateOnTrigger::m_UntriggeredAnimationKey);
    fields.Optional("m_OnTriggerAnimationKey", &AnimateOnTrigger::m_OnTriggerAnimationKey);
    fields.Optional("m_OnTriggerSFX", &AnimateOnTrigger::m_OnTriggerSFX);
    fields.Optional("m_OnTriggerAnimationDoneKey", &AnimateOnTrigger::m_OnTriggerAnimationDoneKey);
    fields.Optional("m_OnTriggerAnimationDoneSFX", &AnimateOnTrigger::m_OnTriggerAnimationDoneSFX);
}

void AnimateOnTrigger::ResetTrigger() {
    m_IsTriggered = false;
    // Set before the base reset, which may switch objects on: if that enables this component,
    // OnEnable already finds the request.
    m_ResetAnim = true;
    Triggerable::ResetTrigger();
    if (IsActiveAndEnabled()) ApplyPendingReset();
}

void AnimateOnTrigger::ApplyPendingReset() {
    // The flag is cleared as it is read, so one reset plays the clip once, whether ResetTrigger or
    // OnEnable gets here first.
    if (std::exchange(m_ResetAnim, false)) m_Animator->Play(m_UntriggeredAnimationKey, {.wrapMode = WrapMode::Once});
}

void AnimateOnTrigger::Trigger(Ref<GameEntity> ge, const List& parameters) {
    if (m_OnTriggerSFX) AudioManager::Instance()->PlaySFX(m_OnTriggerSFX);
    m_Animator->Play(
        m_OnTriggerAnimationKey,
        {.wrapMode = WrapMode::Once, .clipEndedCallback = {this, &AnimateOnTrigger::OnTriggerAnimationCompleted}});
    m_IsTriggered = true;
    Triggerable::Trigger(ge, parameters);
}

void AnimateOnTrigger::OnTriggerAnimationCompleted(const std::string& name) {
    // A reset that cuts the animation short ends it too.
    if (!m_IsTriggered) return;
    m_Animator->Play(m_OnTriggerAnimationDoneKey, {.wrapMode = WrapMode::Loop});
    if (m_OnTriggerAnimationDoneSFX) AudioManager::Instance()->PlaySFX(m_OnTriggerAnimationDoneSFX);
    const Ref<ICameraShake> cameras = InGameServiceLocator::Find<ICameraShake>();
    // The shake service may be missing, in which case the loop and its sound still play.
    if (m_ShakeOnAnimationDone && cameras) cameras->Shake(m_ShakeIntensity, m_ShakeDuration);
}
