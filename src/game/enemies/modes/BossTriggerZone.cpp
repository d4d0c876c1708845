/*
 * Turns a contact with the parent's collider into the start of a boss's introduction, announced
 * both as a game event and to the zone's own subscribers.
 */
#include "game/enemies/modes/BossTriggerZone.h"

#include "game/enemies/ladder/BossDataManager.h"
#include "game/enemies/modes/BossEvents.h"
#include "game/foundation/entities/GameEntityCollidable.h"

using namespace Engine;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;

ENGINE_CLASS(BossTriggerZone, Component);

void BossTriggerZone::Describe(Fields<BossTriggerZone>& fields) {
    fields.Optional("m_ParentCollidableEntity", &BossTriggerZone::m_ParentCollidableEntity);
}

void BossTriggerZone::Awake() {
    if (!m_ParentCollidableEntity) m_ParentCollidableEntity = GetComponentInParent<GameEntityCollidable>();
    m_ParentCollidableEntity->OnTriggerEnter.Add(this, &BossTriggerZone::TriggerBoss);
}

void BossTriggerZone::TriggerBoss(GameEntityCollidable&, Collider2D&) {
    const auto boss = BossDataManager::Instance()->GetActiveBoss(false, true);
    const std::string name = boss ? boss->BossName() : "Unknown";
    GameEventDispatcher::DispatchEvent(BossTriggeredEvent(name));
    // The subscribers are taken out before they are called, so a second contact dispatches the
    // game event again but starts no second introduction.
    std::exchange(m_OnBossTriggered, {}).Raise(name);
}
