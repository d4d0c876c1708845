#include "core/curves/BezierHelperFunction.h"
#include "core/curves/BezierPath.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class BezierPathTest : public EngineTest {
protected:
    Ref<BezierPath> m_Path = Make("{position: [10, 0], BezierPath: {}}")->GetComponent<BezierPath>();
};

TEST_F(BezierPathTest, AnArcRunsBetweenItsWorldNodes) {
    m_Path->GenerateFourPointBezier({{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 3.0f, BezierPath::Space::World);
    m_Path->PreCalculatePoints();
    const auto at = [&](float ratio) { return m_Path->GetPointOnPath(ratio, BezierPath::Space::World); };
    EXPECT_EQ(m_Path->PathPoints().size(), 51u);
    EXPECT_EQ(at(-0.5f), Vectors::Zero);
    EXPECT_EQ(at(1.0f), Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_LT(glm::distance(at(0.5f), Vector3(2.0f, 1.5f, 0.0f)), 0.05f);
    EXPECT_NEAR(m_Path->GetNearestPoint(at(0.3f), 0.01f, BezierPath::Space::World), 0.3f, 0.001f);
    EXPECT_NEAR(m_Path->GetPointDistance(0.505f, 0.01f), m_Path->Length() / 2.0f, 0.01f);
}

TEST_F(BezierPathTest, EqualPiecesAreEquallyLong) {
    m_Path->m_CurveDefinition = BezierPath::eCurveDefinition::SEGMENT;
    m_Path->m_SegmentCount = 40;
    m_Path->PreCalculatePoints();
    const auto& points = m_Path->PathPoints();
    for (int i = 1; i <= 40; ++i)
        EXPECT_NEAR(glm::distance(points.at(i - 1), points.at(i)), m_Path->Length() / 40.0f, 0.001f);
}

TEST_F(BezierPathTest, AddingAnAnchorKeepsTheShape) {
    const float length = m_Path->Length();
    m_Path->Add({0.5f, 2.0f, 0.0f});
    EXPECT_LT(glm::distance(m_Path->Points().at(3), Vector3(0.5f, 0.75f, 0.0f)), 0.001f);
    EXPECT_NEAR(m_Path->Length(), length, 0.02f);
    m_Path->Extend();
    EXPECT_EQ(m_Path->Points().size(), 10u);
    for (int i = 0; i < 3; ++i) m_Path->Reduce();
    EXPECT_EQ(m_Path->Points().size(), 4u);
}

TEST_F(BezierPathTest, APathThatStandsStillGivesItsPointNotNaN) {
    m_Path->SetPoints(BezierPath::PointList(4, Vectors::Zero));
    m_Path->OnPathUpdated();
    m_Path->PreCalculatePoints();
    EXPECT_EQ(m_Path->GetPointOnPath(0.5f, BezierPath::Space::Local), Vectors::Zero);
}

TEST(BezierHelperFunctionTest, ActsOnlyWhileItsKeyIsHeld) {
    BezierHelperFunction snap(KeyCode::S, "Snap", {}, [](Vector3 position) { return glm::round(position); });
    snap.ProcessHelperFunction(KeyCode::S);
    snap.ProcessHelperFunction(Vector3(0.9f));
    snap.CheckFunctionRelease(KeyCode::R);
    snap.ProcessHelperFunction(Vector3(5.0f));
    EXPECT_EQ(snap.OutputPosition(), Vectors::One);
}

}  // namespace
