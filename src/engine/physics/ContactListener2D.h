#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class Collider2D;

struct ContactPoint2D {
    Vector2 point;   ///< In world space.
    Vector2 normal;  ///< Towards the receiver's own collider.
};

/// A solid contact as one side sees it.
struct Collision2D {
    Ref<Collider2D> ownCollider;
    Ref<Collider2D> incomingCollider;
    std::vector<ContactPoint2D> contacts;  ///< Empty on exit.
};

/// A component that implements this hears of the contacts of the colliders on its object, and of all colliders that
/// belong to a Rigidbody2D on its object. Its object must be active; the component need not be enabled.
///
/// Calls come at the end of each physics step, exits first, and may move, disable or destroy anything. A contact gets
/// an enter in its first step and a stay in each later one. Disabling a collider ends its contacts with an exit in the
/// next step; destroying it ends them silently.
class IContactListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

protected:
    virtual ~IContactListener2D() = default;
};

}  // namespace Engine
