/*
 * Declares a triggerable that leads an animator from an untriggered clip through a one-shot into a
 * loop. The two flags at the end carry its state between calls, and the rest is set up by the
 * template.
 */
#pragma once

#include "game/foundation/triggerables/Triggerable.h"

namespace Engine {
class AudioClip;
}
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

/// Plays one animation when fired, and loops another after it.
class AnimateOnTrigger final : public Triggerable {
public:
    static void Describe(Engine::Fields<AnimateOnTrigger>& fields);

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;
    void ResetTrigger() override;

private:
    void OnEnable() override { ApplyPendingReset(); }
    void ApplyPendingReset();
    void OnTriggerAnimationCompleted(const std::string& name);

    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_Animator;
    bool m_ShakeOnAnimationDone = false;
    float m_ShakeIntensity = 1.0f;
    float m_ShakeDuration = 0.3f;
    std::string m_UntriggeredAnimationKey;
    std::string m_OnTriggerAnimationKey;
    Engine::Ref<Engine::AudioClip> m_OnTriggerSFX;
    std::string m_OnTriggerAnimationDoneKey;
    Engine::Ref<Engine::AudioClip> m_OnTriggerAnimationDoneSFX;
    // The untriggered clip is still owed, because the reset came while the component could not
    // play it.
    bool m_ResetAnim = false;
    // True from firing until the next reset, also while the final loop plays.
    bool m_IsTriggered = false;
};
