#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Random.h"

/// An authored span, written `{Min: 1, Max: 3}`.
template <class T>
struct MinMax {
    static void Describe(Engine::Fields<MinMax>& fields) {
        fields.Optional("Min", &MinMax::Min);
        fields.Optional("Max", &MinMax::Max);
    }

    /// From the unseeded generator. A float can be Max; a whole number cannot, unless the ends are equal.
    T GetRandomValue() const { return Engine::Random::Range(Min, Max); }
    /// The ratio is clamped to [0, 1].
    float Lerp(float ratio) const {
        return Engine::Mathf::Lerp(static_cast<float>(Min), static_cast<float>(Max), ratio);
    }

    bool operator==(const MinMax&) const = default;

    T Min = 0;
    T Max = 0;
};

using MinMaxFloat = MinMax<float>;
using MinMaxInt = MinMax<int>;
