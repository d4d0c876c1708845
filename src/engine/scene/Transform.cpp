/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix from
 * them on demand. The local setters write a value and call MarkStale, which flags this transform
 * and those below; the next LocalToWorld or Version call recomputes, parents first. World setters
 * convert their value through the parent and end in the local setters. SetParent wraps
 * Hierarchy::Move with checks, keeps the world placement if asked, and sends the notifications.
 */
#include "engine/scene/Transform.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/runtime/Hierarchy.h"

namespace Engine {
namespace {

// (6, 4, 5) by (2, 0, 1) gives (3, 0, 5), so a flattened axis does not spread infinities or NaN.
Vector3 DivideOrZero(Vector3 vector, Vector3 by) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = by[axis] == 0.0f ? 0.0f : vector[axis] / by[axis];
    return vector;
}

}  // namespace

ENGINE_CLASS(Transform, Component);

void Transform::Describe(Fields<Transform>& fields) {
    fields.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    fields.Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    // A second view of the rotation. Setting it zeroes the turns about x and y, so copying it as
    // well could undo a copied tilt.
    fields.Property("angle", &Transform::LocalAngle, &Transform::SetLocalAngle).NotCopied();
    fields.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_LocalRotation = rotation;
    MarkStale();
}

Vector3 Transform::LocalEulerAngles() const {
    return Quaternions::ToEuler(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(Vector3 angles) {
    SetLocalRotation(Quaternions::Euler(angles));
}

void Transform::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves parent * local = world; the conjugate of a unit quaternion is its inverse. Under a
    // parent turned by 90 degrees about z, a wanted 120 becomes a local 30.
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

Vector3 Transform::EulerAngles() const {
    return Quaternions::ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 angles) {
    SetRotation(Quaternions::Euler(angles));
}

Vector3 Transform::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void Transform::SetRight(Vector3 direction) {
    SetRotation(Quaternions::FromToRotation(Vectors::Right, direction));
}

void Transform::SetUp(Vector3 direction) {
    SetRotation(Quaternions::FromToRotation(Vectors::Up, direction));
}

void Transform::Rotate(Vector3 eulerAngles) {
    // Multiplying on the right turns about the object's own axes. Normalizing stops rounding
    // errors from building up over many small turns.
    SetLocalRotation(glm::normalize(m_LocalRotation * Quaternions::Euler(eulerAngles)));
}

Matrix4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The recursion reaches the root first, then each level undoes its position, rotation and
    // scale. At position 1 with scale 2, a point at 5 becomes (5 - 1) / 2 = 2. Doing it by level
    // avoids inverting a matrix, which fails for a zero scale.
    if (m_Parent) point = m_Parent->InverseTransformPoint(point);
    return DivideOrZero(glm::conjugate(m_LocalRotation) * (point - m_LocalPosition), m_LocalScale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent == m_Parent) return;
    // IsChildOf is also true for the transform itself. A loop in the tree would make recursive
    // walks such as Root endless.
    if (parent && parent->IsChildOf(this)) return Log::Error("'{}' cannot be put below itself.", Path());
    if (GetGameObject()->IsTemplate() || (parent && parent->GetGameObject()->IsTemplate())) {
        return Log::Error("'{}' cannot be moved into or out of a template; instantiate the template first.", Path());
    }

    // The world values must be read before Move, as they depend on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    const Ref<Transform> oldParent = m_Parent;
    // Introduce can run component code that destroys the object, so this reference is tested
    // before the last notification.
    const Ref<GameObject> object = GetGameObject();
    Hierarchy::Move(*this, parent, object->GetScene());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 below a parent of world scale 2 becomes a local 3.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }

    // Comes after the placement is restored, so components that react see the final position. It
    // also notifies the new parent, which leaves the old one for the next line.
    Hierarchy::Introduce(*object);
    if (oldParent) Notifications::ChildrenChanged(*oldParent->GetGameObject());
    if (object) Notifications::ParentChanged(*object);
}

Ref<Transform> Transform::Root() const {
    return m_Parent ? m_Parent->Root() : GetTransform();
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    return ancestor == this || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexOutOfRange(fmt::format("'{}' has no child {}.", Path(), index));
    return m_Children[index];
}

// Takes one path segment per call. For "Arm/Hand", a first "Arm" without a "Hand" does not end the
// search: the next child named "Arm" is tried. A step above the root gives null.
Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty() || path == ".") return GetTransform();
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == ".") return Find(rest);
    if (name == "..") return m_Parent ? m_Parent->Find(rest) : nullptr;
    for (const Ref<Transform>& child : m_Children) {
        if (child->Name() != name) continue;
        if (const Ref<Transform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

std::string Transform::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + Name() : Name();
}

int Transform::SiblingIndex() const {
    const auto* siblings = Hierarchy::SiblingsOf(*this);
    return siblings ? static_cast<int>(std::ranges::find(*siblings, GetTransform()) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Hierarchy::SiblingsOf(*this);
    if (!siblings) return;
    std::erase(*siblings, Ref(this));
    // The transform is already out of the list, so the index counts among the others. Of 3
    // siblings 2 remain, and an index of 9 is clamped to 2, the last place.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
    if (m_Parent) Notifications::ChildrenChanged(*m_Parent->GetGameObject());
}

void Transform::MarkStale() {
    // If it was already stale, so is everything below, and the walk can stop. Many writes between
    // two readings thus cost one walk.
    if (std::exchange(m_IsStale, true)) return;
    for (const Ref<Transform>& child : m_Children) child->MarkStale();
}

void Transform::Recompute() const {
    m_LocalToWorld = Matrices::Trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // Asking the parent for its matrix refreshes it first, so a fresh transform never sits below a
    // stale one. MarkStale relies on that.
    if (m_Parent) m_LocalToWorld = m_Parent->LocalToWorld() * m_LocalToWorld;
    m_IsStale = false;
    // Counted here and not in the setters: ten writes between two readings raise it by one.
    ++m_Version;
}

}  // namespace Engine
