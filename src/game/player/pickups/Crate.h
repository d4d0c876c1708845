#pragma once

#include "game/foundation/entities/GameEntityDestructible.h"

/// Drops one pickup, drawn from its drop chances, when it is shot or rammed. With nothing to drop it does not show.
class Crate final : public GameEntityDestructible {
public:
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;

private:
    void InternalInit() override;
    bool IsHardCurrencyDue() const;
    void DropPickup();

    Engine::OrderedMap<ePickup, float> m_PossiblePickups;
};
