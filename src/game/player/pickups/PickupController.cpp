/*
 * Releases loose pickups that have dropped below the camera's view to the road object pool.
 */
#include "game/player/pickups/PickupController.h"

#include "engine/render/Camera.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/pickups/Pickup.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(PickupController, Component);

void PickupController::OnAwake() {
    m_MainCamera = CameraManager::Instance()->MainCamera();
    m_RoadObjectPool = InGameServiceLocator::Find<RoadObjectPool>();
}

void PickupController::OnPhysicsUpdate() {
    const float bottomEdge = m_MainCamera->GetTransform()->Position().y - m_MainCamera->OrthographicSize();
    // Taken by reference so that setting an entry to null changes the list itself. Erasing waits
    // until after the loop, because removing entries during it would invalidate the iteration.
    for (Ref<Pickup>& pickup : NotInSegmentPickups) {
        // A pickup exactly on the edge stays.
        if (!pickup || pickup->GetTransform()->Position().y >= bottomEdge || pickup->DoNoUnloadWithSegment()) continue;
        m_RoadObjectPool->ReleasePickup(pickup->ID(), pickup);
        pickup = nullptr;
    }
    std::erase(NotInSegmentPickups, nullptr);
}
