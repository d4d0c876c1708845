#include "game/foundation/triggers/GameEntityCameraChangeTrigger.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeState.h"
#include "presentation/cameras/run/CamerasController.h"

ENGINE_CLASS(GameEntityCameraChangeTrigger, GameEntityZone);

void GameEntityCameraChangeTrigger::Describe(Engine::Fields<GameEntityCameraChangeTrigger>& fields) {
    fields.Required("m_GameMode", &GameEntityCameraChangeTrigger::m_GameMode);
}

void GameEntityCameraChangeTrigger::OnPlayerEnter() {
    const eGameModeStateId mode =
        InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState()->GameModeStateId();
    if (m_GameMode == eCameraType::CAR && !IsCar(mode)) return;
    if (m_GameMode == eCameraType::ROBOT && !IsRobot(mode)) return;
    InGameServiceLocator::Find<CamerasController>()->SwitchCamera(m_GameMode);
}
