/*
 * Runs a turret through alternating turns and rests and fires in the phases its pattern allows.
 * StateChanged is the one switch between phases: Rotate calls it when a resting angle is reached,
 * m_ShotTimer when a rest has lasted long enough, and BecameVisible to start the cycle.
 * ShootProjectile restarts its own delay timer, so shots go on until StateChanged stops that timer
 * for a silent phase.
 */
#include "game/enemies/turrets/RotatingTurret.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/foundation/entities/GameEntityDestructible.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(RotatingTurret, BaseTurret);

void RotatingTurret::Describe(Fields<RotatingTurret>& fields) {
    fields.Required("m_TurretRotationSpeed", &RotatingTurret::m_TurretRotationSpeed);
    fields.Optional("m_DegreesBeforePausing", &RotatingTurret::m_DegreesBeforePausing);
    fields.Optional("m_ProjectilesPerShot", &RotatingTurret::m_ProjectilesPerShot);
    fields.Optional("m_DelayBetweenShots", &RotatingTurret::m_DelayBetweenShots);
    fields.Optional("m_ShootingPattern", &RotatingTurret::m_ShootingPattern);
    fields.Optional("m_PauseOnStart", &RotatingTurret::m_PauseOnStart);
}

void RotatingTurret::Awake() {
    m_ShotTimer.m_OnDone.Add(this, &RotatingTurret::StateChanged);
    m_ProjectileDelayTimer.m_OnDone.Add(this, &RotatingTurret::ShootProjectile);
    BaseTurret::Awake();
}

void RotatingTurret::Init() {
    BaseTurret::Init();
    // The flag is set to the opposite of the first phase: with m_PauseOnStart true it starts as
    // true, StateChanged flips it to false, and the turret rests first.
    m_IsRotating = m_PauseOnStart;  // coming on screen switches it
    m_CurrentRotation = 0.0f;
    // Angle 0 counts as already rested at, so the first turn does not end where it begins.
    m_LastPauseAngle = 0;
    GetTransform()->SetAngle(0.0f);
    m_ShotTimer.Stop();
    m_ProjectileDelayTimer.Stop();
}

void RotatingTurret::BecameVisible() {
    BaseTurret::BecameVisible();
    StateChanged();
}

void RotatingTurret::OnPhysicsUpdate() {
    if (!m_GameEntity->IsInitialized() || PlayerPassedAndStopShooting()) return;
    if (m_IsRotating) Rotate();
    m_ShotTimer.Update();
    m_ProjectileDelayTimer.Update();
}

void RotatingTurret::Rotate() {
    m_CurrentRotation += m_TurretRotationSpeed * Time::DeltaTime();
    const int angle = Mathf::CeilToInt(m_CurrentRotation);
    // A slow clockwise turn still rounds up to the angle at which it has just rested.
    const bool rests = m_DegreesBeforePausing != 0 && angle != m_LastPauseAngle && angle % m_DegreesBeforePausing == 0;
    if (rests) {
        m_LastPauseAngle = angle;
        // Drops the overshoot so that it does not add up over the turns: with a rest every 90
        // degrees, 89.3 rounds up to 90 and is stored as 90.
        m_CurrentRotation = static_cast<float>(angle);
    }
    GetTransform()->SetAngle(m_CurrentRotation);
    // Comes after SetAngle because it may fire at once, and that shot should leave at the resting
    // angle.
    if (rests) StateChanged();
}

void RotatingTurret::StateChanged() {
    m_IsRotating = !m_IsRotating;
    if (!m_IsRotating) m_ShotTimer.Start(m_DelayBetweenShots);

    const ShootingPattern silent = m_IsRotating ? ShootingPattern::PAUSED_ONLY : ShootingPattern::ROTATING_ONLY;
    if (m_ShootingPattern == silent) {
        m_ProjectileDelayTimer.Stop();
    } else {
        ShootProjectile();
    }
}

void RotatingTurret::ShootProjectile() {
    FireAllGuns();
    // Spreads the shots evenly over the phase. A turn of 45 degrees at 90 per second lasts 0.5 s,
    // so 5 shots are 0.1 s apart. The speed may be negative, hence the abs.
    const float phaseTime =
        m_IsRotating ? std::abs(m_DegreesBeforePausing / m_TurretRotationSpeed) : m_DelayBetweenShots;
    m_ProjectileDelayTimer.Start(phaseTime / m_ProjectilesPerShot);
}

}  // namespace TavixStudios::Velkar::GameScene
