/*
 * Copies a collider's settings into a flat list of vectors and writes such a list back onto a
 * collider. CaptureData and UnboxData share one layout by position, so a change to the order in
 * one must be made in the other. The first two entries are common to all kinds, and what follows
 * depends on `type`.
 */
#include "game/foundation/entities/ColliderData.h"

#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/physics/colliders/CircleCollider2D.h"
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/physics/colliders/PolygonCollider2D.h"

using namespace Engine;

void ColliderData::Describe(Fields<ColliderData>& fields) {
    fields.Optional("type", &ColliderData::type);
    fields.Optional("tag", &ColliderData::tag);
    fields.Optional("layer", &ColliderData::layer);
    fields.Optional("data", &ColliderData::data);
    fields.Optional("transform", &ColliderData::transform);
}

void ColliderData::CaptureData(const Collider2D& collider) {
    tag = collider.GetGameObject()->Tag();
    layer = collider.GetGameObject()->Layer();
    transform = *collider.GetTransform();
    // The flags become 1 or 0: an enabled collider that is no trigger starts with [1, 0]. The
    // assignment also drops whatever an earlier capture left.
    data = {Vector2(collider.IsEnabled(), collider.IsTrigger()), collider.Offset()};

    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        type = eColliderType::Box;
        data.insert(data.end(), {{box->EdgeRadius(), 0.0f}, box->Size()});
    } else if (const auto* edge = dynamic_cast<const EdgeCollider2D*>(&collider)) {
        type = eColliderType::Edge;
        data.emplace_back(edge->EdgeRadius(), 0.0f);
        data.insert(data.end(), edge->Points().begin(), edge->Points().end());
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        type = eColliderType::Circle;
        data.emplace_back(circle->Radius(), 0.0f);
    } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        type = eColliderType::Polygon;
        data.insert(data.end(), polygon->Points().begin(), polygon->Points().end());
    }
}

// The collider must be of the kind that `type` names, or the reference casts below throw
// std::bad_cast. A list that is too short makes `at` throw std::out_of_range.
void ColliderData::UnboxData(Collider2D& collider, bool updateObject) const {
    collider.SetEnabled(Mathf::Approximately(data.at(0).x, 1.0f));
    collider.SetIsTrigger(Mathf::Approximately(data.at(0).y, 1.0f));
    collider.SetOffset(data.at(1));
    if (updateObject) {
        transform.SetTransform(*collider.GetTransform());
        collider.GetGameObject()->SetTag(tag);
        collider.GetGameObject()->SetLayer(layer);
    }

    switch (type) {
        case eColliderType::Box:
            dynamic_cast<BoxCollider2D&>(collider).SetEdgeRadius(data.at(2).x);
            return dynamic_cast<BoxCollider2D&>(collider).SetSize(data.at(3));
        case eColliderType::Edge:
            dynamic_cast<EdgeCollider2D&>(collider).SetEdgeRadius(data.at(2).x);
            // The points start after flags, offset and radius. The `at(2)` above has already
            // proved that three entries exist, so `begin() + 3` stays within the list.
            return dynamic_cast<EdgeCollider2D&>(collider).SetPoints({data.begin() + 3, data.end()});
        case eColliderType::Circle: return dynamic_cast<CircleCollider2D&>(collider).SetRadius(data.at(2).x);
        case eColliderType::Polygon:
            // A polygon has no radius entry, so a triangle takes five entries and its points start
            // at index 2.
            return dynamic_cast<PolygonCollider2D&>(collider).SetPoints({data.begin() + 2, data.end()});
    }
}
