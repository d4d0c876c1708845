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

    static void Describe(Engine::Fields<FingerWarningPopup>& fields);

    void Reset();
    void Pause(bool state);

private:
    void Update() override;
    void Enter(eFingureWarningStates state);
    /// Empty in NONE.
    Engine::Ref<Engine::TimelineDirector> CurrentDirector() const;
    void PlaceAboveHero();

    Engine::Ref<Engine::TimelineDirector> m_IntroDirector;
    Engine::Ref<Engine::TimelineDirector> m_OutroDirector;
    Engine::Ref<Engine::TimelineDirector> m_IdleDirector;
    Engine::Ref<ViewportTouchHandler> m_TouchHandler;
    Engine::Ref<PlayerMovementController> m_PlayerMovementController;
    Engine::Ref<Engine::Transform> m_PlayerCar;
    float m_WarningToCarDistanceOffset = 20;
    eFingureWarningStates m_CurrentWarningState = eFingureWarningStates::NONE;
    bool m_IsPaused = false;
};
