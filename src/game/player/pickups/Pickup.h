#pragma once

#include "core/pools/ComponentPool.h"
#include "game/foundation/entities/GameEntityCollidable.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace TavixStudios::Velkar::VFX {
class BoostEffectController;
}
class PickupCollector;
class PickupController;

/// Something to collect. It gives what it gives at the first touch of the collector or the magnet, then flies to the
/// hero and is used up on reaching it.
class Pickup : public GameEntityCollidable, public IPoolable {
public:
    /// The flight factor towards the collector, which grows by the increment in every sixtieth of a second of flight.
    static constexpr float BASE_COLLECTION_MOVE_SPEED = 5.0f;
    static constexpr float COLLECTION_MOVE_SPEED_INCREMENT = 0.25f;

    static void Describe(Engine::Fields<Pickup>& fields);

    ePickup PickupType() const { return m_PickupType; }
    virtual bool IsPickedUp() const { return static_cast<bool>(m_Collector); }
    void PickedUp(Engine::Ref<PickupCollector> collector);

    /// One that belongs to no segment must be among the controller's NotInSegmentPickups before this.
    void Initialize(Engine::Ref<ColorizeController> colorizer, SegmentState segmentState = std::nullopt) override;
    void OnRemoved() override;
    void OnPhysicsUpdate() override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;
    eColliderType ColliderType() const override { return eColliderType::PICKUP; }
    int StartingPoolSize() const override { return 10; }
    /// The run's, found on first use.
    Engine::Ref<PickupController> PickupControllerService();

protected:
    void InternalInit() override;
    /// Once for each initialization.
    virtual void OnPickedUp() {}

    Engine::Ref<PickupCollector> m_Collector;

private:
    ePickup m_PickupType = ePickup::NONE;
    Engine::Ref<TavixStudios::Velkar::VFX::BoostEffectController> m_BoostEffectController;
    float m_CollectionMoveSpeed = BASE_COLLECTION_MOVE_SPEED;
    Engine::Ref<PickupController> m_PickupController;
};
