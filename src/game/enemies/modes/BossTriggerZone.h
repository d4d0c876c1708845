#pragma once

#include "engine/scene/Component.h"

class GameEntityCollidable;
namespace Engine {
class Collider2D;
}

/// The place on a boss's segment where its introduction starts.
class BossTriggerZone final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BossTriggerZone>& fields);

    BossTriggerZone() : Component(Passive{}) {}

    /// Raised with the boss's name at the next contact, and then cleared.
    Engine::Event<const std::string&>& OnBossTriggered() { return m_OnBossTriggered; }

private:
    void Awake() override;
    void TriggerBoss(GameEntityCollidable& collidable, Engine::Collider2D& collider);

    Engine::Ref<GameEntityCollidable> m_ParentCollidableEntity;
    Engine::Event<const std::string&> m_OnBossTriggered;
};
