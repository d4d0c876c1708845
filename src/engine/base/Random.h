#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"

/// The application's shared generator, for whatever needs no stream of its own. It starts from Platform::seed, or
/// from the system's entropy when there is none. Main thread only.
namespace Engine::Random {

using State = std::array<std::uint32_t, 4>;

void InitState(int seed);
State GetState();
void SetState(const State& state);

/// From 0 to 1, both included.
float Value01();
/// Both ends included.
float Range(float min, float max);
/// Never `max`, unless the two are equal.
int Range(int min, int max);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}  // namespace Engine::Random
