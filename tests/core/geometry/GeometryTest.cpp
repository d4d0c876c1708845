#include "core/geometry/Line.h"
#include "core/geometry/MathEvaluator.h"
#include "core/geometry/Polygon.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::Math;

namespace {

class PlaneGeometryTest : public EngineTest {};

TEST_F(PlaneGeometryTest, LinesMayBeVerticalOrHorizontal) {
    EXPECT_EQ(Line::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 0}), Vector2(0.5f, 0.5f));
    EXPECT_EQ(Line::GetIntersection({1, 0}, {1, 5}, {0, 0}, {2, 4}), Vector2(1, 2));
    EXPECT_TRUE(std::isnan(Line::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}).x));
    EXPECT_EQ(Line::GetNormalIntersectOnLine({1, 0}, {1, 4}, {7, 2}), Vector2(1, 2));
    EXPECT_EQ(Line::GetNormalIntersectOnLine({0, 3}, {4, 3}, {7, 2}), Vector2(7, 3));
}

TEST_F(PlaneGeometryTest, AConcavePolygonKnowsItsInside) {
    const auto shape = Make<Polygon>(R"({position: [10, 0], MeshCollider: {}, Polygon: {m_UseColliderDepth: true,
        m_Vertices: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}})");
    EXPECT_TRUE(shape->IsInside({10.5f, 1.5f, 0}));
    EXPECT_FALSE(shape->IsInside({11.5f, 1.5f, 0}));
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(shape->IsInside(Vector3(shape->GetRandomPoint(), 0)));
    EXPECT_NEAR(Physics::Raycast({{10.5f, 0.3f, -5}}).value().distance, 4.5f, 0.001f);

    // A vertex moved out of the outline's plane stays in it, and the outline follows at the next refresh.
    shape->SetVertice(4, Vector3(3, 1, 7));
    shape->Refresh();
    EXPECT_TRUE(shape->IsInside({12.5f, 0.5f, 0}));

    EXPECT_TRUE(Polygon::Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST_F(PlaneGeometryTest, EvaluatesEquations) {
    Platform::Current().systemLocale = "de_DE";
    ExpectError("Divide by Zero!!! Common!");
    const std::pair<const char*, float> cases[] = {
        {"1 + 2 * 3", 7}, {"(1 + 2) * 3", 9}, {"2 ^ 3 ^ 2", 64}, {"5 - -3", 8},     {"2-3", -1},     {"(1)-2", -1},
        {"1 2", 12},      {"3 x 4", 4},       {"1,5 + 1.5", 3},  {"2 * (1 + 2", 6}, {"1 / 0 + 1", 0}};
    for (const auto& [equation, value] : cases) EXPECT_EQ(MathEvaluator::EvaluateEquation(equation), value) << equation;
    for (const char* equation : {"", "1 +"}) EXPECT_THROW(MathEvaluator::EvaluateEquation(equation), InvalidOperation);
}

}  // namespace
