/*
 * Plays a form's clip on its animators, and its sounds, while the form is the current state.
 * SetAnimator has to come before OnBegin for the clip to start; without animators only the sound
 * plays. Derived states choose the clip, its wrapping, its pace and the legs' visibility through
 * virtual methods, which OnBegin, UpdateState and PlayClip read. When a clip ends, the animator's
 * notification comes back through OnNotify to AnimationEnded.
 */
#include "game/player/forms/BaseCarState.h"

#include "core/animation/TavixAnimator.h"
#include "core/observer/sNotification.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/PlayerCar.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(BaseCarState, State);

void BaseCarState::Describe(Fields<BaseCarState>& fields) {
    fields.Required("m_CarStateID", &BaseCarState::m_CarStateID);
    fields.Optional("m_StateSFX", &BaseCarState::m_StateSFX);
    fields.Optional("m_OnDamageSFX", &BaseCarState::m_OnDamageSFX);
}

void BaseCarState::Awake() {
    SetStateId(m_CarStateID);
    m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
}

void BaseCarState::OnDestroy() {
    SetAnimator({});
    State::OnDestroy();
}

void BaseCarState::SetAnimator(Animators animators) {
    // An old animator may be gone by now, hence the check; the new ones are used unchecked and
    // must not be null.
    for (const Ref<TavixAnimator>& animator : m_Animators) {
        if (animator) animator->UnregisterObserver(this);
    }
    m_Animators = std::move(animators);
    for (const Ref<TavixAnimator>& animator : m_Animators) {
        animator->RegisterObserver(this);
        animator->SetDefaultAnimations({});
        animator->SetPlayAutomatically(false);
    }
}

void BaseCarState::OnBegin() {
    State::OnBegin();
    if (!m_Animators.empty()) {
        Forms().LegsTransform()->GetGameObject()->SetActive(ShowLegs());
        // Hidden legs lose their lean too, so that a later state which shows them does not start
        // with it.
        if (!ShowLegs()) StraightenLegs();
    }
    PlaySFX(m_StateSFX);
    if (!m_Animators.empty()) PlayStateAnimation();
}

void BaseCarState::UpdateState() {
    const float speed = AnimationScalesWithSpeed() ? AnimationSpeedRatio() : 1.0f;
    for (const Ref<TavixAnimator>& animator : m_Animators) animator->SetSpeed(speed);
}

void BaseCarState::OnNotify(Ref<ISubject>, const Value& args) {
    const sNotification* notification = args.TryAs<sNotification>();
    if (!notification || notification->Key != TavixAnimator::ON_ANIMATION_ENDED) return;
    // The state stays registered with its animators after it ends, so a clip that ends under
    // another state has to be dropped here.
    if (!m_CurrentContext || m_CurrentContext->CurrentState() != this) return;
    AnimationEnded(notification->args->at(1).As<std::string>());
}

void BaseCarState::PlayClip(const std::string& name, float crossfadeDuration) {
    if (name.empty()) return;
    for (const Ref<TavixAnimator>& animator : m_Animators) {
        // Callers may ask for the same clip every frame; an animator that has it already is left
        // to play on.
        if (animator->CurrentAnimation() == name) continue;
        animator->ResumeAnimation();
        animator->Stop();
        animator->Play(name, {.crossFade = crossfadeDuration > 0.0f,
                              .crossFadeDuration = crossfadeDuration,
                              .speed = AnimationSpeedRatio(),
                              .wrapMode = StateWrapMode()});
    }
}

float BaseCarState::AnimationSpeedRatio() const {
    const Vector2 onScreen = Forms().ViewportVelocity();
    if (onScreen.y > 0.0f && !m_PlayerCar) return 1.0f;
    const Vector2 velocity =
        onScreen.y > 0.0f ? m_PlayerCar->MovementController()->Velocity() : onScreen * VIEWPORT_TO_VELOCITY_RATIO;
    // An on-screen velocity of (0, -0.2) becomes 10 long, which at the default speed of 5 plays
    // the clip twice as fast. The divisor must not be zero.
    return glm::length(velocity) / CorrespondingCarSpeedForAnimation();
}

void BaseCarState::StraightenLegs() {
    Forms().LegsTransform()->SetLocalAngle(0.0f);
}

const CharacterData& BaseCarState::Character() const {
    return *Forms().CurrentCharacterData();
}

std::string BaseCarState::ClipName(std::string_view suffix) const {
    return Character().AnimationPrefix() + std::string(suffix);
}

void BaseCarState::PlaySFX(Ref<AudioClip> clip) const {
    if (clip && ShouldPlayAudio()) AudioManager::Instance()->PlaySFX(clip);
}
