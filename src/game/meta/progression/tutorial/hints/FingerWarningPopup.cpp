#include "game/meta/progression/tutorial/hints/FingerWarningPopup.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/car/ViewportTouchHandler.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using enum FingerWarningPopup::eFingureWarningStates;

ENGINE_CLASS(FingerWarningPopup, Component);

namespace {

constexpr float SAFE_SCREEN_PERCENTAGE = 0.6f;

}  // namespace

void FingerWarningPopup::Describe(Fields<FingerWarningPopup>& fields) {
    fields.Required("m_IntroDirector", &FingerWarningPopup::m_IntroDirector);
    fields.Required("m_OutroDirector", &FingerWarningPopup::m_OutroDirector);
    fields.Required("m_IdleDirector", &FingerWarningPopup::m_IdleDirector);
    fields.Optional("m_TouchHandler", &FingerWarningPopup::m_TouchHandler);
    fields.Optional("m_PlayerMovementController", &FingerWarningPopup::m_PlayerMovementController);
    fields.Optional("m_PlayerCar", &FingerWarningPopup::m_PlayerCar);
    fields.Optional("m_WarningToCarDistanceOffset", &FingerWarningPopup::m_WarningToCarDistanceOffset);
}

void FingerWarningPopup::Reset() {
    Enter(NONE);
}

void FingerWarningPopup::Pause(bool state) {
    m_IsPaused = state;
    if (const auto director = CurrentDirector()) state ? director->Pause() : director->Resume();
}

void FingerWarningPopup::Update() {
    const std::optional<Vector2> finger = m_TouchHandler->CurrentViewportPosition();
    if (!finger || m_IsPaused) return;
    const bool isOutside = !m_PlayerMovementController->IsPlayerWithinBounds(*finger);

    if (m_CurrentWarningState == NONE) {
        if (!isOutside) return;
        PlaceAboveHero();
        Enter(INTRO);
    } else if (m_CurrentWarningState == OUTRO) {
        if (!m_OutroDirector->IsPlaying()) Reset();
    } else if (!isOutside) {
        Enter(OUTRO);
    } else if (!CurrentDirector()->IsPlaying()) {
        Enter(IDLE);
    }
}

void FingerWarningPopup::Enter(eFingureWarningStates state) {
    const float startTime = m_CurrentWarningState == INTRO && state == OUTRO ? m_IntroDirector->Time() : 0.0f;
    if (const auto director = CurrentDirector()) director->Stop();
    m_CurrentWarningState = state;
    if (const auto director = CurrentDirector()) {
        director->SetTime(startTime);
        director->Play();
    }
}

Ref<TimelineDirector> FingerWarningPopup::CurrentDirector() const {
    const Ref<TimelineDirector> directors[] = {m_IntroDirector, m_OutroDirector, m_IdleDirector, nullptr};
    return directors[static_cast<int>(m_CurrentWarningState)];
}

void FingerWarningPopup::PlaceAboveHero() {
    const auto cameras = CameraManager::Instance();
    float height = cameras->MainCamera()->WorldToViewportPoint(m_PlayerCar->Position()).y;
    if (height > SAFE_SCREEN_PERCENTAGE) height = 0.5f;

    Vector3 position = GetTransform()->Position();
    position.y = cameras->GUICamera()->ViewportToWorldPoint({0.5f, height, 0.0f}).y + m_WarningToCarDistanceOffset;
    GetTransform()->SetPosition(position);
}
