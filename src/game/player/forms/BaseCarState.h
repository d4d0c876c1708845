#pragma once

#include "core/animation/AnimationParameters.h"
#include "core/states/State.h"
#include "game/player/car/CarContext.h"

namespace Engine {
class AudioClip;
}
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}
class PlayerCar;

/// One form of the hero: the clip that its torso and legs play, and its sounds.
class BaseCarState : public State {
public:
    using TavixAnimator = TavixStudios::TavixAnimations::TavixAnimator;
    using WrapMode = TavixStudios::TavixAnimations::WrapMode;
    using Animators = std::vector<Engine::Ref<TavixAnimator>>;

    static void Describe(Engine::Fields<BaseCarState>& fields);

    eCarStates StateValue() const { return m_CarStateID; }
    /// The torso's, then the legs'.
    void SetAnimator(Animators animators);
    void OnDamageTaken() { PlaySFX(m_OnDamageSFX); }

    void OnBegin() override;
    void UpdateState() override;
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

protected:
    static constexpr float DEFAULT_ANIMATION_SPEED = 5.0f;
    static constexpr float VIEWPORT_TO_VELOCITY_RATIO = 50.0f;
    static constexpr std::string_view CAR_STATE_TAG = "CAR_STATE";  // of its log lines

    /// Empty for a state that leaves the clips alone.
    virtual std::string AnimationName() const { return {}; }
    virtual WrapMode StateWrapMode() const { return WrapMode::Loop; }
    virtual bool AnimationScalesWithSpeed() const { return false; }
    /// The hero's speed at which the clip plays as authored.
    virtual float CorrespondingCarSpeedForAnimation() const { return DEFAULT_ANIMATION_SPEED; }
    virtual bool ShowLegs() const { return false; }
    virtual void AnimationEnded(const std::string& animationName) {}

    void Awake() override;
    void OnDestroy() override;

    CarContext& Forms() const { return *m_CurrentContext.As<CarContext>(); }
    const CharacterData& Character() const;
    /// The present hero's name for a clip.
    std::string ClipName(std::string_view suffix) const;
    bool ShouldPlayAudio() const { return Forms().m_EnableAudioInContext; }
    float AnimationSpeedRatio() const;
    void PlayStateAnimation(float crossfadeDuration = 0.0f) { PlayClip(AnimationName(), crossfadeDuration); }
    void PlayClip(const std::string& name, float crossfadeDuration);
    void StraightenLegs();

    Animators m_Animators;
    Engine::Ref<PlayerCar> m_PlayerCar;  // none in the menus

private:
    void PlaySFX(Engine::Ref<Engine::AudioClip> clip) const;

    eCarStates m_CarStateID = eCarStates::CAR_IDLE;
    Engine::Ref<Engine::AudioClip> m_StateSFX;
    Engine::Ref<Engine::AudioClip> m_OnDamageSFX;
};
