#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace TavixStudios::Math {

/// The line through two points: y = M x + B, or x = Constant. Whatever does not apply is not a number.
struct Line {
    static constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

    /// Whether the point lies in the box that the ends span, borders included.
    static bool IsWithinSegment(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2 point);
    static bool IsWithinSegment(const Line& line, Engine::Vector2 point) {
        return IsWithinSegment(line.P1, line.P2, point);
    }
    /// The foot of the perpendicular from the point on the line through a and b.
    static Engine::Vector2 GetNormalIntersectOnLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 point);
    /// Of the endless lines; not a number when they are parallel.
    static Engine::Vector2 GetIntersection(const Line& line1, const Line& line2);
    static Engine::Vector2 GetIntersection(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Engine::Vector2 d) {
        return GetIntersection(Line(a, b), Line(c, d));
    }
    /// Of their unit directions.
    static float Dot(const Line& line1, const Line& line2);

    Line(Engine::Vector2 p1, Engine::Vector2 p2);

    bool IsVertical() const { return std::isnan(M) && std::isnan(B) && !std::isnan(Constant); }
    /// A vertical line gives infinity on itself and not a number beside it.
    float GetY(float x) const;
    float GetX(float y) const { return IsVertical() ? Constant : (y - B) / M; }

    Engine::Vector2 P1;
    Engine::Vector2 P2;
    float M = kNaN;
    float B = kNaN;
    float Constant = kNaN;
};

}  // namespace TavixStudios::Math
