#pragma once

#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

class ColorizeController;
class PlayerCar;
class RoadObjectPool;

/// A row of buttons in the run's corner that drop a power-up on the car, and the world shifter's figures, while the
/// debug overlays are on.
class GameSceneDebug final : public Engine::Component {
public:
    GameSceneDebug() : Component(Passive{}) {}
    static void Describe(Engine::Fields<GameSceneDebug>& fields);

    /// Takes one from the pool and lays it where the car is; false when the run has none to give.
    bool DropPickup(ePickup pickup);

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawPass();
    /// Down the left side: how often and how long ago the world shifted, and how far the next shift is.
    void DrawWorldShifterData(float screenHeight);

    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;
    Engine::Ref<ColorizeController> m_ColorizeController;
};
