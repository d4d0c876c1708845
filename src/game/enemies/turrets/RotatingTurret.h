#pragma once

#include "core/time/VelkarTimer.h"
#include "game/enemies/turrets/BaseTurret.h"

namespace TavixStudios::Velkar::GameScene {

/// Turns, and rests at every so many degrees. It fires during the turns, the rests or both.
class RotatingTurret final : public BaseTurret {
public:
    enum class ShootingPattern { PAUSED_ONLY, ROTATING_ONLY, BOTH };
    friend ENGINE_ENUM(ShootingPattern, PAUSED_ONLY, ROTATING_ONLY, BOTH);

    static void Describe(Engine::Fields<RotatingTurret>& fields);

    void OnPhysicsUpdate() override;

private:
    void Awake() override;
    void Init() override;
    void BecameVisible() override;

    void Rotate();
    void StateChanged();
    void ShootProjectile();

    float m_TurretRotationSpeed = 0.0f;  // degrees per second, anticlockwise
    int m_DegreesBeforePausing = 0;      // 0 for never
    int m_ProjectilesPerShot = 1;        // in one turn or rest
    float m_DelayBetweenShots = 0.0f;    // the length of a rest
    ShootingPattern m_ShootingPattern = ShootingPattern::PAUSED_ONLY;
    bool m_PauseOnStart = true;

    VelkarTimer m_ShotTimer;
    VelkarTimer m_ProjectileDelayTimer;
    float m_CurrentRotation = 0.0f;
    int m_LastPauseAngle = 0;
    bool m_IsRotating = false;
};

}  // namespace TavixStudios::Velkar::GameScene
