#pragma once

#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

namespace TavixStudios::Velkar::GameScene {

/// Copies the chosen axes of another object's position, rotation and scale. Where some axes of one of the three are
/// followed, the others are pinned to the local values that the object woke with.
class FollowTransform final : public Engine::Component, public IPhysicsUpdate {
public:
    enum class UpdateType { Update, PhysicsUpdate, LateUpdate };
    friend ENGINE_ENUM(UpdateType, Update, PhysicsUpdate, LateUpdate);

    static void Describe(Engine::Fields<FollowTransform>& fields);

    bool IsFollowing() const { return m_StartFollowingOnEnable; }
    void SetIsFollowing(bool isFollowing) { m_StartFollowingOnEnable = isFollowing; }

    void OnPhysicsUpdate() override { Follow(UpdateType::PhysicsUpdate); }

private:
    void Awake() override;
    void Update() override { Follow(UpdateType::Update); }
    void LateUpdate() override { Follow(UpdateType::LateUpdate); }
    void OnDestroy() override { m_PhysicsSteps.Unregister(); }

    void Follow(UpdateType step);

    Engine::Ref<Engine::Transform> m_TransformToFollow;
    UpdateType m_UpdateType = UpdateType::Update;
    bool m_StartFollowingOnEnable = true;
    bool m_FollowActiveInHierarchy = false;
    bool m_FollowPositionX = false, m_FollowPositionY = false, m_FollowPositionZ = false;
    bool m_FollowScaleX = false, m_FollowScaleY = false, m_FollowScaleZ = false;
    bool m_FollowRotationX = false, m_FollowRotationY = false, m_FollowRotationZ = false;

    PhysicsRegistration m_PhysicsSteps;
    Engine::Vector3 m_InitialLocalPosition;
    Engine::Vector3 m_InitialLocalEulers;
    Engine::Vector3 m_InitialLocalScale;
};

}  // namespace TavixStudios::Velkar::GameScene
