#pragma once

#include "game/foundation/entities/GameEntity.h"

class Triggerable;

/// A relay: a GameEntityTrigger fires it, and it fires the triggerables of its template.
class GameEntityTriggerable : public GameEntity {
public:
    static void Describe(Engine::Fields<GameEntityTriggerable>& fields);

    GameEntityTriggerable() { EntityType = eEntityType::Triggerable; }

    /// `ge` is the entity that fires it.
    virtual void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters);

    Engine::Event<> OnTriggered;

protected:
    void InternalInit() override;

private:
    std::vector<Engine::Ref<Triggerable>> m_TriggerList;
};
