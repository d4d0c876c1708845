/*
 * Links the hero's trigger to the pickups and the currency counter. Contacts go to the
 * CollisionMediator, and PickedUp marks a pickup as collected.
 */
#include "game/player/pickups/PickupCollector.h"

#include "engine/physics/colliders/Collider2D.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/meta/economy/counters/CurrencyUpdater.h"
#include "game/player/boosts/BoostController.h"

using namespace Engine;

ENGINE_CLASS(PickupCollector, Component);

void PickupCollector::Describe(Fields<PickupCollector>& fields) {
    fields.Optional("m_CurrencyUpdater", &PickupCollector::m_CurrencyUpdater);
    fields.Required("m_Collider", &PickupCollector::m_Collider);
    fields.Required("m_BoostController", &PickupCollector::m_BoostController);
}

void PickupCollector::PickedUp(Ref<Pickup> pickup, bool fromMagnet) {
    if (!pickup) return;
    pickup->PickedUp(this);
    // Runs for a contact without the magnet even if the pickup already has a collector, which is
    // how a boost drawn in earlier gets started on arrival.
    if (!fromMagnet) m_BoostController->AddBoost(pickup.As<Boost>());
}

void PickupCollector::GiveCurrency(eCurrencies currency, int amount) {
    m_CurrencyUpdater->GiveCurrency(currency, "", amount);
}

void PickupCollector::OnTriggerEnter2D(Collider2D& other) {
    CollisionMediator::Instance()->AddTriggerEnter2D(m_Collider, other);
}
