/*
 * Plays a boss's death as a timed chain. Play slows time, blocks pausing, lights the glows and
 * queues the explosion points, then sets off the first one. The timer, advanced by Update, takes
 * one point from the queue per tick until none is left, and Finish then raises m_OnSequenceDone.
 */
#include "game/enemies/common/DeathSequencer.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Instantiate.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/pause/PauseController.h"
#include "media/audio/AudioManager.h"
#include "presentation/effects/particles/ExplosionGlow.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

using namespace Engine;

namespace TavixStudios::Velkar::Enemy {
namespace {

// The smoke too plays as an effect that cleans up after itself: it loops, and would never go back to its pool.
void PlayEffect(const std::string& key, Ref<Transform> point, float scale) {
    const auto effect = InGameServiceLocator::Instance()->GetService<RoadObjectPool>()->GetParticleSystem(key);
    // When the pool gives no effect, that effect is skipped and the chain goes on.
    if (!effect) return;
    const auto transform = effect->GetTransform();
    transform->SetParent(point);
    transform->SetPosition(point->Position());
    // The factor multiplies the scale that the effect has after parenting: one at scale 2 ends at
    // 6 with the default modifier of 3.
    transform->SetLocalScale(transform->LocalScale() * scale);
    effect->SetActive(true);
    effect->GetComponent<SelfCleaningParticleSystem>()->Play(key);
}

}  // namespace

ENGINE_CLASS(DeathSequencer, Component);

void DeathSequencer::Describe(Fields<DeathSequencer>& fields) {
    fields.Required("m_ExplosionLocations", &DeathSequencer::m_ExplosionLocations);
    fields.Optional("m_ExplosionSizeModifier", &DeathSequencer::m_ExplosionSizeModifier);
    fields.Optional("m_ExplosionPrefab", &DeathSequencer::m_ExplosionPrefab).NamesResource();
    fields.Optional("m_GlowList", &DeathSequencer::m_GlowList);
    fields.Optional("m_TimeScaleOnStart", &DeathSequencer::m_TimeScaleOnStart);
    fields.Optional("m_TimeScaleOnStartLerpDuration", &DeathSequencer::m_TimeScaleOnStartLerpDuration);
    fields.Optional("m_OnDeathAudioClip", &DeathSequencer::m_OnDeathAudioClip);
}

Ref<DeathSequencer> DeathSequencer::PlayOn(Ref<Transform> boss) {
    const auto sequencer = Instantiate(Resources::Load<DeathSequencer>(PREFAB_PATH), boss);
    sequencer->GetTransform()->SetLocalPosition(Vectors::Back);
    // The first explosion is already out when the caller receives the sequencer.
    sequencer->Play();
    return sequencer;
}

void DeathSequencer::Play() {
    const auto services = InGameServiceLocator::Instance();
    // Read once at the start, so a change of phase during the explosions cannot alter how Finish
    // treats time.
    m_IsFinalSequence = services->GetService<GameModeController>()->IsBossFinalPhase();

    TimeScaler::Instance()->SetTargetTimeScale(m_TimeScaleOnStart, m_TimeScaleOnStartLerpDuration);
    if (m_OnDeathAudioClip) AudioManager::Instance()->PlaySFX(m_OnDeathAudioClip);
    services->GetService<PauseController>()->SetCanPause(false);

    m_DeathExplosionAnchors = {};
    for (const auto& point : m_ExplosionLocations->Children()) m_DeathExplosionAnchors.push(point);
    for (const auto& glow : m_GlowList) {
        glow->GetGameObject()->SetActive(true);
        glow->Play();
    }

    // The first point goes off at once and the others follow 0.2 seconds apart. With five points
    // the last explosion and the end both come at 0.8 seconds.
    SpawnExplosions();
    m_ExplosionTimer.m_OnDone.Add(this, &DeathSequencer::OnExplosionDue);
    // Even when nothing is left to explode, the end waits for a frame: users subscribe after this call.
    m_ExplosionTimer.Start(m_DeathExplosionAnchors.empty() ? 0.0f : ONDEATH_EXPLOSION_DELAY);
}

void DeathSequencer::OnExplosionDue() {
    SpawnExplosions();
    // Tested after spawning, so the end comes together with the last explosion and not one delay
    // later.
    if (m_DeathExplosionAnchors.empty()) {
        Finish();
    } else {
        m_ExplosionTimer.Start(ONDEATH_EXPLOSION_DELAY);
    }
}

void DeathSequencer::SpawnExplosions() {
    // Reached with an empty queue when there were no points or just one: the zero timer started by
    // Play still fires once, only to finish.
    if (m_DeathExplosionAnchors.empty()) return;
    const auto point = m_DeathExplosionAnchors.front();
    m_DeathExplosionAnchors.pop();
    PlayEffect(m_ExplosionPrefab, point, m_ExplosionSizeModifier);
    PlayEffect(SMOKE_TRAIL_PARTICLE_KEY, point, 1.0f);
}

void DeathSequencer::Finish() {
    // After the final phase the slow motion is left on for whatever follows the death.
    if (!m_IsFinalSequence) TimeScaler::Instance()->SetTargetTimeScale(1.0f);
    // Emptied before raising, so each subscriber is called once and one added meanwhile is not
    // lost.
    std::exchange(m_OnSequenceDone, {}).Raise();
}

}  // namespace TavixStudios::Velkar::Enemy
