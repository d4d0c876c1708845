#include "engine/physics/geometry/Triangulation.h"

namespace Engine {

namespace {

using Triangle = std::array<Vector2, 3>;

/// Positive when `c` lies to the left of the line from `a` to `b`.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(std::span<const Vector2> outline) {
    float area = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0.0f;
}

/// An ear is a corner that can be cut off without taking any other corner with it.
bool IsEar(const Triangle& corner, std::span<const Vector2> outline) {
    const auto& [a, b, c] = corner;
    if (Turn(a, b, c) < 0.0f) return false;
    return std::ranges::none_of(outline, [&corner](Vector2 point) {
        if (std::ranges::find(corner, point) != corner.end()) return false;
        return Turn(corner[0], corner[1], point) >= 0.0f && Turn(corner[1], corner[2], point) >= 0.0f &&
               Turn(corner[2], corner[0], point) >= 0.0f;
    });
}

}  // namespace

std::vector<Triangle> Triangulate(std::span<const Vector2> outline) {
    std::vector<Vector2> left(outline.begin(), outline.end());
    if (IsClockwise(left)) std::ranges::reverse(left);

    std::vector<Triangle> triangles;
    std::size_t index = 0;
    while (left.size() >= 3 && index < left.size()) {
        const Triangle corner{left[(index + left.size() - 1) % left.size()], left[index],
                              left[(index + 1) % left.size()]};
        const bool isFlat = Turn(corner[0], corner[1], corner[2]) == 0.0f;
        if (!isFlat && !IsEar(corner, left)) {
            ++index;
            continue;
        }
        if (!isFlat) triangles.push_back(corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
        index = 0;
    }
    return triangles;
}

}  // namespace Engine
