#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays the same when an object gets a new parent.
enum class Keep { World, Local };

/// An object's place in the tree and in space. Angles are degrees; Euler angles turn about z, then x, then y, and read
/// back in [0, 360). A smaller z is nearer to the camera.
class Transform final : public Component {
public:
    Transform() : Component(Passive{}) {}

    static void Describe(Fields<Transform>& fields);

    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 angles);
    /// The local turn about z alone, counter-clockwise.
    float LocalAngle() const { return LocalEulerAngles().z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({0.0f, 0.0f, degrees}); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 angles);
    float Angle() const { return EulerAngles().z; }
    void SetAngle(float degrees) { SetEulerAngles({0.0f, 0.0f, degrees}); }
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1.0f, 0.0f, 0.0f); }
    Vector3 Up() const { return Rotation() * Vector3(0.0f, 1.0f, 0.0f); }
    Vector3 Forward() const { return Rotation() * Vector3(0.0f, 0.0f, 1.0f); }
    /// A direction in the x/y plane gives a turn about z alone.
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);

    /// In world space.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// About the object's own axes.
    void Rotate(Vector3 eulerAngles);

    const Matrix4& LocalToWorld() const {
        if (m_IsStale) Recompute();
        return m_LocalToWorld;
    }
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld() * Vector4(point, 1.0f); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld() * Vector4(vector, 0.0f); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }
    /// Differs from its last reading whenever this transform, or one above it, has been written since.
    std::uint32_t Version() const {
        if (m_IsStale) Recompute();
        return m_Version;
    }

    Ref<Transform> Parent() const { return m_Parent; }
    /// None makes the object a root of the scene it is in. A parent in another scene takes it there.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    Ref<Transform> Root() const;
    /// True for the transform itself too.
    bool IsChildOf(Ref<Transform> ancestor) const;

    /// Copy the list before a walk that moves, makes or destroys children.
    const std::vector<Ref<Transform>>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Transform> Child(int index) const;
    /// A child by name, or a descendant by "Child/Grandchild", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// "Root/Child/This", for messages.
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class Hierarchy;

    void MarkStale();
    void Recompute() const;

    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_LocalScale{1.0f};

    mutable Matrix4 m_LocalToWorld{1.0f};
    mutable std::uint32_t m_Version = 0;
    mutable bool m_IsStale = true;  // when set, it is set for all below too

    Ref<Transform> m_Parent;
    std::vector<Ref<Transform>> m_Children;
};

}  // namespace Engine
