#pragma once

#include "engine/base/Math.h"

namespace Bench {

constexpr Engine::Vector2 SCREEN_SIZE{540, 960};
constexpr int SPRITE_SIDE = 32;

/// A sprite that bounces around the screen while it turns. Both sides of the comparison move theirs with this.
struct SpriteMotion {
    explicit SpriteMotion(int index = 0) {
        // Irrational steps spread the sprites evenly without a generator.
        position = glm::fract(Engine::Vector2(0.7548777f, 0.5698403f) * static_cast<float>(index)) * SCREEN_SIZE;
        velocity = Engine::Vectors::Rotate({2, 0}, index * 137.5f);
        degrees = index % 360;
    }

    void Advance() {
        position += velocity;
        degrees = degrees < 358 ? degrees + 2 : degrees - 358;
        for (int axis = 0; axis < 2; ++axis) {
            if (position[axis] < 0 || position[axis] > SCREEN_SIZE[axis]) velocity[axis] = -velocity[axis];
        }
    }

    Engine::Vector2 position;
    Engine::Vector2 velocity;
    float degrees;
};

}  // namespace Bench
