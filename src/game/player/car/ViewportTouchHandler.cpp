/*
 * Turns touches into a viewport point that steering can poll at any time, and ties the run's pause
 * state to the finger being down.
 */
#include "game/player/car/ViewportTouchHandler.h"

#include "engine/render/Camera.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/pause/PauseController.h"
#include "game/run/scene/GameScene.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

ENGINE_CLASS(ViewportTouchHandler, Component);

void ViewportTouchHandler::Describe(Fields<ViewportTouchHandler>& fields) {
    fields.Optional("m_PauseController", &ViewportTouchHandler::m_PauseController);
}

void ViewportTouchHandler::Awake() {
    if (!m_PauseController) m_PauseController = InGameServiceLocator::Find<PauseController>();
    m_TouchableComponent.emplace(*this, true);
    m_TouchableComponent->RegisterTouchComponent(TouchHandler::Priority::Interface6);
}

bool ViewportTouchHandler::OnTouchBegan(const TouchEvent& touch) {
    const auto flow = FlowManager::Instance();
    // A touch that lands during a screen change or outside the game scene neither resumes the run
    // nor moves the point, though it still returns true.
    if (!flow->IsBusy() && flow->CurrentView().As<GameScene>()) {
        m_PauseController->Resume();
        HandleTouch(touch.position);
    }
    return true;
}

void ViewportTouchHandler::OnTouchEnded(const TouchEvent&) {
    m_PauseController->Pause(PauseController::ePauseType::GAME_SCENE, true);
}

// Stores the point as a share of the GUI camera's view, so it does not depend on the screen's
// resolution.
void ViewportTouchHandler::HandleTouch(Vector2 screenPosition) {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    m_CurrentViewportPosition = Vectors::XY(camera->ScreenToViewportPoint({screenPosition, 0.0f}));
}
