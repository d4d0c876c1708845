#include "engine/render/Ribbon.h"

#include "engine/render/Batch.h"

namespace Engine {
namespace {

// The cosine of half a turn at which a mitre stops growing, or a hairpin would throw out a spike.
constexpr float SHARPEST_MITRE = 0.5f;

Vector2 Direction(const RibbonPoint& from, const RibbonPoint& to) {
    return Vectors::Normalized(Vector2(to.position - from.position));
}

/// The direction in which the ribbon leaves a point, looking past points that coincide with it. Zero at the end.
Vector2 Leaving(std::span<const RibbonPoint> points, std::size_t index) {
    Vector2 direction;
    for (std::size_t next = index + 1; next < points.size() && direction == Vector2(0); ++next) {
        direction = Direction(points[index], points[next]);
    }
    return direction;
}

/// From the centre line to the left edge of a ribbon two wide.
Vector2 Mitre(Vector2 arriving, Vector2 leaving) {
    const Vector2 along = Vectors::Normalized(arriving + leaving);
    if (along == Vector2(0)) return Vectors::Perpendicular(leaving);
    const float cosine = std::max({glm::dot(along, arriving), glm::dot(along, leaving), SHARPEST_MITRE});
    return Vectors::Perpendicular(along) / cosine;
}

Vertex Beside(const RibbonPoint& point, Vector2 offset, float v) {
    return {point.position + Vector3(offset * point.width * 0.5f, 0), point.color, {point.u, v}};
}

/// The rim takes the texture's edge, so that a soft line has soft ends.
void AddCap(Batch& batch, const RibbonPoint& end, Vector2 outwards, int capVertices) {
    static constexpr std::uint16_t TRIANGLE[] = {0, 1, 2};
    const auto rim = [&](int step) {
        return Beside(end, Vectors::Rotate(outwards, 180.0f * step / (capVertices + 1) - 90), 0);
    };
    for (int step = 0; step <= capVertices; ++step) {
        batch.AddTriangles(std::array{Beside(end, {}, 0.5f), rim(step), rim(step + 1)}, TRIANGLE);
    }
}

}  // namespace

void AddRibbon(Batch& batch, std::span<const RibbonPoint> points, int capVertices) {
    if (points.size() < 2) return;
    Vector2 arriving;
    Vertex left;
    Vertex right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (const Vector2 step = i > 0 ? Direction(points[i - 1], points[i]) : Vector2(0); step != Vector2(0)) {
            arriving = step;
        }
        const Vector2 mitre = Mitre(arriving, Leaving(points, i));
        const Vertex nextLeft = Beside(points[i], mitre, 1);
        const Vertex nextRight = Beside(points[i], -mitre, 0);
        if (i > 0) batch.AddQuad(right, nextRight, nextLeft, left);
        left = nextLeft;
        right = nextRight;
    }
    if (capVertices > 0) {
        AddCap(batch, points.front(), -Leaving(points, 0), capVertices);
        AddCap(batch, points.back(), arriving, capVertices);
    }
}

}  // namespace Engine
