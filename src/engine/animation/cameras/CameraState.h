#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// What a virtual camera sees. The corrections hold passing effects such as shake, which the raw pose ignores.
struct CameraState {
    Vector3 rawPosition{0.0f};
    Quaternion rawOrientation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 positionCorrection{0.0f};
    Quaternion orientationCorrection{1.0f, 0.0f, 0.0f, 0.0f};
    float orthographicSize = 10.0f;

    Vector3 FinalPosition() const { return rawPosition + positionCorrection; }
    Quaternion FinalOrientation() const { return rawOrientation * orientationCorrection; }

    static CameraState Lerp(const CameraState& from, const CameraState& to, float ratio);
};

}  // namespace Engine
