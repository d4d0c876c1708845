/*
 * Reduces two points to slope and offset, or to a fixed x when both share it, and answers queries
 * from those numbers. The constructor leaves the inapplicable fields as NaN, and that is how the
 * queries recognise a vertical line.
 */
#include "core/geometry/Line.h"

using namespace Engine;

namespace TavixStudios::Math {

Line::Line(Vector2 p1, Vector2 p2) : P1(p1), P2(p2) {
    if (p2.x == p1.x) {
        Constant = p1.x;
    } else {
        M = (p2.y - p1.y) / (p2.x - p1.x);
        B = p1.y - p1.x * M;
    }
}

float Line::GetY(float x) const {
    if (IsVertical()) return x == Constant ? Mathf::Infinity : kNaN;
    return M * x + B;
}

bool Line::IsWithinSegment(Vector2 start, Vector2 end, Vector2 point) {
    return glm::clamp(point, glm::min(start, end), glm::max(start, end)) == point;
}

Vector2 Line::GetNormalIntersectOnLine(Vector2 a, Vector2 b, Vector2 point) {
    const Vector2 along = b - a;
    // If a and b coincide this is 0 / 0, and the result is not a number.
    return a + along * (glm::dot(point - a, along) / glm::dot(along, along));
}

Vector2 Line::GetIntersection(const Line& line1, const Line& line2) {
    if (line1.IsVertical() && line2.IsVertical()) return {kNaN, kNaN};
    if (line1.IsVertical()) return {line1.Constant, line2.GetY(line1.Constant)};
    if (line2.IsVertical()) return {line2.Constant, line1.GetY(line2.Constant)};
    if (line1.M == line2.M) return {kNaN, kNaN};

    // Solves M1 x + B1 = M2 x + B2: y = x and y = -x + 4 give (4 - 0) / (1 + 1) = 2.
    const float x = (line2.B - line1.B) / (line1.M - line2.M);
    return {x, line2.GetY(x)};
}

float Line::Dot(const Line& line1, const Line& line2) {
    return glm::dot(Vectors::Normalized(line1.P2 - line1.P1), Vectors::Normalized(line2.P2 - line2.P1));
}

}  // namespace TavixStudios::Math
