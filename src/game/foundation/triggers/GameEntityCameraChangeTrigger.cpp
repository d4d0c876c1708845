#include "game/foundation/triggers/GameEntityCameraChangeTrigger.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeState.h"

ENGINE_CLASS(GameEntityCameraChangeTrigger, GameEntityZone);

void GameEntityCameraChangeTrigger::Describe(Engine::Fields<GameEntityCameraChangeTrigger>& fields) {
    fields.Required("m_GameMode", &GameEntityCameraChangeTrigger::m_GameMode);
}

void GameEntityCameraChangeTrigger::OnPlayerEnter() {
    // Once the boss has fallen no mode is current, and the hero drives on over what was laid.
    const auto mode = InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeStateId();
    if (!mode) return;
    if (m_GameMode == eCameraType::CAR && !IsCar(*mode)) return;
    if (m_GameMode == eCameraType::ROBOT && !IsRobot(*mode)) return;
    InGameServiceLocator::Find<CamerasController>()->SwitchCamera(m_GameMode);
}
