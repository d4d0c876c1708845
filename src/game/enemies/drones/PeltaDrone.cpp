/*
 * Runs a turret that idles from the start, adds a firing sound to the base class's shots, and
 * plays particles once its health is depleted.
 */
#include "game/enemies/drones/PeltaDrone.h"

#include "core/animation/TavixAnimator.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/player/health/HealthComponent.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(PeltaDrone, TavixStudios::Velkar::GameScene::StraightShootingTurret);

void PeltaDrone::Describe(Fields<PeltaDrone>& fields) {
    fields.Required("m_Animator", &PeltaDrone::m_Animator);
    fields.Required("m_HealthComponent", &PeltaDrone::m_HealthComponent);
    fields.Optional("m_ParticleSystem", &PeltaDrone::m_ParticleSystem);
    fields.Optional("m_FiringSFX", &PeltaDrone::m_FiringSFX);
}

void PeltaDrone::Init() {
    StraightShootingTurret::Init();
    m_Animator->Play(std::string(IDLE_ANIMATION));
    // Clearing its own handlers first means a second Init leaves OnDeath subscribed once, not
    // twice.
    m_HealthComponent->OnHealthDepleted.RemoveAll(this);
    m_HealthComponent->OnHealthDepleted.Add(this, &PeltaDrone::OnDeath);
}

void PeltaDrone::ShootProjectile() {
    StraightShootingTurret::ShootProjectile();
    // The base call runs either way; only the sound depends on this check.
    if (!PlayerPassedAndStopShooting()) AudioManager::Instance()->PlaySFX(m_FiringSFX);
}

void PeltaDrone::OnDeath() {
    if (m_ParticleSystem) m_ParticleSystem->Play();
    // Unsubscribing here makes the particles play once per Init.
    m_HealthComponent->OnHealthDepleted.RemoveAll(this);
}
