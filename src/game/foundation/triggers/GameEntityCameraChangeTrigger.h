#pragma once

#include "game/foundation/triggers/GameEntityZone.h"
#include "game/run/cameras/CameraType.h"

/// Switches the run's camera. The car's and the robot's are taken only in a mode for that form.
class GameEntityCameraChangeTrigger final : public GameEntityZone {
public:
    static void Describe(Engine::Fields<GameEntityCameraChangeTrigger>& fields);

private:
    void OnPlayerEnter() override;

    eCameraType m_GameMode = eCameraType::LOADING;
};
