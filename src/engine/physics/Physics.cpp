/*
 * Tests rays against a list of the enabled 3D colliders, held in the application's state and kept
 * up by Collider through Add and Remove. Each query walks the whole list.
 */
#include "engine/physics/Physics.h"

#include "engine/base/AppState.h"

namespace Engine {

namespace {

struct EnabledColliders {
    std::vector<Ref<Collider>> list;
};

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : AppState<EnabledColliders>().list) {
        if (!layers.Contains(collider->GetGameObject()->Layer())) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (distance && *distance <= maxDistance) hits.push_back({collider, ray.GetPoint(*distance), *distance});
    }
    // Stability keeps the order of enabling for ties: distances 5, 2, 2 become 2, 2, 5 with the
    // two equal hits in list order.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

void Physics::Add(Collider& collider) {
    // Appending is what makes list order the order of enabling.
    AppState<EnabledColliders>().list.emplace_back(&collider);
}

void Physics::Remove(const Collider& collider) {
    std::erase(AppState<EnabledColliders>().list, &collider);
}

}  // namespace Engine
