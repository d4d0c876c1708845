/*
 * Floats, integers and points are all drawn from one shared xoshiro state, so each draw shifts
 * what later callers get. Value01 feeds the float Range, which in turn feeds the shapes; GetState
 * and SetState let a sequence be replayed.
 */
#include "engine/base/Random.h"

#include <bit>
#include <random>

#include "engine/base/AppState.h"
#include "engine/device/Platform.h"

namespace Engine::Random {
namespace {

/// xoshiro128**, by hand because the standard distributions differ from one library to the next.
struct Generator {
    Generator() {
        const auto seed = Platform::Current().seed;
        Seed(seed ? *seed : std::random_device()());
    }

    void Seed(std::uint32_t seed) { std::seed_seq{seed}.generate(state.begin(), state.end()); }

    std::uint32_t Next() {
        const std::uint32_t result = std::rotl(state[1] * 5, 7) * 9;
        const std::uint32_t shifted = state[1] << 9;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= shifted;
        state[3] = std::rotl(state[3], 11);
        return result;
    }

    State state;
};

template <int N>
Vectors::Vector<N> InsideUnitBall() {
    Vectors::Vector<N> point;
    // Points in the corners are drawn again, which keeps the density even but makes the number of
    // draws vary.
    do {
        for (int axis = 0; axis < N; ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (Vectors::SqrMagnitude(point) > 1.0f);
    return point;
}

}  // namespace

void InitState(int seed) {
    AppState<Generator>().Seed(static_cast<std::uint32_t>(seed));
}

State GetState() {
    return AppState<Generator>().state;
}

void SetState(const State& state) {
    AppState<Generator>().state = state;
}

float Value01() {
    // 24 bits fit a float exactly, and dividing by their highest value lets 1 be reached.
    return static_cast<float>(AppState<Generator>().Next() >> 8) / 0xFFFFFF;
}

float Range(float min, float max) {
    return std::clamp(Mathf::LerpUnclamped(min, max, Value01()), std::min(min, max), std::max(min, max));
}

int Range(int min, int max) {
    // In 64 bits even the widest span fits. Range(0, 10) with a draw of 0x80000000 gives 5, while
    // Range(5, 2) counts down and gives 5, 4 or 3.
    const std::uint64_t count = std::abs(std::int64_t{max} - min);
    const auto step = static_cast<std::int64_t>(count * AppState<Generator>().Next() >> 32);
    return static_cast<int>(min < max ? min + step : min - step);
}

Vector2 InsideUnitCircle() {
    return InsideUnitBall<2>();
}

Vector3 InsideUnitSphere() {
    return InsideUnitBall<3>();
}

Vector3 OnUnitSphere() {
    // Bands of equal height have equal area on a sphere, so an even z does not crowd the poles.
    const float z = Range(-1.0f, 1.0f);
    return {Vectors::Rotate({std::sqrt(1.0f - z * z), 0.0f}, Range(0.0f, 360.0f)), z};
}

}  // namespace Engine::Random
