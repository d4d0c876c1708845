#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace TavixStudios::Extensions {

namespace VectorExtensions {

template <int N>
bool IsNaN(Engine::Vectors::Vector<N> self) {
    return glm::any(glm::isnan(self));
}

template <int N>
bool IsInfinity(Engine::Vectors::Vector<N> self) {
    return glm::any(glm::isinf(self));
}

/// True for a right angle too, and for a zero vector.
template <int N>
bool IsSameDirection(Engine::Vectors::Vector<N> self, Engine::Vectors::Vector<N> other) {
    return glm::dot(Engine::Vectors::Normalized(self), Engine::Vectors::Normalized(other)) >= 0.0f;
}

/// "(1, 0.5)"
std::string ToInvariantString(Engine::Vector2 self);
std::string ToInvariantString(Engine::Vector3 self);

/// Both warn of a text that they cannot read, and give zero.
Engine::Vector3 ParseVector3(std::string_view vectorString);
Engine::Vector2Int ParseVector2Int(std::string_view vectorString);

}  // namespace VectorExtensions

namespace QuaternionExtensions {

inline bool IsValid(Engine::Quaternion rotation) {
    return !std::isnan(rotation.x + rotation.y + rotation.z + rotation.w) && rotation != Engine::Quaternion(0, 0, 0, 0);
}

}  // namespace QuaternionExtensions
}  // namespace TavixStudios::Extensions
