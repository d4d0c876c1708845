#include "game/player/pickups/PickupController.h"

#include "engine/render/Camera.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/pickups/Pickup.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(PickupController, Component);

void PickupController::OnPhysicsUpdate() {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    const float bottomEdge = camera->GetTransform()->Position().y - camera->OrthographicSize();
    for (Ref<Pickup>& pickup : NotInSegmentPickups) {
        if (!pickup || pickup->GetTransform()->Position().y >= bottomEdge || pickup->DoNoUnloadWithSegment()) continue;
        InGameServiceLocator::Find<RoadObjectPool>()->ReleasePickup(pickup->ID(), pickup);
        pickup = nullptr;
    }
    std::erase(NotInSegmentPickups, nullptr);
}
