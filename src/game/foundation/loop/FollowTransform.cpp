/*
 * Moves an object along with a leader on selected axes. All three update callbacks end in Follow,
 * which acts only for the one that matches m_UpdateType.
 */
#include "game/foundation/loop/FollowTransform.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(FollowTransform, Component);

void FollowTransform::Describe(Fields<FollowTransform>& fields) {
    fields.Optional("m_TransformToFollow", &FollowTransform::m_TransformToFollow);
    fields.Optional("m_UpdateType", &FollowTransform::m_UpdateType);
    // Also the live switch: IsFollowing reads this field and SetIsFollowing overwrites it.
    fields.Optional("m_StartFollowingOnEnable", &FollowTransform::m_StartFollowingOnEnable);
    fields.Optional("m_FollowActiveInHierarchy", &FollowTransform::m_FollowActiveInHierarchy);
    fields.Optional("m_FollowPositionX", &FollowTransform::m_FollowPositionX);
    fields.Optional("m_FollowPositionY", &FollowTransform::m_FollowPositionY);
    fields.Optional("m_FollowPositionZ", &FollowTransform::m_FollowPositionZ);
    fields.Optional("m_FollowScaleX", &FollowTransform::m_FollowScaleX);
    fields.Optional("m_FollowScaleY", &FollowTransform::m_FollowScaleY);
    fields.Optional("m_FollowScaleZ", &FollowTransform::m_FollowScaleZ);
    fields.Optional("m_FollowRotationX", &FollowTransform::m_FollowRotationX);
    fields.Optional("m_FollowRotationY", &FollowTransform::m_FollowRotationY);
    fields.Optional("m_FollowRotationZ", &FollowTransform::m_FollowRotationZ);
}

void FollowTransform::Awake() {
    // Taken before Follow first writes to the transform, as these are the values that unfollowed
    // axes return to.
    m_InitialLocalPosition = GetTransform()->LocalPosition();
    m_InitialLocalEulers = GetTransform()->LocalEulerAngles();
    m_InitialLocalScale = GetTransform()->LocalScale();
    m_PhysicsSteps.Register(this);
}

void FollowTransform::Follow(UpdateType step) {
    if (step != m_UpdateType || !IsFollowing() || !m_TransformToFollow) return;
    const Transform& leader = *m_TransformToFollow;
    Transform& self = *GetTransform();
    if (m_FollowActiveInHierarchy) GetGameObject()->SetActive(leader.GetGameObject()->IsActiveInHierarchy());

    // mix picks the leader's value where the axis is set. The world position is written first,
    // then read back as local so that the other axes can be pinned. Following X under an
    // unrotated, unscaled parent at (4,0,0), with self at (1,2,3) and leader at (9,8,7), gives
    // world (9,2,3) and local (5,2,3); with an initial local of (0,2,0) it ends at (5,2,0).
    if (const glm::bvec3 axes(m_FollowPositionX, m_FollowPositionY, m_FollowPositionZ); glm::any(axes)) {
        self.SetPosition(glm::mix(self.Position(), leader.Position(), axes));
        self.SetLocalPosition(glm::mix(m_InitialLocalPosition, self.LocalPosition(), axes));
    }
    if (const glm::bvec3 axes(m_FollowRotationX, m_FollowRotationY, m_FollowRotationZ); glm::any(axes)) {
        self.SetEulerAngles(glm::mix(self.EulerAngles(), leader.EulerAngles(), axes));
        self.SetLocalEulerAngles(glm::mix(m_InitialLocalEulers, self.LocalEulerAngles(), axes));
    }
    if (const glm::bvec3 axes(m_FollowScaleX, m_FollowScaleY, m_FollowScaleZ); glm::any(axes)) {
        // Uses local scale on both sides, so differently scaled parents still make the two differ
        // in world size.
        self.SetLocalScale(glm::mix(m_InitialLocalScale, leader.LocalScale(), axes));
    }
}

}  // namespace TavixStudios::Velkar::GameScene
