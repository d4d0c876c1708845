#include "game/foundation/triggerables/PlaneTriggerable.h"

#include "game/enemies/flying/PlaneEntity.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"

using namespace Engine;

ENGINE_CLASS(PlaneTriggerable, FlyingBossTriggerable);

namespace {

std::string_view PrefabOf(eBossSubType type) {
    switch (type) {
        case eBossSubType::PELTA_2: return "Boss_PlanePelta_2";
        case eBossSubType::PELTA_3: return "Boss_PlanePelta_3";
        case eBossSubType::PELTA_4: return "Boss_PlanePelta_4";
        default: return "Boss_PlanePelta_1";
    }
}

}  // namespace

void PlaneTriggerable::Describe(Fields<PlaneTriggerable>& fields) {
    fields.Required("m_Renderer", &PlaneTriggerable::m_Renderer);
}

void PlaneTriggerable::Trigger(Ref<GameEntity> ge, const List& parameters) {
    const std::shared_ptr<BossData> boss = BossDataManager::Instance()->GetActiveBoss();
    if (boss) m_BossName = boss->BossName();
    if (!TakeBoss(PrefabOf(boss ? boss->BossVisualType() : eBossSubType::PELTA_1))) return;

    RegisterBoss();
    m_Boss.As<PlaneEntity>()->SetShadow(m_Renderer);
    InitializeBoss(*ge);
    StartSequence(ge, m_HelicopterFlybySFX);
}
