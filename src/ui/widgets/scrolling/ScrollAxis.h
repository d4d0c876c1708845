#pragma once

#include "engine/base/Math.h"

/// Lets one piece of code serve both kinds of list. "Forward" runs from a list's begin to its end: down, or right.
struct ScrollAxis {
    int Index() const { return isVertical ? 1 : 0; }
    int CrossIndex() const { return isVertical ? 0 : 1; }
    /// The sign of forward in world coordinates.
    float Sign() const { return isVertical ? -1.0f : 1.0f; }

    float Of(Engine::Vector3 vector) const { return vector[Index()]; }
    float Forward(Engine::Vector3 point) const { return Sign() * Of(point); }
    Engine::Vector3 With(Engine::Vector3 vector, float coordinate) const {
        vector[Index()] = coordinate;
        return vector;
    }

    bool isVertical;
};
