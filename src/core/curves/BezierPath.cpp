/*
 * Edits and samples a path of cubic curves held in one list of control points, where each curve
 * starts at the point that ends the one before. Sample walks the curves by parameter or by
 * distance and hands each point on with its curve and parameter; PreCalculatePoints stores those
 * points and Add searches them. Ratio lookups then walk the stored points using the length kept by
 * UpdateLength. Edits add or remove three control points per curve, so that the grouping holds,
 * and the methods that add or remove curves end in OnPathUpdated.
 */
#include "core/curves/BezierPath.h"

#include <limits>

#include "core/curves/Bezier.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

constexpr int MIN_POINT_COUNT = BezierPath::MIN_POINT_COUNT;
constexpr int BEZIER_INCREMENT = BezierPath::BEZIER_INCREMENT;

float Fraction(int numerator, int denominator) {
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

// `first` is the index of the curve's start point, and the three points after it must exist.
Vector3 PointAt(const BezierPath::PointList& points, int first, float t) {
    return TavixStudios::Math::Bezier::Cubic(t, points[first], points[first + 1], points[first + 2], points[first + 3]);
}

}  // namespace

ENGINE_CLASS(BezierPath, Component);

void BezierPath::Describe(Fields<BezierPath>& fields) {
    fields.Optional("m_CurveType", &BezierPath::m_CurveType);
    fields.Optional("m_CurveDefinition", &BezierPath::m_CurveDefinition);
    fields.Optional("m_SegmentCount", &BezierPath::m_SegmentCount);
    fields.Optional("m_PointDistance", &BezierPath::m_PointDistance);
    fields.Optional("m_ExtendOffset", &BezierPath::m_ExtendOffset);
    fields.Optional("m_Points", &BezierPath::m_Points);
    fields.Optional("m_Precision", &BezierPath::m_Precision);
}

void BezierPath::Awake() {
    CreateDefaultControlPoints();
    UpdateLength();
}

void BezierPath::OnValidate() {
    m_IsSegmentBased = m_CurveDefinition == eCurveDefinition::LEGACY || m_CurveDefinition == eCurveDefinition::SEGMENT;
}

void BezierPath::CreateDefaultControlPoints() {
    if (m_Points.empty()) m_Points = {{0.0f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f}, {0.75f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
}

BezierPath::PointList BezierPath::PathWorldPoints() const {
    PointList points;
    for (const Vector3& point : m_PathPoints) points.push_back(GetTransform()->TransformPoint(point));
    return points;
}

// The samplers leave out the two ends of the path, so they are added here, exactly as the control
// points give them.
void BezierPath::PreCalculatePoints() {
    m_PathPoints.clear();
    if (m_Points.empty()) return;
    m_PathPoints.push_back(m_Points.front());
    Sample([this](Vector3 point, int, float) { m_PathPoints.push_back(point); });
    m_PathPoints.push_back(m_Points.back());
}

void BezierPath::Sample(const SampleConsumer& consume) {
    switch (m_CurveDefinition) {
        case eCurveDefinition::LEGACY: SampleByParameter(consume); break;
        case eCurveDefinition::SEGMENT:
            // Turns a segment count into a spacing and goes on as for DISTANCE. This overwrites
            // m_PointDistance, which is why Sample cannot be const.
            m_PointDistance = GetSegmentLength(0, LastIndex()) / static_cast<float>(m_SegmentCount);
            [[fallthrough]];
        case eCurveDefinition::DISTANCE: SampleByDistance(consume); break;
    }
}

void BezierPath::SampleByParameter(const SampleConsumer& consume) const {
    for (int first = 0; first + BEZIER_INCREMENT <= LastIndex(); first += BEZIER_INCREMENT) {
        // Starts at 1 and stops before the count, so a count of 4 gives t = 0.25, 0.5 and 0.75.
        for (int i = 1; i < m_SegmentCount; ++i) {
            const float t = Fraction(i, m_SegmentCount);
            consume(PointAt(m_Points, first, t), first, t);
        }
    }
}

void BezierPath::SampleByDistance(const SampleConsumer& consume) const {
    // With a spacing of zero or less, `needed` would not grow and the inner loop would not end.
    if (m_PointDistance <= 0.0f) return;
    const PointList samples = GeneratePointsForPerDistance(m_Points);
    const int stepCount = static_cast<int>(samples.size()) - 1;

    // The distance from the start of the current step to the next output point. What is left over
    // carries into the next step: with a spacing of 1 and steps of 0.75, the first step yields
    // nothing and leaves 0.25, so the second yields a point a third of the way along. It stays
    // above zero between steps, so a step of zero length is passed over without a division.
    float needed = m_PointDistance;
    for (int step = 0; step < stepCount; ++step) {
        const float stepLength = glm::distance(samples[step], samples[step + 1]);
        for (; needed <= stepLength; needed += m_PointDistance) {
            // The caller adds the end of the path itself; a sample this close would double it.
            const bool isPathEnd = step + 1 == stepCount && stepLength - needed < Vectors::kEpsilon;
            if (isPathEnd) return;
            const float share = needed / stepLength;
            // Each curve has m_Precision steps, so the quotient is the curve and the remainder the
            // place in it. At a precision of 10, step 23 with a share of 0.5 lies in the third
            // curve at t = 0.35.
            consume(glm::mix(samples[step], samples[step + 1], share), BEZIER_INCREMENT * (step / m_Precision),
                    (static_cast<float>(step % m_Precision) + share) / static_cast<float>(m_Precision));
        }
        needed -= stepLength;
    }
}

BezierPath::PointList BezierPath::GeneratePointsForPerDistance(const PointList& points) const {
    PointList samples;
    for (int first = 0; first + BEZIER_INCREMENT < std::ssize(points); first += BEZIER_INCREMENT) {
        // Stops short of t = 1 because the next curve starts at that point; only the last curve
        // needs its end added below.
        for (int i = 0; i < m_Precision; ++i) samples.push_back(PointAt(points, first, Fraction(i, m_Precision)));
    }
    if (!points.empty()) samples.push_back(points.back());
    return samples;
}

void BezierPath::UpdateLength() {
    m_Length = GetSegmentLength(0, LastIndex());
}

float BezierPath::GetSegmentLength(int startIndex, int endIndex) const {
    float length = 0.0f;
    for (int first = startIndex; first + BEZIER_INCREMENT <= endIndex; first += BEZIER_INCREMENT) {
        Vector3 previous = m_Points[first];
        for (int i = 1; i < m_Precision; ++i) {
            const Vector3 point = PointAt(m_Points, first, Fraction(i, m_Precision));
            // The exchange returns the old point while storing the new one, so each chord begins
            // where the last one ended.
            length += glm::distance(std::exchange(previous, point), point);
        }
    }
    return length;
}

Vector3 BezierPath::GetPointOnPath(float ratio, Space space) const {
    const Vector3 point = LocalPointAt(ratio);
    return space == Space::World ? GetTransform()->TransformPoint(point) : point;
}

Vector3 BezierPath::LocalPointAt(float ratio) const {
    // Without stored points the answer is the local origin, also when a world position is then
    // made of it.
    if (!IsPreCalculated()) return Vectors::Zero;
    if (ratio <= 0.0f) return m_PathPoints.front();
    if (ratio >= 1.0f) return m_PathPoints.back();

    // The distance still to go. With legs of 2 and 3, a length of 5 and a ratio of 0.6, it is 3,
    // then 1 after the first leg, which is a third of the second.
    float left = m_Length * ratio;
    for (size_t i = 1; i < m_PathPoints.size(); ++i) {
        const float leg = glm::distance(m_PathPoints[i - 1], m_PathPoints[i]);
        // Repeated points make legs of zero length, which must not be divided by.
        if (leg > 0.0f && left <= leg) return Vectors::Lerp(m_PathPoints[i - 1], m_PathPoints[i], left / leg);
        left -= leg;
    }
    return m_PathPoints.back();
}

// Tries evenly spaced ratios, so the increment sets the accuracy. `point` must be in the given
// space. An increment of zero or less returns 0.
float BezierPath::GetNearestPoint(Vector3 point, float ratioIncrement, Space space) const {
    float nearestRatio = 0.0f;
    float nearest = Mathf::Infinity;
    // Runs one increment past 1 so that the end is tried as well: steps of 0.3 reach 1.2, which
    // reads as the end point and is stored as 1.
    for (float ratio = 0.0f; ratioIncrement > 0.0f && ratio < 1.0f + ratioIncrement; ratio += ratioIncrement) {
        const float distance = Vectors::SqrMagnitude(GetPointOnPath(ratio, space) - point);
        if (distance >= nearest) continue;
        nearest = distance;
        nearestRatio = std::min(ratio, 1.0f);
    }
    return nearestRatio;
}

float BezierPath::GetPointDistance(float ratio, float ratioIncrement) const {
    float distance = 0.0f;
    for (float at = ratioIncrement; ratioIncrement > 0.0f && at <= ratio; at += ratioIncrement) {
        distance += glm::distance(GetPointOnPath(at - RATIO_INCREMENT, Space::World), GetPointOnPath(at, Space::World));
    }
    return distance;
}

void BezierPath::GenerateFourPointBezier(const PointList& nodes, float apexHeight, Space space) {
    if (nodes.size() < 2) {
        Log::Error("There are not enough nodes in the list to generate a bezier curve (minimum of 2 nodes required).");
        return;
    }
    if (nodes.size() > 3) {
        Log::Warning("The node list has a valid count for a bezier curve; no node generation is required.");
        return;
    }
    const Vector3 start = nodes.front();
    const Vector3 end = nodes.back();
    // Three nodes supply the apex themselves and ignore apexHeight. For two it lies above their
    // middle, with its height counted from the start: a start at y = 0, an end at y = 4 and an
    // apexHeight of 3 put it at y = 3.
    const Vector3 apex = nodes.size() == 3 ? nodes[1] : Vectors::WithY((start + end) / 2.0f, start.y + apexHeight);

    // The cubic that equals the quadratic curve with the apex as its control point.
    m_Points = {start, start + (apex - start) * (2.0f / 3.0f), end + (apex - end) * (2.0f / 3.0f), end};
    if (space == Space::World) {
        // Subtracts the position only; rotation and scale are not undone.
        for (Vector3& point : m_Points) point -= GetTransform()->Position();
    }
    UpdateLength();
}

void BezierPath::SplitBezier(const Segment& curve, float t, Segment& curve0, Segment& curve1) {
    // The points are copied out first, so an output may be the same object as the input. On one
    // axis, 0, 4, 4, 0 split at 0.5 gives 0, 2, 3, 3 and 3, 3, 2, 0, which together trace the same
    // curve.
    const auto [p0, p1, p2, p3] = curve;
    const Vector3 q0 = glm::mix(p0, p1, t);
    const Vector3 q1 = glm::mix(p1, p2, t);
    const Vector3 q2 = glm::mix(p2, p3, t);
    const Vector3 r0 = glm::mix(q0, q1, t);
    const Vector3 r1 = glm::mix(q1, q2, t);
    const Vector3 middle = glm::mix(r0, r1, t);
    curve0 = {p0, q0, r0, middle};
    curve1 = {middle, r1, q2, p3};
}

// Splits the curve at the sample nearest to `point`. The new control point lies on the path and
// not at `point`, and the shape does not change.
void BezierPath::Add(Vector3 point) {
    float nearest = std::numeric_limits<float>::max();
    int first = -1;
    float splitAt = 0.0f;
    Sample([&](Vector3 sample, int firstControlIndex, float t) {
        const float distance = glm::distance(sample, point);
        if (distance >= nearest) return;
        nearest = distance;
        first = firstControlIndex;
        splitAt = t;
    });
    // Nothing was sampled, so there is no curve to split.
    if (first < 0) return;

    Segment before;
    Segment after;
    SplitBezier({m_Points[first], m_Points[first + 1], m_Points[first + 2], m_Points[first + 3]}, splitAt, before,
                after);
    m_Points[first + 1] = before[1];
    m_Points[first + 2] = after[2];
    // The handles written above stay on the outside of the three new points, giving start,
    // before[1], before[2], the split point, after[1], after[2], end.
    m_Points.insert(m_Points.begin() + first + 2, {before[2], before[3], after[1]});
    OnPathUpdated();
}

void BezierPath::Extend() {
    if (m_Points.size() < MIN_POINT_COUNT) return;
    // Continues the way the last handle points, in steps of unit length.
    const Vector3 direction = Vectors::Normalized(m_Points.back() - m_Points[LastIndex() - 1]);
    const Vector3 offset = Vectors::Left * m_ExtendOffset;
    // Each step starts from the point just added. From an end e with direction d and offset o, the
    // points are e + d + o, e + 2d + o and e + 3d + 2o.
    for (const Vector3& step : {direction + offset, direction, direction + offset})
        m_Points.push_back(m_Points.back() + step);
    OnPathUpdated();
}

void BezierPath::Extend(float distance) {
    if (m_Points.size() < MIN_POINT_COUNT) return;
    // `distance` is used as a ratio of the path, so 0.5 is half way along.
    const Vector3 anchor = GetPointOnPath(distance, Space::Local);
    const Vector3 handle = Vectors::Right * m_ExtendOffset;
    // Goes in before the last handle and the end point, which then close the new last curve.
    m_Points.insert(m_Points.end() - 2, {anchor - handle, anchor, anchor + handle});
    OnPathUpdated();
}

void BezierPath::Reduce() {
    // Requires a whole curve beyond the minimum, so that one is left after the removal.
    if (m_Points.size() < MIN_POINT_COUNT + BEZIER_INCREMENT) return;
    m_Points.resize(m_Points.size() - BEZIER_INCREMENT);
    OnPathUpdated();
}
