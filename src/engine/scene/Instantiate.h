#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

namespace Detail {
struct Placement {
    Ref<Transform> parent;
    const Vector3* position = nullptr;
    const Quaternion* rotation = nullptr;
};
/// Copies the tree of a scene object, or of a component's object, and gives the counterpart of `original`.
Ref<Object> Instantiate(Object& original, const Placement& placement);
}  // namespace Detail

/// Copies a template or a scene object, with all below it, as "Name(Clone)". Described fields are copied, and
/// references into the tree then lead into the copy. It keeps its local placement, and is awake, if active, when this
/// returns. Given a component, it gives that component of the copy. With no parent it goes to the active scene.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<Transform> parent = nullptr) {
    return Detail::Instantiate(*original, {parent}).template As<T>();
}

/// The same, at a place in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) {
    return Detail::Instantiate(*original, {parent, &position, &rotation}).template As<T>();
}

}  // namespace Engine
