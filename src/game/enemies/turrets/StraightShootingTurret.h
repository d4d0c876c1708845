#pragma once

#include "core/time/VelkarTimer.h"
#include "game/enemies/turrets/BaseTurret.h"

namespace TavixStudios::Velkar::GameScene {

/// Fires in bursts, the first as it comes on screen.
class StraightShootingTurret : public BaseTurret {
public:
    static void Describe(Engine::Fields<StraightShootingTurret>& fields);

    void OnPhysicsUpdate() override;

protected:
    void Awake() override;
    void Init() override;
    void BecameVisible() override;
    virtual void BeginShot();
    /// The burst is over; the next begins after the delay between shots.
    virtual void EndShot();
    virtual void ShootProjectile();

private:
    int m_ProjectilesPerShot = 1;
    float m_DelayBetweenProjectiles = 0.0f;
    float m_DelayBetweenShots = 0.0f;  // between two bursts
    VelkarTimer m_ShotTimer;
    VelkarTimer m_ProjectileDelayTimer;
    int m_ProjectilesShot = 0;
};

}  // namespace TavixStudios::Velkar::GameScene
