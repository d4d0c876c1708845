/*
 * Stages the entrance of a helicopter or flying robot boss. Trigger picks the boss's subtype,
 * looks up its shadow, rotor and prefab, and then runs the shared steps of the base class in
 * order. One subtype has its sequence put off by a routine.
 */
#include "game/foundation/triggerables/HeliTriggerable.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeController.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(HeliTriggerable, FlyingBossTriggerable);

namespace {

// What differs between subtypes: the atlas and the sprite in it for the shadow, whether the shadow
// has a rotor, and the pool path of the boss. The rotor also decides which fly-by sound is heard.
struct Look {
    const char* atlas;
    const char* shadow;
    bool hasRotor;
    const char* prefab;
};

Look LookOf(eBossSubType type) {
    switch (type) {
        case eBossSubType::ATTACK_HELI:
            return {"BossWhirrel", "Whirrel_CopterShadow", true, "Prefabs/GameEntities/Enemies/Bosses/Boss_AttackHeli"};
        case eBossSubType::CHOPPER:
            return {"BossChopper", "Chopper_CopterShadow", true, "Prefabs/GameEntities/Enemies/Bosses/Boss_Chopper"};
        case eBossSubType::ROCKTAN:
            return {"BossRocktan", "RocktanShadow", false,
                    "Prefabs/GameEntities/Enemies/Bosses/Boss_AttackHeli_Rocktan"};
        case eBossSubType::GLIDRA:
            return {"BossGlidra", "GlidraShadow", false, "Prefabs/GameEntities/Enemies/Bosses/Boss_AttackHeli_Glidra"};
        case eBossSubType::QUADDLE:
            return {"BossQuaddle", "QuaddleShadow", false,
                    "Prefabs/GameEntities/Enemies/Bosses/Boss_AttackHeli_Quaddle"};
        // Shares Quaddle's shadow but has a prefab of its own.
        case eBossSubType::GRAVOK_HELI:
            return {"BossQuaddle", "QuaddleShadow", false,
                    "Prefabs/GameEntities/Enemies/Bosses/Boss_AttackHeli_Gravok"};
        default: return {"BossQuaddle", "QuaddleShadow", false, "Prefabs/GameEntities/Enemies/Bosses/Boss_Chopper"};
    }
}

}  // namespace

void HeliTriggerable::Describe(Fields<HeliTriggerable>& fields) {
    fields.Required("m_HelicopterShadowSprite", &HeliTriggerable::m_HelicopterShadowSprite);
    fields.Required("m_RotorSprite", &HeliTriggerable::m_RotorSprite);
    fields.Optional("m_RobotFlybySFX", &HeliTriggerable::m_RobotFlybySFX);
}

void HeliTriggerable::Trigger(Ref<GameEntity> ge, const List& parameters) {
    // Without an active boss, the name and subtype keep their earlier values, at first an empty
    // name and ATTACK_HELI.
    if (const std::shared_ptr<BossData> boss = BossDataManager::Instance()->GetActiveBoss(false, true)) {
        m_BossName = boss->BossName();
        m_BossSubType = InGameServiceLocator::Find<GameModeController>()->CurrentBossVisual();
    }
    const Look look = LookOf(m_BossSubType);
    m_HelicopterShadowSprite->SwitchCollectionAndSprite(TavixSpriteAtlasData::Load(look.atlas), look.shadow);
    m_RotorSprite->SetActive(look.hasRotor);
    // Leaving here starts no timeline and raises no m_OnTriggered, though the shadow and rotor
    // have already been changed.
    if (!TakeBoss(look.prefab)) return;

    InitializeBoss(*ge);
    RegisterBoss();
    // The boss is already initialized and registered during the wait. Its intro cannot end early,
    // because Update acts only after StartSequence has set its flag.
    if (m_BossSubType == eBossSubType::GRAVOK_HELI) {
        StartRoutine(StartSequenceLater(ge));
    } else {
        StartSequence(ge, look.hasRotor ? m_HelicopterFlybySFX : m_RobotFlybySFX, FLYBY_SOUND_SFX_DELAY);
    }
}

// The entity is taken by value, so the routine holds its own reference across the wait.
Routine HeliTriggerable::StartSequenceLater(Ref<GameEntity> ge) {
    co_await WaitForSeconds(GRAVOK_INTRO_DELAY);
    // The sound's own delay starts only now, so it comes after the wait of 1.5 seconds and a
    // further 0.75.
    StartSequence(ge, m_RobotFlybySFX, FLYBY_SOUND_SFX_DELAY);
}
