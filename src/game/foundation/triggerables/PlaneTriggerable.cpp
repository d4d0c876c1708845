/*
 * Stages the entrance of a plane boss. Awake settles the boss's name and subtype, and Trigger uses
 * them later to take the matching prefab and start the sequence.
 */
#include "game/foundation/triggerables/PlaneTriggerable.h"

#include "game/enemies/flying/PlaneEntity.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"

using namespace Engine;

ENGINE_CLASS(PlaneTriggerable, FlyingBossTriggerable);

namespace {

std::string_view PrefabOf(eBossSubType type) {
    switch (type) {
        case eBossSubType::PELTA_2: return PlaneTriggerable::PELTA_2_ENTITY_KEY;
        case eBossSubType::PELTA_3: return PlaneTriggerable::PELTA_3_ENTITY_KEY;
        case eBossSubType::PELTA_4: return PlaneTriggerable::PELTA_4_ENTITY_KEY;
        // PELTA_1 and any subtype without a case of its own get the first plane.
        default: return PlaneTriggerable::PELTA_1_ENTITY_KEY;
    }
}

}  // namespace

void PlaneTriggerable::Describe(Fields<PlaneTriggerable>& fields) {
    fields.Required("m_Renderer", &PlaneTriggerable::m_Renderer);
}

// The plane is the one of the boss that the run was loaded for.
void PlaneTriggerable::Awake() {
    FlyingBossTriggerable::Awake();
    if (const std::shared_ptr<BossData> boss = BossDataManager::Instance()->GetActiveBoss(false, false)) {
        m_BossName = boss->BossName();
        m_BossSubType = boss->BossVisualType();
    }
}

void PlaneTriggerable::Trigger(Ref<GameEntity> ge, const List& parameters) {
    // Without a pooled plane, nothing is registered and the timeline does not start.
    if (!TakeBoss(PrefabOf(m_BossSubType))) return;

    RegisterBoss();
    // Each prefab that PrefabOf names must carry a PlaneEntity. The shadow is handed over before
    // Initialize runs on the boss.
    m_Boss.As<PlaneEntity>()->SetShadow(m_Renderer);
    InitializeBoss(*ge);
    StartSequence(ge, m_HelicopterFlybySFX, FLY_BY_SOUND_SFX_DELAY);
}
