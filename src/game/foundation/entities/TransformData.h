/*
 * Holds local position, Euler angles and scale apart from any scene object; a default one puts a
 * transform exactly on its parent, unrotated and at unit scale.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

/// A snapshot of a transform's place below its parent.
struct TransformData {
    static void Describe(Engine::Fields<TransformData>& fields);

    TransformData() = default;
    TransformData(const Engine::Transform& transform);

    void SetTransform(Engine::Transform& transform) const;

    Engine::Vector3 localPosition{0.0f};
    Engine::Vector3 localEulerAngles{0.0f};
    Engine::Vector3 localScale{1.0f};
};
