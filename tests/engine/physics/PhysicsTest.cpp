/*
 * Casts rays along the z axis at 3D boxes and checks which are hit, in what order and how far
 * away, including boxes that are inactive, mirrored, turned or flat.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/touch/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using PhysicsTest = EngineTest;

Ref<BoxCollider> MakeButton(Vector3 position) {
    const Ref<BoxCollider> box = GameObject::Create()->AddComponent<BoxCollider>();
    // Half the depth is 1, so the near face lies one unit before the box's position.
    box->SetSize({200, 80, 2});
    box->GetTransform()->SetPosition(position);
    return box;
}

Ray TouchAt(float x, float y) {
    return {{x, y, -10}, Vectors::Forward};
}

TEST_F(PhysicsTest, RaysFindEnabledBoxesNearestFirst) {
    const Ref<BoxCollider> back = MakeButton({0, 0, 5});
    const Ref<BoxCollider> front = MakeButton({50, 0, 0});
    MakeButton({0, 0, -10});  // around the ray's start

    const std::vector<RaycastHit> hits = Physics::RaycastAll(TouchAt(0, 0));
    ASSERT_EQ(hits.size(), 2u);
    // Front spans x from -50 to 150 and still covers the ray. Its near face at -1 is 9 from the
    // start at -10, and the box around the start is not reported.
    EXPECT_EQ(hits[0].collider, front);
    EXPECT_FLOAT_EQ(hits[0].distance, 9);
    EXPECT_FLOAT_EQ(hits[1].point.z, 4);
    EXPECT_FALSE(Physics::Raycast(TouchAt(0, 0), 8));
    EXPECT_FALSE(Physics::Raycast(TouchAt(0, 0), 100, LayerMask::OfLayer(5)));

    front->GetGameObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast(TouchAt(0, 0))->collider, back);
    EXPECT_EQ(front->GetBounds().Size(), Vectors::Zero);
}

TEST_F(PhysicsTest, BoxesFollowFlatMirroredAndTurnedTransformsAtOnce) {
    const Ref<BoxCollider> box = MakeButton({0, 0, 0});
    // Turned by 90 degrees the box is 80 wide and 200 high, so (30, 90) hits and (90, 30) misses.
    // A depth scale of 0 leaves a flat box that can still be hit, at distance 10.
    for (const Vector3& scale : {Vector3(1, 1, 0), Vector3(-1, 1, 1), Vector3(1, 1, -1)}) {
        box->GetTransform()->SetLocalScale(scale);
        box->GetTransform()->SetAngle(90);
        EXPECT_NEAR(box->GetBounds().Size().y, 200, 0.001f);
        EXPECT_NEAR(Physics::Raycast(TouchAt(30, 90)).value().distance, 10 - std::abs(scale.z), 0.001f);
        EXPECT_FALSE(Physics::Raycast(TouchAt(90, 30)));
    }
    box->GetTransform()->SetLocalScale(Vectors::Zero);
    EXPECT_FALSE(Physics::Raycast(TouchAt(0, 0)));
}

}  // namespace
}  // namespace Engine
