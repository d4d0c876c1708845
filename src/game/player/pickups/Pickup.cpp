/*
 * Carries a pickup from its spawn to its flight into the collector. Initialize makes it
 * collectable and lists it with the controller, PickedUp stores the collector, and from then on
 * OnPhysicsUpdate pulls the pickup towards it. OnRemoved takes it off the list again.
 */
#include "game/player/pickups/Pickup.h"

#include "engine/physics/colliders/Collider2D.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/boosts/BoostEffectController.h"
#include "game/player/pickups/PickupCollector.h"
#include "game/player/pickups/PickupController.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;

namespace {

constexpr float kDepth = -14.0f;

}  // namespace

ENGINE_CLASS(Pickup, GameEntityCollidable);

void Pickup::Describe(Fields<Pickup>& fields) {
    fields.Required("m_PickupType", &Pickup::m_PickupType);
    fields.Optional("m_BoostEffectController", &Pickup::m_BoostEffectController);
}

void Pickup::Initialize(Ref<ColorizeController> colorizer, SegmentState segmentState) {
    GameEntityCollidable::Initialize(colorizer);
    // A collector left from an earlier use would make PickedUp skip OnPickedUp and start the
    // flight at once.
    m_Collector = nullptr;
    m_CollectionMoveSpeed = BASE_COLLECTION_MOVE_SPEED;
    const auto controller = PickupControllerService();
    // A loose pickup that is added to NotInSegmentPickups too late ends up in both lists.
    if (controller && std::ranges::count(controller->NotInSegmentPickups, Ref(this)) == 0)
        controller->OnScreenPickups.push_back(this);
}

Ref<PickupController> Pickup::PickupControllerService() {
    if (!m_PickupController) m_PickupController = InGameServiceLocator::Find<PickupController>();
    return m_PickupController;
}

void Pickup::InternalInit() {
    GameEntityCollidable::InternalInit();
    // A kind the player has not unlocked is switched off here.
    if (!BoostDataManager::Instance()->IsPickupUnlocked(m_PickupType)) GetGameObject()->SetActive(false);
    GetTransform()->SetPosition(Vectors::WithZ(GetTransform()->Position(), kDepth));
}

void Pickup::OnRemoved() {
    GameEntityCollidable::OnRemoved();
    if (const auto controller = InGameServiceLocator::Find<PickupController>())
        std::erase(controller->OnScreenPickups, Ref(this));
}

void Pickup::PickedUp(Ref<PickupCollector> collector) {
    // The exchange returns the previous collector, so OnPickedUp runs at the first touch, while
    // later ones just replace the target.
    if (!std::exchange(m_Collector, collector)) OnPickedUp();
}

void Pickup::OnPhysicsUpdate() {
    GameEntityCollidable::OnPhysicsUpdate();
    if (!m_Collector || !m_Collider->IsEnabled()) return;
    // A share of the remaining gap, not a distance: at 60 steps a second the first step covers
    // 5/60, about 8 percent.
    const float step = m_CollectionMoveSpeed * Time::DeltaTime();
    GetTransform()->SetPosition(
        Vectors::Lerp(GetTransform()->Position(), m_Collector->GetTransform()->Position(), step));
    // Scaling by 60 makes the growth 15 per second whatever the step length.
    m_CollectionMoveSpeed += COLLECTION_MOVE_SPEED_INCREMENT * Time::DeltaTime() * 60.0f;
}

void Pickup::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityCollidable::OnDestroyEntity(velocity, contactPoint);
    if (m_BoostEffectController && !m_BakedInParticles) m_BoostEffectController->ActivateParticleSystem();
}
