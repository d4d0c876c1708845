/*
 * Works out at set-up which pickups a crate may drop, and draws one of them by weight when the
 * crate is destroyed. Time passes between the two, so the drawn kind is checked again against the
 * road and the hard currency controller, and may be turned into soft currency before it spawns.
 */
#include "game/player/pickups/Crate.h"

#include "core/random/WeightedSelection.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/boosts/Boost.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/pickups/HardCurrencySpawnController.h"
#include "game/player/pickups/PickupController.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

namespace {

bool IsPowerUpOnTheRoad(ePickup kind, const PickupController& pickups) {
    // Only upgradable kinds can count as already on the road, so currency is never held back by
    // this test.
    if (std::ranges::count(CarUtilities::UPGRADABLE_PICKUPS, kind) == 0) return false;
    const auto isOfKind = [kind](const Ref<Pickup>& pickup) { return pickup && pickup->PickupType() == kind; };
    // Off the segments, a boost that has been collected no longer counts. On screen, the kind
    // alone decides.
    const auto isWaiting = [&](const Ref<Pickup>& pickup) {
        return isOfKind(pickup) && !(pickup.As<Boost>() && pickup.As<Boost>()->HasBoostBeenCollected());
    };
    return std::ranges::any_of(pickups.OnScreenPickups, isOfKind) ||
           std::ranges::any_of(pickups.NotInSegmentPickups, isWaiting);
}

}  // namespace

ENGINE_CLASS(Crate, GameEntityDestructible);

void Crate::Awake() {
    GameEntityDestructible::Awake();
    if (FlowManager::IsInstanceNull()) m_Random = std::make_shared<SeededRandom::Random>(GetSeedOffset());
    m_HardCurrencySpawnController = InGameServiceLocator::Find<HardCurrencySpawnController>();
}

Ref<PickupController> Crate::PickupControllerService() {
    if (!m_PickupController) m_PickupController = InGameServiceLocator::Find<PickupController>();
    return m_PickupController;
}

void Crate::InternalInit() {
    GameEntityDestructible::InternalInit();
    GetPossiblePickups();
    if (m_PossiblePickups.empty()) GetGameObject()->SetActive(false);
}

void Crate::GetPossiblePickups() {
    m_PossiblePickups = AttributeData.DropChances;
    // The test returns true for what must go: hard currency that is not due, or another kind that
    // is still locked.
    m_PossiblePickups.RemoveIf([this](const auto& drop) {
        return drop.first == ePickup::HARD_CURRENCY_PICKUP
                   ? !IsHardCurrencyDue()
                   : !BoostDataManager::Instance()->IsPickupUnlocked(drop.first);
    });
}

bool Crate::IsHardCurrencyDue() const {
    // A forced spawn is answered first, without asking the controller.
    return m_ForceHardCurrencySpawn || m_HardCurrencySpawnController->ShouldSpawnHardCurrency();
}

void Crate::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityDestructible::OnDestroyEntity(velocity, contactPoint);
    DropPickup();
}

void Crate::DropPickup() {
    if (m_PossiblePickups.empty()) return;
    const Engine::OrderedMap<ePickup, float> candidates = m_PossiblePickups;
    ePickup kind = WeightedSelection::Select(*m_Random, candidates);
    // A crate with a single candidate skips both filters and drops it even if the same power-up is
    // already waiting. Soft currency put in by the inner filter passes the outer one unchanged.
    if (candidates.size() > 1) kind = FilterHardCurrency(FilterNearbyBoosts(kind));
    if (kind != ePickup::NONE) SpawnPickup(kind);
}

ePickup Crate::FilterNearbyBoosts(ePickup kind) {
    // The replacement is not looked up in the drop chances, so soft currency can fall from a crate
    // that does not list it.
    return IsPowerUpOnTheRoad(kind, *PickupControllerService()) ? ePickup::SOFT_CURRENCY_PICKUP : kind;
}

ePickup Crate::FilterHardCurrency(ePickup kind) const {
    // Asked again because the answer may have changed since set-up.
    return kind == ePickup::HARD_CURRENCY_PICKUP && !IsHardCurrencyDue() ? ePickup::SOFT_CURRENCY_PICKUP : kind;
}
