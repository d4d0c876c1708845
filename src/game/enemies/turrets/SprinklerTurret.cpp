/*
 * Sweeps the guns over an arc while firing at an even gap, then rewinds them to the start and
 * repeats. m_CurrentRotation is the unsigned progress along the arc, from 0 up and back to 0;
 * TurnGuns alone gives it a direction and adds it to each gun's own angle. BeginRotation opens
 * each sweep with a shot, which also starts the timer for the following ones.
 */
#include "game/enemies/turrets/SprinklerTurret.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/weapons/FiringComponent.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(SprinklerTurret, BaseTurret);

void SprinklerTurret::Describe(Fields<SprinklerTurret>& fields) {
    fields.Required("m_TurretRotationSpeed", &SprinklerTurret::m_TurretRotationSpeed);
    fields.Required("m_RewindSpeed", &SprinklerTurret::m_RewindSpeed);
    fields.Optional("m_IsClockwise", &SprinklerTurret::m_IsClockwise);
    fields.Required("m_SprinklerArc", &SprinklerTurret::m_SprinklerArc);
    fields.Optional("m_ProjectilesPerShot", &SprinklerTurret::m_ProjectilesPerShot);
    fields.Optional("ShootDuringRewind", &SprinklerTurret::ShootDuringRewind);
}

void SprinklerTurret::Awake() {
    // Taken once, before any sweep has turned the guns, so that Init can bring a reused turret
    // back to these angles. The entries match m_FiringComponents by index, so that list must keep
    // its order and length.
    for (const Ref<FiringComponent>& gun : m_FiringComponents)
        m_InitialRotations.push_back(gun->GetTransform()->LocalAngle());
    m_ProjectileDelayTimer.m_OnDone.Add(this, &SprinklerTurret::ShootProjectile);
    BaseTurret::Awake();
}

void SprinklerTurret::Init() {
    BaseTurret::Init();
    m_CurrentRotation = 0.0f;
    // An arc of 90 at 45 degrees per second takes 2 s; with 4 shots the gap is 0.5 s, and they
    // fall at about 0, 0.5, 1 and 1.5 s.
    m_ProjectileDelayTimer.SetStartTime(std::abs(m_SprinklerArc / m_TurretRotationSpeed / m_ProjectilesPerShot));
    // Back to the starting angles before BeginRotation fires.
    TurnGuns();
    BeginRotation();
}

void SprinklerTurret::BecameVisible() {
    RotateTurret();
    BaseTurret::BecameVisible();
}

void SprinklerTurret::BeginRotation() {
    m_IsRotating = true;
    ShootProjectile();
}

void SprinklerTurret::RotateTurret() {
    if (PlayerPassedAndStopShooting()) return;
    bool isNewSweep = false;
    if (m_IsRotating) {
        m_CurrentRotation += m_TurretRotationSpeed * Time::DeltaTime();
        if (m_CurrentRotation != 0.0f && m_CurrentRotation >= m_SprinklerArc) {
            // Drops only the fraction of the overshoot: 90.6 becomes 90.
            m_CurrentRotation = std::trunc(m_CurrentRotation);
            m_IsRotating = false;
            // Silent from here until the rewind reaches 0 and BeginRotation starts the timer
            // again.
            if (!ShootDuringRewind) m_ProjectileDelayTimer.Stop();
        }
    } else {
        // The clamp makes the end of the rewind exactly 0, which the equality test below relies
        // on.
        m_CurrentRotation = std::max(m_CurrentRotation - m_RewindSpeed * Time::DeltaTime(), 0.0f);
        if (m_CurrentRotation == 0.0f) {
            BeginRotation();
            isNewSweep = true;
        }
    }
    TurnGuns();
    // The shot that opens a sweep has just restarted the timer, which waits a whole gap from there.
    if (!isNewSweep) m_ProjectileDelayTimer.Update();
}

void SprinklerTurret::TurnGuns() {
    for (size_t i = 0; i < m_FiringComponents.size(); ++i) {
        // For a gun mounted at 30, a progress of 20 gives 50 with m_IsClockwise set and 10
        // without.
        const float angle = m_InitialRotations[i] + (m_IsClockwise ? m_CurrentRotation : -m_CurrentRotation);
        m_FiringComponents[i]->GetTransform()->SetLocalAngle(angle);
        if (const Ref<Transform> anchor = RotatingAnchor()) anchor->SetLocalAngle(angle);
    }
}

void SprinklerTurret::ShootProjectile() {
    FireAllGuns();
    m_ProjectileDelayTimer.Start();
}

}  // namespace TavixStudios::Velkar::GameScene
