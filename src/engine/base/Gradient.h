#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color = Color::White;  // its alpha is not used
    float time = 0.0f;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    bool operator==(const GradientAlphaKey&) const = default;
};

/// Colour and alpha over a time from 0 to 1, each from keys in time order. Without keys it is opaque white.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    /// No blending: a key holds from the key before it up to its own time.
    bool isStepped = false;

    static Gradient Between(Color from, Color to);

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
