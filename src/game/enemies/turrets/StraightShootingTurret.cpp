/*
 * Fires bursts with two timers that take turns. BeginShot resets the count and fires; each shot
 * then starts either the short timer for the next shot of the burst or, through EndShot, the long
 * one for the next burst. Nothing fires until BecameVisible begins the first burst.
 */
#include "game/enemies/turrets/StraightShootingTurret.h"

#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(StraightShootingTurret, BaseTurret);

void StraightShootingTurret::Describe(Fields<StraightShootingTurret>& fields) {
    fields.Optional("m_ProjectilesPerShot", &StraightShootingTurret::m_ProjectilesPerShot);
    fields.Optional("m_DelayBetweenProjectiles", &StraightShootingTurret::m_DelayBetweenProjectiles);
    fields.Required("m_DelayBetweenShots", &StraightShootingTurret::m_DelayBetweenShots);
}

void StraightShootingTurret::Awake() {
    m_ShotTimer.m_OnDone.Add(this, &StraightShootingTurret::BeginShot);
    m_ProjectileDelayTimer.m_OnDone.Add(this, &StraightShootingTurret::ShootProjectile);
    BaseTurret::Awake();
}

void StraightShootingTurret::Init() {
    BaseTurret::Init();
    // Neither timer may carry over from an earlier use, or it would fire before the turret is on
    // screen.
    m_ShotTimer.Stop();
    m_ProjectileDelayTimer.Stop();
}

void StraightShootingTurret::BecameVisible() {
    BaseTurret::BecameVisible();
    BeginShot();
}

void StraightShootingTurret::OnPhysicsUpdate() {
    // A burst that the shot timer begins in this step waits a whole gap for its second shot, as the first burst does.
    const bool isBursting = m_ProjectileDelayTimer.IsStarted();
    m_ShotTimer.Update();
    if (isBursting) m_ProjectileDelayTimer.Update();
}

void StraightShootingTurret::BeginShot() {
    m_ProjectilesShot = 0;
    ShootProjectile();
}

void StraightShootingTurret::ShootProjectile() {
    // Returns without starting a timer, so the chain of shots ends here.
    if (PlayerPassedAndStopShooting()) return;
    FireAllGuns();
    // With 3 per burst, shots one and two start the short timer and the third ends the burst. The
    // test follows the shot, so a count of 0 still fires once.
    if (++m_ProjectilesShot >= m_ProjectilesPerShot) {
        EndShot();
    } else {
        m_ProjectileDelayTimer.Start(m_DelayBetweenProjectiles);
    }
}

void StraightShootingTurret::EndShot() {
    // The delay runs from the last shot of a burst, not from its first.
    m_ShotTimer.Start(m_DelayBetweenShots);
}

}  // namespace TavixStudios::Velkar::GameScene
