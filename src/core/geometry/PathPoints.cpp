/*
 * Keeps a polyline together with a direction and a length ratio for each point, and answers
 * queries by ratio or by position. Changing the points recomputes the derived lists, which stay
 * parallel to the points, so one index serves them all. Lookups work in local space; the world
 * versions convert their input or result through the parent, and without one they use local values
 * unchanged.
 */
#include "core/geometry/PathPoints.h"

#include "core/geometry/PhysicsHelpers.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

using namespace Engine;

PathPoints::PathPoints(Points localPoints, Ref<Transform> parent) : m_Parent(parent) {
    SetPoints(std::move(localPoints));
}

void PathPoints::SetPoints(Points localPoints) {
    m_LocalPoints = std::move(localPoints);
    PreCalculate();
}

void PathPoints::AddPoints(const Points& localPoints) {
    m_LocalPoints.insert(m_LocalPoints.end(), localPoints.begin(), localPoints.end());
    PreCalculate();
}

// Rebuilds the derived data from scratch, so it must run after a change to the points and before
// the next query.
void PathPoints::PreCalculate() {
    const Points& points = m_LocalPoints;
    if (points.size() < 2) throw IndexOutOfRange("A path needs at least two points.");

    m_LocalDirections.clear();
    m_PointRatios.clear();
    m_Length = 0.0f;
    Vector2 incoming = Vectors::Normalized(points[1] - points[0]);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) m_Length += glm::distance(points[i], points[i - 1]);
        // Holds the distance travelled for now, and becomes a ratio once the total is known: (0,
        // 0), (3, 0), (3, 1) give 0, 3, 4 and then 0, 0.75, 1.
        m_PointRatios.push_back(m_Length);

        // At the last point this stays on the last segment, so the end takes that segment's
        // direction.
        const size_t next = std::min(i + 1, points.size() - 1);
        const Vector2 outgoing = Vectors::Normalized(points[next] - points[next - 1]);
        m_LocalDirections.push_back(Vectors::Normalized((incoming + outgoing) * 0.5f));
        incoming = outgoing;
    }
    // When the points all coincide, the ratios stay 0 instead of being divided by zero.
    if (m_Length == 0.0f) return;
    for (float& ratio : m_PointRatios) ratio /= m_Length;
}

// The forced directions last until the points change again, since that recomputes the list.
void PathPoints::ForceAnchorDirections(Vector2 startDirection, Vector2 endDirection) {
    m_LocalDirections.at(0) = startDirection;
    m_LocalDirections.back() = endDirection;
}

Vector2 PathPoints::Sample(const Points& values, float ratio) const {
    // Ratios below 0 give the first value; at() makes an empty list throw.
    if (ratio <= 0.0f || values.empty()) return values.at(0);
    // Finds the first point beyond the ratio. The first ratio is 0 and the given one is above it,
    // so a previous point exists. With ratios 0, 0.75 and 1, a ratio of 0.9 lies 0.6 of the way
    // from the second point to the third. From 1 upwards there is no such point, and the last
    // value is returned.
    const size_t next = std::ranges::upper_bound(m_PointRatios, ratio) - m_PointRatios.begin();
    if (next == values.size()) return values.back();
    const float t = Mathf::InverseLerp(m_PointRatios[next - 1], m_PointRatios[next], ratio);
    return Vectors::Lerp(values[next - 1], values[next], t);
}

Vector3 PathPoints::PointToWorld(Vector2 point) const {
    return m_Parent ? m_Parent->TransformPoint({point, 0.0f}) : Vector3(point, 0.0f);
}

Vector3 PathPoints::DirectionToWorld(Vector2 direction) const {
    return m_Parent ? m_Parent->TransformDirection({direction, 0.0f}) : Vector3(direction, 0.0f);
}

std::vector<Vector3> PathPoints::WorldPoints() const {
    if (!m_Parent) Log::Warning("No parent set on Path. Returning local points instead");
    std::vector<Vector3> points;
    for (const Vector2& point : m_LocalPoints) points.push_back(PointToWorld(point));
    return points;
}

std::vector<Vector3> PathPoints::WorldDirections() const {
    if (!m_Parent) Log::Warning("No parent set on Path. Returning local directions instead");
    std::vector<Vector3> directions;
    for (const Vector2& direction : m_LocalDirections) directions.push_back(DirectionToWorld(direction));
    return directions;
}

Vector3 PathPoints::GetPointOnPath(float ratio) const {
    return PointToWorld(GetLocalPointOnPath(ratio));
}

Vector3 PathPoints::GetDirectionOnPath(float ratio) const {
    return DirectionToWorld(GetLocalDirectionOnPath(ratio));
}

float PathPoints::GetNearestRatio(Vector3 position) const {
    if (!m_Parent) Log::Warning("No parent set for PathPoint, returning nearest point as LOCAL position");
    return GetNearestLocalRatio(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

// Starts from the nearest point of the path, then looks along the one or two segments that touch
// it.
float PathPoints::GetNearestLocalRatio(Vector2 localPoint) const {
    const Points& points = m_LocalPoints;
    const auto distanceTo = [localPoint](Vector2 point) { return glm::distance(point, localPoint); };
    const size_t nearest = std::ranges::min_element(points, {}, distanceTo) - points.begin();
    const Vector2 corner = points.at(nearest);

    const auto closestTowards = [&](size_t neighbour) {
        return PhysicsHelpers::ClosestPointOnLine(corner, points[neighbour], localPoint, true);
    };
    // An end has no neighbour on one side and stands in for it with its own position, which gives
    // a distance of 0 along the path.
    const Vector2 back = nearest > 0 ? closestTowards(nearest - 1) : corner;
    const Vector2 forward = nearest + 1 < points.size() ? closestTowards(nearest + 1) : corner;
    // Negative means back towards the start. From a corner at 0.75 on a path of length 4, half a
    // unit forward gives 0.75 + 0.5 / 4 = 0.875.
    const float delta =
        distanceTo(back) < distanceTo(forward) ? -glm::distance(corner, back) : glm::distance(corner, forward);
    return m_PointRatios[nearest] + delta / m_Length;
}

float PathPoints::GetNormalDistance(Vector3 position) const {
    const float ratio = GetNearestRatio(position);
    // Only the sideways part of the gap counts: heading up, a position 2 to the right gives 2.
    return glm::dot(Vector2(position - GetPointOnPath(ratio)), PhysicsHelpers::Right(GetDirectionOnPath(ratio)));
}

PathPoints::Points PathPoints::GetOffsetPath(float offset, bool world) const {
    Points points;
    for (size_t i = 0; i < m_LocalPoints.size(); ++i) {
        const Vector2 point = m_LocalPoints[i] + offset * PhysicsHelpers::Right(m_LocalDirections[i]);
        points.push_back(world ? Vector2(PointToWorld(point)) : point);
    }
    return points;
}

PathPoints PathPoints::Parallel(Points points) const {
    PathPoints path(std::move(points), m_Parent);
    // The new path would derive its end directions from its moved points; taking over this path's
    // ends also keeps directions that were forced.
    path.ForceAnchorDirections(m_LocalDirections.front(), m_LocalDirections.back());
    return path;
}
