/*
 * Runs the view forward ever faster while the robot covers its distance, and asks once for the
 * change into the car when the robot reaches the height fixed in OnBegin.
 */
#include "game/player/forms/IntroState.h"

#include "game/player/car/PlayerCar.h"

using namespace Engine;

ENGINE_CLASS(IntroState, BaseCarState);

void IntroState::OnBegin() {
    BaseCarState::OnBegin();
    if (!m_PlayerCar) return;
    m_EndPosition = m_PlayerCar->GetTransform()->Position().y + m_IntroDistance;
    m_PlayerCar->MovementController()->SetControlBlocked(false);
    m_CameraMover = m_PlayerCar->MovementController()->CameraMover();
    m_HasReachedTheEnd = false;
    m_TravelledDistance = 0.0f;
}

void IntroState::LateUpdateState() {
    ShortRunToCarIntroUpdate();
}

void IntroState::ShortRunToCarIntroUpdate() {
    if (!m_PlayerCar) return;
    if (!m_HasReachedTheEnd && m_PlayerCar->GetTransform()->Position().y >= m_EndPosition) {
        m_HasReachedTheEnd = true;
        m_PlayerCar->GoToCar(true);
    }

    const float step = LerpedRunSpeed() * Time::DeltaTime();
    if (m_CameraMover) m_CameraMover->Translate(Vectors::Up * step);
    m_TravelledDistance += step;
}

float IntroState::LerpedRunSpeed() const {
    // Halfway, at 12.5 of 25, the speed is 7.5. It is not clamped, so if the state lasts beyond
    // the distance the view keeps gaining speed: 15 at 50.
    return Mathf::LerpUnclamped(INTRO_START_RUN_SPEED, INTRO_END_RUN_SPEED, m_TravelledDistance / m_IntroDistance);
}
