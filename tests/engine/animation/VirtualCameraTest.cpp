/*
 * Tests for virtual cameras that follow a moving target and a brain that puts the chosen one's
 * pose on the real camera. The rig has two of them, and priority decides which is live, so a test
 * switches by raising a priority or destroying a camera. Frames are run in between because the
 * brain, the damping and the blends advance with time.
 */
#include "engine/animation/cameras/CameraBrain.h"
#include "engine/animation/cameras/CameraExtension.h"
#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Nudge final : public CameraExtension {
    // The offset goes into the correction at the Aim stage, so the final position shifts while the
    // raw one must stay as it was.
    void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state, float) override {
        if (stage == CameraStage::Aim) state.positionCorrection.x += 1.0f;
    }
};

class VirtualCameraTest : public EngineTest {
protected:
    // Near wins at first with its priority of 11. Switching to Far takes a linear second, while
    // the default blend time of 0 makes other switches immediate.
    Ref<Transform> m_Rig = Make(R"(
children:
  Mover: {position: [0, 100]}
  Main:
    Camera: {}
    CameraBrain: {defaultBlend: {time: 0}, customBlends: {blends: [{to: Far, time: 1, ease: Linear}]}}
  Near:
    VirtualCamera: {priority: 11, follow: ../Mover, orthographicSize: 10}
    CameraFraming: {screenY: 0.75, damping: [1, 1]}
  Far:
    VirtualCamera: {follow: ../Mover, orthographicSize: 20}
    CameraFraming: {})")
                               ->GetTransform();
    Ref<Transform> m_Mover = m_Rig->Find("Mover");
    Ref<Transform> m_Main = m_Rig->Find("Main");
    Ref<VirtualCamera> m_Near = m_Rig->Find("Near")->GetComponent<VirtualCamera>();
    Ref<VirtualCamera> m_Far = m_Rig->Find("Far")->GetComponent<VirtualCamera>();
};

TEST_F(VirtualCameraTest, FramesItsTargetAndKeepsCorrectionsOutOfTheRawPose) {
    m_Near->GetGameObject()->AddComponent<Nudge>();
    RunFor(0.1f);
    // An orthographic size of 10 shows 20 units of height. With screenY at 0.75 the target lies a
    // quarter of that, 5 units, below the centre, so the camera stands at 105. The 1 in x comes
    // from the extension.
    EXPECT_EQ(m_Main->Position(), Vector3(1.0f, 105.0f, -10.0f));
    EXPECT_EQ(m_Near->State().rawPosition.x, 0.0f);

    m_Mover->Translate({0.0f, 100.0f, 0.0f});
    RunFor(1.0f);
    // The goal is now 205. A damping of 1 leaves about a hundredth of the 100 units after one
    // second, hence 204.
    EXPECT_NEAR(m_Main->Position().y, 204.0f, 0.1f);
}

TEST_F(VirtualCameraTest, ABlendCrossesAWorldShiftWithoutAJump) {
    Step();
    m_Far->SetPriority(12);
    RunFor(0.5f);
    // Half of the linear second has passed, so the size is midway between 10 and 20.
    EXPECT_NEAR(m_Main->GetComponent<Camera>()->OrthographicSize(), 15.0f, 0.2f);

    const Vector3 shift(0.0f, -5000.0f, 0.0f);
    const float before = m_Main->Position().y;
    m_Mover->Translate(shift);
    // Near is damped from its remembered position, so that must move along with the target.
    // Otherwise it would treat the shift as motion and trail behind by thousands of units during
    // the blend.
    m_Near->Framing()->SetPreviousCameraPosition(m_Near->Framing()->PreviousCameraPosition() + shift);
    Step();
    EXPECT_NEAR(m_Main->Position().y - shift.y, before, 0.2f);

    // With Far destroyed in the middle of its blend, the brain must fall back to the camera that
    // remains.
    DestroyImmediate(m_Far->GetGameObject());
    Step();
    EXPECT_EQ(m_Main->GetComponent<CameraBrain>()->ActiveVirtualCamera(), m_Near);
}

}  // namespace
