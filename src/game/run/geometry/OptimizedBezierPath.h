#pragma once

#include "core/geometry/PathPoints.h"

/// Cubic Bézier curves as paths. `numSegments` counts the points that are made, both ends included.
namespace OptimizedBezierPath {

/// Its end directions are those of the control legs. Throws unless there are four control points.
PathPoints GetPath(const PathPoints::Points& controlPoints, int numSegments);
/// Empty, with an error, unless there are four control points.
PathPoints::Points GetBezierPath(const PathPoints::Points& controlPoints, int numSegments);
/// The control points of the curve's part from 0 to `ratio`.
PathPoints::Points CutBezierPath(PathPoints::Points controlPoints, float ratio);
std::vector<float> GetPascalsTriangle(int numLevels);

}  // namespace OptimizedBezierPath
