#include "engine/base/Gradient.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*field, float time, bool isStepped) {
    if (keys.empty()) return Key{}.*field;
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time >= time; });
    if (next == keys.end()) return keys.back().*field;
    const Key& to = *next;
    if (next == keys.begin() || isStepped) return to.*field;
    const Key& from = next[-1];
    return from.*field + (to.*field - from.*field) * Mathf::InverseLerp(from.time, to.time, time);
}

}  // namespace

Gradient Gradient::Between(Color from, Color to) {
    return {.colorKeys = {{from, 0.0f}, {to, 1.0f}}, .alphaKeys = {{from.a, 0.0f}, {to.a, 1.0f}}};
}

Color Gradient::Evaluate(float time) const {
    return Sample(colorKeys, &GradientColorKey::color, time, isStepped)
        .WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, isStepped));
}

}  // namespace Engine
