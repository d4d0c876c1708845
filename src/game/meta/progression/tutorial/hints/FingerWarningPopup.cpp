/*
 * Warns with three timelines while the finger is somewhere the car cannot go: an intro, an idle
 * that repeats, and an outro. Update tests the finger and either starts the intro, starts the
 * outro or lets EvaluateCurrentAnimation move the state on. The two m_HasPlayed flags keep each
 * from starting twice in one showing, and Clear resets them so that the next showing can begin.
 * The timelines report their ends through the finished flags, which are polled here.
 */
#include "game/meta/progression/tutorial/hints/FingerWarningPopup.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/car/ViewportTouchHandler.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using enum FingerWarningPopup::eFingureWarningStates;

ENGINE_CLASS(FingerWarningPopup, Component);

void FingerWarningPopup::Describe(Fields<FingerWarningPopup>& fields) {
    fields.Required("m_IntroDirector", &FingerWarningPopup::m_IntroDirector);
    fields.Required("m_OutroDirector", &FingerWarningPopup::m_OutroDirector);
    fields.Required("m_IdleDirector", &FingerWarningPopup::m_IdleDirector);
    fields.Optional("m_TouchHandler", &FingerWarningPopup::m_TouchHandler);
    fields.Optional("m_PlayerMovementController", &FingerWarningPopup::m_PlayerMovementController);
    fields.Optional("m_PlayerCar", &FingerWarningPopup::m_PlayerCar);
    fields.Optional("m_WarningToCarDistanceOffset", &FingerWarningPopup::m_WarningToCarDistanceOffset);
    fields.Optional("m_IntroFinished", &FingerWarningPopup::m_IntroFinished);
    fields.Optional("m_OutroFinished", &FingerWarningPopup::m_OutroFinished);
    fields.Optional("m_IdleFinished", &FingerWarningPopup::m_IdleFinished);
}

void FingerWarningPopup::Reset() {
    if (m_CurrentWarningState != NONE) Clear();
}

void FingerWarningPopup::Pause(bool state) {
    // In NONE the director is empty and nothing happens.
    if (const auto director = CurrentDirector()) state ? director->Pause() : director->Resume();
}

void FingerWarningPopup::Update() {
    const std::optional<Vector2> finger = m_TouchHandler->CurrentViewportPosition();
    // Without a touch the state stands still, even when a timeline has ended; the next touch picks
    // it up.
    if (!finger) return;
    const bool canFollow = m_PlayerMovementController->IsPlayerWithinBounds(*finger);

    // A finger that strays again during the outro does not bring the intro back at once, since
    // m_HasPlayedIntro holds until the outro ends and Clear runs.
    if (!canFollow && !m_HasPlayedIntro) {
        BeginIntro();
    } else if (canFollow && !m_HasPlayedOutro && m_HasPlayedIntro) {
        BeginOutro();
    } else if (m_CurrentWarningState != NONE) {
        EvaluateCurrentAnimation();
    }
}

void FingerWarningPopup::BeginIntro() {
    const auto cameras = CameraManager::Instance();
    const Ref<Camera> gui = cameras->GUICamera();
    const float pixelHeight = static_cast<float>(gui->PixelHeight());
    Vector3 onScreen = cameras->MainCamera()->WorldToScreenPoint(m_PlayerCar->Position());
    // A car above the limit puts the warning at mid-screen, not at the limit: with a height of
    // 1000, 700 becomes 500 while 600 stays.
    if (onScreen.y > SAFE_SCREEN_PERCENTAGE * pixelHeight) onScreen.y = pixelHeight / 2.0f;

    Vector3 position = GetTransform()->Position();
    // The main camera's screen point is turned into the interface camera's world, and only its
    // height is used.
    position.y = gui->ScreenToWorldPoint(onScreen).y + m_WarningToCarDistanceOffset;
    GetTransform()->SetPosition(position);

    StopAll();
    m_HasPlayedIntro = true;
    m_CurrentWarningState = INTRO;
    m_IntroDirector->Play();
}

void FingerWarningPopup::BeginOutro() {
    // Back out from as far as the intro had come. The outro is at rest, so stopping it keeps that time.
    if (m_CurrentWarningState == INTRO) m_OutroDirector->SetTime(m_IntroDirector->Time());
    StopAll();
    m_HasPlayedOutro = true;
    m_CurrentWarningState = OUTRO;
    m_OutroDirector->Play();
}

void FingerWarningPopup::EvaluateCurrentAnimation() {
    switch (m_CurrentWarningState) {
        case INTRO:
            if (m_IntroFinished) {
                m_CurrentWarningState = IDLE;
                m_IntroDirector->Stop();
                m_IdleDirector->Play();
                m_HasPlayedOutro = false;
            }
            m_OutroFinishedLastFrame = m_OutroFinished;
            break;
        case IDLE:
            // Acts on the change from false to true, so a flag that stays set for several frames
            // restarts the idle once.
            if (m_IdleFinished && !m_IdleFinishedLastFrame) m_IdleDirector->Play();
            m_IdleFinishedLastFrame = m_IdleFinished;
            break;
        case OUTRO:
            if (m_OutroFinished && !m_OutroFinishedLastFrame) {
                Clear();
            } else {
                m_OutroFinishedLastFrame = m_OutroFinished;
            }
            break;
        case NONE: break;
    }
}

void FingerWarningPopup::StopAll() {
    for (const Ref<TimelineDirector>& director : {m_IntroDirector, m_OutroDirector, m_IdleDirector}) director->Stop();
}

void FingerWarningPopup::Clear() {
    StopAll();
    m_HasPlayedIntro = false;
    m_HasPlayedOutro = false;
    // BeginIntro does not reset these, so an m_IntroFinished left true would send the next intro
    // straight to IDLE.
    m_IntroFinished = m_OutroFinished = m_IdleFinished = false;
    m_IntroFinishedLastFrame = m_IdleFinishedLastFrame = m_OutroFinishedLastFrame = false;
    m_CurrentWarningState = NONE;
}

Ref<TimelineDirector> FingerWarningPopup::CurrentDirector() const {
    // Indexed by the state, so the order must match eFingureWarningStates, with the empty entry
    // last for NONE.
    const Ref<TimelineDirector> directors[] = {m_IntroDirector, m_OutroDirector, m_IdleDirector, nullptr};
    return directors[static_cast<int>(m_CurrentWarningState)];
}
