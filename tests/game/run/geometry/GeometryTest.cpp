/*
 * Checks the plane geometry that roads, rails and shadows are built from. A path is a list of
 * points addressed by the ratio of its length, and the mesh functions turn it into rows of
 * vertices with matching texture coordinates. Curves, line crossings and repeated outlines are
 * tested on their own. Expected values are small enough to work out on paper, and points are
 * compared in x and y only.
 */
#include "core/geometry/MeshFactory.h"
#include "core/geometry/PhysicsHelpers.h"
#include "game/foundation/surfaces/GameEntityTilingUV.h"
#include "game/run/geometry/OptimizedBezierPath.h"
#include "support/EngineTest.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Points = PathPoints::Points;
using GeometryTest = EngineTest;

// Takes points of two or three dimensions. The check of the sizes ends the helper early, so the
// loop cannot run past the shorter list.
template <class Vector>
void ExpectPoints(const std::vector<Vector>& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LT(glm::distance(Vector2(actual[i]), expected[i]), 0.001f)
            << i << ": " << actual[i].x << ", " << actual[i].y;
    }
}

TEST_F(GeometryTest, APathIsSampledAndSearchedByItsLength) {
    const PathPoints path({{0, 0}, {0, 10}, {10, 10}});
    // At the corner the direction is the mean of up and right, brought to length 1.
    ExpectPoints(path.LocalDirections(), {{0, 1}, {0.7071f, 0.7071f}, {1, 0}});
    // Ratios outside 0 to 1 are held at the ends. The path is 20 long, so 0.75 is 15 along, 5 into
    // the second leg.
    ExpectPoints(Points{path.GetLocalPointOnPath(-1), path.GetLocalPointOnPath(0.75f), path.GetLocalPointOnPath(2)},
                 {{0, 0}, {5, 10}, {10, 10}});
    // The nearest point is (0, 7), and 7 of 20 is 0.35.
    EXPECT_FLOAT_EQ(path.GetNearestLocalRatio({1, 7}), 0.35f);
    EXPECT_FLOAT_EQ(path.GetNearestLocalRatio({0, -3}), 0.0f);
    // The distance has a sign: left of the direction of travel is negative.
    EXPECT_FLOAT_EQ(PathPoints({{0, 0}, {0, 10}}).GetNormalDistance({-2, 5, 0}), -2.0f);
    EXPECT_ANY_THROW(PathPoints(Points{{1, 1}}));
}

TEST_F(GeometryTest, ABezierCurveIsSampledAndCut) {
    const Points arch{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    ExpectPoints(OptimizedBezierPath::GetBezierPath(arch, 3), {{0, 0}, {0.5f, 0.75f}, {1, 0}});
    // Repeated halving gives the control points of the first half: (0, 0.5), then (0.25, 0.75),
    // then the curve's own midpoint (0.5, 0.75).
    ExpectPoints(OptimizedBezierPath::CutBezierPath(arch, 0.5f), {{0, 0}, {0, 0.5f}, {0.25f, 0.75f}, {0.5f, 0.75f}});
}

TEST_F(GeometryTest, LinesAndSegmentsMeet) {
    using namespace PhysicsHelpers;
    EXPECT_TRUE(Intersects({0, -1}, {0, 1}, {0, 0}, {2, 0}));
    // Segments on the same line do not count as meeting, even where they overlap, while a touching
    // end point above does.
    EXPECT_FALSE(Intersects({0, 0}, {0, 1}, {0, 0}, {0, 2}));
    EXPECT_FALSE(Intersects({0, 0}, {1, 1}, {3, 0}, {2, 1}));
    // Intersection works on endless lines, so it finds (1.5, 1.5) for the two segments that do not
    // reach each other. A positive angle turns clockwise.
    ExpectPoints(Points{Intersection({0, 0}, {1, 1}, {3, 0}, {2, 1}), RotateBy({1, 0}, 90)}, {{1.5f, 1.5f}, {0, -1}});
}

TEST_F(GeometryTest, AStripIsMitredAndKeepsItsWidthThroughAStraightJoint) {
    PathPoints path({{0, 0}, {0, 5}, {0, 10}, {10, 10}});
    // Each point gives a left and a right vertex. At the corner they move out to (-1, 11) and (1,
    // 9) to keep both legs 2 wide; at (0, 5) the edges are parallel and have no crossing to use,
    // so the plain half width applies.
    ExpectPoints(MeshFactory::GetMeshVertices(path, 2, false),
                 {{-1, 0}, {1, 0}, {-1, 5}, {1, 5}, {-1, 11}, {1, 9}, {10, 11}, {10, 9}});
}

TEST_F(GeometryTest, AClosedStripHasTextureCoordinatesForItsSeam) {
    PathPoints square({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const std::vector<Vector3> vertices = MeshFactory::GetMeshVertices(square, 2, true);
    const std::vector<Vector2> uvs = MeshFactory::GetMeshUVs(square, {.tilingDistance = 5});
    ASSERT_EQ(uvs.size(), vertices.size());
    // The first point is repeated at the end because the seam needs two texture places: 0 at the
    // start and 40 / 5 = 8 after the full perimeter.
    ExpectPoints(Points{vertices[0], vertices[8], uvs[9]}, {{-1, -1}, {-1, -1}, {1, 8}});
}

TEST_F(GeometryTest, AGridsColumnsLieWhereTheyAreGivenAndTakeTheirOwnTexturePlaces) {
    PathPoints path({{2, 0}, {2, 10}});
    const std::vector<float> offsets = {-4, -1, 1, 4};
    // With true the offsets are the x positions themselves; with false they count from the path, 2
    // - 4 = -2.
    ExpectPoints(MeshFactory::GetMeshVertices(path, offsets, true),
                 {{-4, 0}, {-1, 0}, {1, 0}, {4, 0}, {-4, 10}, {-1, 10}, {1, 10}, {4, 10}});
    ExpectPoints(std::vector{MeshFactory::GetMeshVertices(path, offsets, false)[0]}, {{-2, 0}});
    // The flip turns each place across into 1 minus itself, so 0 becomes 1 and 0.5 stays.
    ExpectPoints(MeshFactory::GetMeshUVs(path, {.tilingDistance = 10, .flip = true, .across = {0.5f, 0, 1, 0.5f}}),
                 {{0.5f, 0}, {1, 0}, {0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}, {0, 1}, {0.5f, 1}});
}

TEST_F(GeometryTest, AShadowOutlineStartsAtItsPhaseAndEndsAtItsHeight) {
    const std::vector<Vector3> edge{{0, 0, 0}, {2, 20, 0}};
    // The edge is entered 10 up, at x 1, and ends 10 later. The next repeat starts at 25 - 10 = 15
    // and is cut at 25, again at x 1.
    ExpectPoints(RepeatOutline(edge, 25, 10, 25), {{1, 0}, {2, 10}, {0, 15}, {1, 25}, {2, 25}});
    // The edge is 20 high, so a phase of 22 falls in the gap between two repeats.
    EXPECT_TRUE(RepeatOutline(edge, 25, 22, 25).empty());
    EXPECT_TRUE(RepeatOutline(edge, 0, 0, 25).empty());
}

}  // namespace
