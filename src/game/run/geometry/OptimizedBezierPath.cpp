/*
 * Samples cubic Bézier curves using weights cached by point count, so another curve with the same
 * count needs only weighted sums. GetPath adds end directions to the points from GetBezierPath.
 * CutBezierPath works on the control points alone and needs no cache.
 */
#include "game/run/geometry/OptimizedBezierPath.h"

#include "engine/base/AppState.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace OptimizedBezierPath {

namespace {

constexpr int kControlPoints = 4;
using Weights = std::array<float, kControlPoints>;

struct State {
    std::map<int, std::vector<Weights>> bezierMultipliers;  // by the number of points
};

const std::vector<Weights>& CacheBezierMultipliers(int numSegments) {
    // Indexing creates an empty entry on first use, and empty means not computed yet. The returned
    // reference survives later insertions, since std::map does not move its elements.
    std::vector<Weights>& table = AppState<State>().bezierMultipliers[numSegments];
    if (!table.empty()) return table;

    const std::vector<float> row = GetPascalsTriangle(kControlPoints);
    for (int i = 0; i < numSegments; ++i) {
        // Dividing by one less than the count puts the last point at t = 1: five points give 0,
        // 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(numSegments - 1);
        Weights& weights = table.emplace_back();
        for (int k = 0; k < kControlPoints; ++k) {
            // At t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125, which add up to 1.
            weights[k] = static_cast<float>(std::pow(1.0f - t, kControlPoints - 1 - k) * std::pow(t, k)) * row[k];
        }
    }
    return table;
}

}  // namespace

PathPoints GetPath(const PathPoints::Points& controlPoints, int numSegments) {
    PathPoints path(GetBezierPath(controlPoints, numSegments));
    path.ForceAnchorDirections(Vectors::Normalized(controlPoints[1] - controlPoints[0]),
                               Vectors::Normalized(controlPoints[3] - controlPoints[2]));
    return path;
}

PathPoints::Points GetBezierPath(const PathPoints::Points& controlPoints, int numSegments) {
    if (controlPoints.size() != kControlPoints) {
        Log::Error("Cannot generate bezier path. Number of control points MUST be 4!");
        return {};
    }
    PathPoints::Points points;
    for (const Weights& weights : CacheBezierMultipliers(numSegments)) {
        Vector2& point = points.emplace_back(0.0f);
        for (int k = 0; k < kControlPoints; ++k) point += weights[k] * controlPoints[k];
    }
    return points;
}

PathPoints::Points CutBezierPath(PathPoints::Points controlPoints, float ratio) {
    // De Casteljau's levels in place: each leaves its first point behind.
    for (size_t level = 1; level < controlPoints.size(); ++level) {
        // Runs downwards so that [i - 1] still holds the previous level. On one axis, 0, 4, 8, 12
        // cut at 0.5 becomes 0, 2, 6, 10, then 0, 2, 4, 8, then 0, 2, 4, 6.
        for (size_t i = controlPoints.size() - 1; i >= level; --i) {
            controlPoints[i] = Vectors::Lerp(controlPoints[i - 1], controlPoints[i], ratio);
        }
    }
    return controlPoints;
}

std::vector<float> GetPascalsTriangle(int numLevels) {
    std::vector<float> row{1.0f};
    for (int level = 1; level < numLevels; ++level) {
        row.push_back(0.0f);
        // Downwards again, so row[i - 1] is not yet updated; four levels yield 1, 3, 3, 1.
        for (int i = level; i > 0; --i) row[i] += row[i - 1];
    }
    return row;
}

}  // namespace OptimizedBezierPath
