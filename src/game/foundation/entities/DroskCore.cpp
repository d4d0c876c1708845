/*
 * Adds sounds, random explosions and a fixed score to a destructible entity. Each override runs
 * the base class's version as well: a hit then plays one clip and one explosion, both picked with
 * the entity's seeded random, and destruction plays its own clip and dispatches the score.
 */
#include "game/foundation/entities/DroskCore.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/run/score/ScoreEvent.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(DroskCore, GameEntityDestructible);

void DroskCore::Describe(Fields<DroskCore>& fields) {
    fields.Optional("m_Explosions", &DroskCore::m_Explosions);
    fields.Optional("m_IgnoreFlashObjects", &DroskCore::m_IgnoreFlashObjects);
    fields.Optional("m_DestructionSFX", &DroskCore::m_DestructionSFX);
    fields.Optional("m_OnHitSFXs", &DroskCore::m_OnHitSFXs);
}

void DroskCore::InternalInit() {
    for (const Ref<GameObject>& object : m_IgnoreFlashObjects) {
        // Sprites of inactive children count too. The inherited set is filled before the base
        // InternalInit, which therefore finds it complete.
        const auto sprites = object->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
        m_IgnoredFlashSprites.insert(sprites.begin(), sprites.end());
    }
    GameEntityDestructible::InternalInit();
    for (const Ref<ParticleSystem>& explosion : m_Explosions) explosion->Stop();
}

void DroskCore::OnHit(float amount) {
    GameEntityDestructible::OnHit(amount);
    if (const Ref<AudioClip> clip = PickClip(m_OnHitSFXs)) AudioManager::Instance()->PlaySFXClamped(clip);
    if (m_Explosions.empty() || !m_Random) return;
    m_Explosions[m_Random->Range(0, static_cast<int>(m_Explosions.size()))]->Play();
}

void DroskCore::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityDestructible::OnDestroyEntity(velocity, contactPoint);
    if (m_DestructionSFX) AudioManager::Instance()->PlaySFX(m_DestructionSFX);

    // Built here rather than through DispatchScoreEvent, so the modifier is a fixed 1 and a
    // ScoreModifier of 0 in the attributes does not suppress it.
    ScoreEvent score(eScoreType::BASE_DESTROY, 1.0f, GetTransform()->Position(), ID());
    score.ShouldShowScoreVisual = false;
    TavixStudios::Velkar::GameEvents::GameEventDispatcher::DispatchEvent(score);
}
