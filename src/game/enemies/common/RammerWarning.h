#pragma once

#include "core/animation/TavixAnimator.h"
#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
}

namespace TavixStudios::Velkar::GameScene {

/// A chain of chevrons that flash one after the other along the line of an attack. It keeps its pace in slow motion.
class RammerWarning final : public Engine::Component {
public:
    static constexpr const char* IDLE_ANIM_KEY = "Idle_Off";
    static constexpr const char* PLAYING_ANIM_KEY = "Flash_On";
    static constexpr float X_POSITION_MULTIPLIER_PER_DEGREE = 1.4f;  // sideways shift of a bent link

    static void Describe(Engine::Fields<RammerWarning>& fields);

    /// Seconds from Trigger to the end of the last flash.
    float AnimationDuration() const { return m_TargetAnimationDuration; }
    void SetAnimationDuration(float duration);

    void Trigger();
    void ResetTrigger();
    /// Bends the chain, whose links must each be a child of the one before, toward a point in the world.
    void AimToTarget(Engine::Vector2 target);

    /// Called when the last link's flash ends.
    Engine::Action<const std::string&> m_OnAnimationDone;

private:
    void Update() override { m_DelayTimer.Update(); }
    void StartDelay(const Engine::Action<>& next);
    void Play();

    std::vector<Engine::Ref<TavixAnimations::TavixAnimator>> m_Animators;
    bool m_PlayIdle = false;
    bool m_InverseOrder = false;
    bool m_Loop = false;
    Engine::Ref<Engine::AudioClip> m_TriggerSFX;
    float m_TargetAnimationDuration = 1.0f;

    VelkarTimer m_DelayTimer{0.0f, false};
    size_t m_AnimIndex = 0;
    float m_DelayBetweenAnimations = 0.1f;
    float m_FlashAnimationDuration = -1.0f;  // measured once, from the first link
};

}  // namespace TavixStudios::Velkar::GameScene
