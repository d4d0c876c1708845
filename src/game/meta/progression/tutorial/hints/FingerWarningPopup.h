#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TimelineDirector;
}
class PlayerMovementController;
class ViewportTouchHandler;

/// Tells the player, for as long as it lasts, that the finger is where the hero cannot follow it.
class FingerWarningPopup final : public Engine::Component {
public:
    enum class eFingureWarningStates { INTRO, OUTRO, IDLE, NONE };

    /// The warning stands no higher than this share of the screen.
    static constexpr float SAFE_SCREEN_PERCENTAGE = 0.6f;

    static void Describe(Engine::Fields<FingerWarningPopup>& fields);

    void Reset();
    void Pause(bool state);

private:
    void Update() override;
    void BeginIntro();
    void BeginOutro();
    void EvaluateCurrentAnimation();
    void StopAll();
    void Clear();
    /// Empty in NONE.
    Engine::Ref<Engine::TimelineDirector> CurrentDirector() const;

    Engine::Ref<Engine::TimelineDirector> m_IntroDirector;
    Engine::Ref<Engine::TimelineDirector> m_OutroDirector;
    Engine::Ref<Engine::TimelineDirector> m_IdleDirector;
    Engine::Ref<ViewportTouchHandler> m_TouchHandler;
    Engine::Ref<PlayerMovementController> m_PlayerMovementController;
    Engine::Ref<Engine::Transform> m_PlayerCar;
    float m_WarningToCarDistanceOffset = 20;
    // Keyed by the animations as each ends.
    bool m_IntroFinished = false;
    bool m_OutroFinished = false;
    bool m_IdleFinished = false;
    bool m_IntroFinishedLastFrame = false;
    bool m_IdleFinishedLastFrame = false;
    bool m_OutroFinishedLastFrame = false;
    eFingureWarningStates m_CurrentWarningState = eFingureWarningStates::NONE;
    bool m_HasPlayedIntro = false;
    bool m_HasPlayedOutro = false;
};
