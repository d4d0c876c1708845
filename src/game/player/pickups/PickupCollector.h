#pragma once

#include "engine/physics/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/meta/economy/currency/Currencies.h"

class BoostController;
class CurrencyUpdater;
class Pickup;

/// The trigger around the hero that takes pickups in.
class PickupCollector final : public Engine::Component, public ICollisionHandler, public Engine::IContactListener2D {
public:
    PickupCollector() : Component(Passive{}) {}

    static void Describe(Engine::Fields<PickupCollector>& fields);

    /// A power-up that the magnet draws in starts only when it arrives.
    void PickedUp(Engine::Ref<Pickup> pickup, bool fromMagnet);
    void GiveCurrency(eCurrencies currency, int amount);

    eColliderType ColliderType() const override { return eColliderType::PICKUP_COLLECTOR; }
    Engine::Ref<Engine::Collider2D> Collider() const override { return m_Collider; }

private:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    Engine::Ref<CurrencyUpdater> m_CurrencyUpdater;
    Engine::Ref<Engine::Collider2D> m_Collider;
    Engine::Ref<BoostController> m_BoostController;
};
