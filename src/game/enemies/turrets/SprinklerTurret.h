#pragma once

#include "core/time/VelkarTimer.h"
#include "game/enemies/turrets/BaseTurret.h"

namespace TavixStudios::Velkar::GameScene {

/// Sprays its shots over an arc, swings back, and starts again.
class SprinklerTurret final : public BaseTurret {
public:
    // The bounds of what a segment may author.
    static constexpr float MAX_ROTATION_SPEED = 1000.0f;
    static constexpr int MIN_ARC = 1;
    static constexpr int MAX_ARC = 359;

    static void Describe(Engine::Fields<SprinklerTurret>& fields);

    void BeginRotation();
    void OnPhysicsUpdate() override { RotateTurret(); }

    bool ShootDuringRewind = false;

private:
    void Awake() override;
    void Init() override;
    void BecameVisible() override;

    void RotateTurret();
    void TurnGuns();
    void ShootProjectile();

    float m_TurretRotationSpeed = 0.0f;  // degrees per second, as is the next
    float m_RewindSpeed = 0.0f;
    bool m_IsClockwise = true;
    int m_SprinklerArc = 0;
    int m_ProjectilesPerShot = 1;  // in one sweep

    VelkarTimer m_ProjectileDelayTimer;
    std::vector<float> m_InitialRotations;
    float m_CurrentRotation = 0.0f;
    bool m_IsRotating = false;  // else it rewinds
};

}  // namespace TavixStudios::Velkar::GameScene
