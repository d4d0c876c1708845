/*
 * Runs the forms that sit between two others: entering one makes the hero invulnerable and blocks
 * pausing, leaving it undoes both, and the end of the state's own clip asks for the next form.
 * OnBegin and OnEnd work as a pair on the pause controller's flag and its resume event.
 */
#include "game/player/forms/TransitionState.h"

#include "core/logging/Detavix.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/pause/PauseController.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

constexpr std::string_view HEALTH_MISSING = "Health component reference missing!";
constexpr std::string_view PAUSE_CONTROLLER_MISSING = "Pause controller reference missing!";

}  // namespace

ENGINE_CLASS(TransitionState, BaseCarState);
ENGINE_CLASS(CarToRobotState, TransitionState);
ENGINE_CLASS(RobotToCarState, TransitionState);
ENGINE_CLASS(DialogueState, TransitionState);

void TransitionState::Describe(Fields<TransitionState>& fields) {
    fields.Optional("m_HealthComponent", &TransitionState::m_HealthComponent);
    fields.Optional("m_OnEndState", &TransitionState::m_OnEndState);
}

void TransitionState::Awake() {
    BaseCarState::Awake();
    m_PauseController = InGameServiceLocator::Find<PauseController>();
}

void TransitionState::OnBegin() {
    BaseCarState::OnBegin();
    if (m_HealthComponent) {
        m_HealthComponent->SetInvulnerable(true);
    } else {
        Detavix::LogWarning(CAR_STATE_TAG, HEALTH_MISSING);
    }

    if (!m_PauseController) return Detavix::LogWarning(CAR_STATE_TAG, PAUSE_CONTROLLER_MISSING);
    // A form that begins during a pause puts the block off until the resume, so the flag does not
    // change under a pause in progress.
    if (m_PauseController->IsPaused()) {
        m_PauseController->OnResume.Add(this, &TransitionState::BlockPausing);
    } else {
        BlockPausing();
    }
}

void TransitionState::OnEnd() {
    BaseCarState::OnEnd();
    if (!m_HealthComponent) {
        Detavix::LogWarning(CAR_STATE_TAG, HEALTH_MISSING);
    } else if (m_PlayerCar) {
        // OnBegin sets the flag on the health itself, but the end goes through the car, so both
        // references are needed here.
        m_PlayerCar->RemoveInvulnerablity();
    }
    if (!m_PauseController) return Detavix::LogWarning(CAR_STATE_TAG, PAUSE_CONTROLLER_MISSING);
    // Withdraws a block that still waits for the resume. Otherwise a form that ended during the
    // pause would block pausing later, with no OnEnd left to allow it again.
    m_PauseController->OnResume.Remove(this, &TransitionState::BlockPausing);
    m_PauseController->SetCanPause(true);
}

void TransitionState::BlockPausing() {
    m_PauseController->SetCanPause(false);
    // Works once: if it stayed subscribed, each later resume would block pausing again.
    m_PauseController->OnResume.Remove(this, &TransitionState::BlockPausing);
}

void TransitionState::AnimationEnded(const std::string& animationName) {
    // Other clips are ignored, so the late end of an earlier form's clip cannot cut this one
    // short.
    if (animationName == AnimationName()) GoToEndState();
}

float CarToRobotState::CorrespondingCarSpeedForAnimation() const {
    return Character().m_CarToRobotAnimationSpeed;
}

void RobotToCarState::OnBegin() {
    TransitionState::OnBegin();
    // Skips only the sound, as the protection is already in place.
    if (!ShouldPlayAudio()) return;
    AudioManager::Instance()->PlaySFX(Character().m_EngineStartSFX, false, Character().m_EngineSFXStartDelay);
}

float RobotToCarState::CorrespondingCarSpeedForAnimation() const {
    return Character().m_RobotToCarSpeed;
}
