#pragma once

#include "game/foundation/entities/GameEntityDestructible.h"

class HardCurrencySpawnController;
class PickupController;

/// Drops one pickup, drawn from its drop chances, when it is shot or rammed. With nothing to drop it does not show.
class Crate final : public GameEntityDestructible {
public:
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;
    /// Looked up when first needed, and kept.
    Engine::Ref<PickupController> PickupControllerService();

private:
    /// A run scene started on its own gets no stream from the road, so the crate draws from one of its own.
    void Awake() override;
    void InternalInit() override;
    void GetPossiblePickups();
    bool IsHardCurrencyDue() const;
    void DropPickup();
    /// A power-up already waiting on the road becomes coins.
    ePickup FilterNearbyBoosts(ePickup kind);
    /// A gem that is no longer due becomes coins.
    ePickup FilterHardCurrency(ePickup kind) const;

    Engine::OrderedMap<ePickup, float> m_PossiblePickups;
    Engine::Ref<HardCurrencySpawnController> m_HardCurrencySpawnController;
    Engine::Ref<PickupController> m_PickupController;
};
