/*
 * Checks that the world is moved back towards the origin once the hero has driven far enough, and
 * that the ground quads keep up with it. The fixture builds a shifter, a hero and three quads from
 * a document and then calls the engine's hooks by hand: OnAwake once, and OnLatePhysicsUpdate
 * after each move of the hero. The ground tests read texture corners from the vertices and the
 * quads' extent from their transforms.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/road/Segment.h"
#include "game/run/road/WorldQuadResizer.h"
#include "game/run/road/WorldShifter.h"
#include "presentation/cameras/CameraManager.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RunWorldShift : public EngineTest {
protected:
    RunWorldShift() : m_Camera(CameraManager::Instance()->MainCamera()) {
        m_Root = Make(R"(
InGameServiceLocator: {m_Services: [".:WorldShifter"]}
WorldShifter: {m_TargetTransform: ./Hero, m_TransformsToShift: [./Hero, ./Doomed]}
children:
  Hero: {}
  Doomed: {}
  Ground:
    WorldQuadResizer: {m_LeftGrass: ./Left, m_RightGrass: ./Right, m_Road: ./Road}
    children:
      Left: {MeshRenderer: {mesh: Meshes/Quad}}
      Right: {MeshRenderer: {mesh: Meshes/Quad}}
      Road: {scale: [17, 1, 1], MeshRenderer: {mesh: Meshes/Quad}}
)");
        m_Shifter = m_Root->GetComponent<WorldShifter>();
        m_Shifter->OnAwake();
    }

    Ref<Transform> At(std::string_view path) { return m_Root->GetTransform()->Find(path); }

    // The shift takes place inside OnLatePhysicsUpdate, so setting the position alone would change
    // nothing else.
    void DriveTo(float y) {
        At("Hero")->SetPosition({1.0f, y, 0.0f});
        m_Shifter->OnLatePhysicsUpdate();
    }

    Ref<Camera> m_Camera;
    Ref<GameObject> m_Root;
    Ref<WorldShifter> m_Shifter;
};

TEST_F(RunWorldShift, ComesAtTheLimitAndPassesOverWhatIsGone) {
    // The shifter's list still names this object, so the shift at 5000 has to step over an entry
    // that no longer exists.
    DestroyImmediate(At("Doomed")->GetGameObject());
    DriveTo(4999.9f);
    EXPECT_EQ(m_Shifter->TimesWorldHasShifted(), 0);
    DriveTo(5000.0f);
    // The limit itself already shifts. Only y is taken back; x stays at 1.
    EXPECT_EQ(At("Hero")->Position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(m_Shifter->ShiftedTransform()->Position().y, -5000.0f);
}

TEST_F(RunWorldShift, EachGroundQuadShowsItsOwnPartOfTheSpriteMap) {
    const auto expectCorners = [&](std::string_view quad, Vector2 min, Vector2 max) {
        // The corners are given in pixels of an 854 by 680 map. Each vertex carries the whole
        // rectangle of its quad, the lower corner in uv2 and the upper one in uv3.
        const Vector2 texel(1.0f / 854.0f, 1.0f / 680.0f);
        for (const Vertex& vertex : At(quad)->GetComponent<MeshRenderer>()->GetMesh().Vertices()) {
            EXPECT_EQ(vertex.uv2, min * texel) << quad;
            EXPECT_EQ(vertex.uv3, max * texel) << quad;
        }
    };
    expectCorners("Ground/Left", {2, 106}, {202, 306});
    expectCorners("Ground/Right", {2, 106}, {202, 306});
    expectCorners("Ground/Road", {2, 2}, {852, 102});
}

TEST_F(RunWorldShift, TheCityGroundCoversWhatIsSeenOfTheCity) {
    AddContent("Segments/Avenue", "{class: Segment, m_Type: DODGING_STATE, m_Biome: CITY, m_UnitLengthCount: 8}");
    const Ref<GameObject> placed = GameObject::Create();
    placed->GetTransform()->SetPosition({0.0f, 6000.0f, 0.0f});
    // The city begins at 6000 and is reported before the shift, so its start has to come down to
    // 1000 with the world, although the placed object is not in the shifter's list.
    At("Ground")->GetComponent<WorldQuadResizer>()->OnSegmentSpawned(8, Resources::Load<Segment>("Segments/Avenue"),
                                                                     placed);
    DriveTo(5000.0f);

    const auto lookAt = [&](float y) {
        m_Camera->SetOrthographicSize(18.0f);
        m_Camera->GetTransform()->SetPosition({0.0f, y, -100.0f});
        // The quads follow the camera only when a frame runs.
        Step();
        return Vector2(At("Ground")->Position().y, At("Ground/Road")->LocalScale().y);
    };
    // Eight units of 25 put the city at 1000 to 1200. The view spans 1190 - 18 = 1172 to 1208, so
    // the ground starts just below it at 1170 and is 30 high, ending with the city.
    EXPECT_EQ(lookAt(1190.0f), Vector2(1170.0f, 30.0f));
    // The view of 972 to 1008 starts before the city, so the ground starts at 1000 and reaches
    // 1010.
    EXPECT_EQ(lookAt(990.0f), Vector2(1000.0f, 10.0f));
    lookAt(1300.0f);
    // The view from 1282 up lies past the city's end at 1200, which leaves nothing to draw.
    EXPECT_FALSE(At("Ground/Road")->GetComponent<MeshRenderer>()->IsEnabled());
}

}  // namespace
