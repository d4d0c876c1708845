/*
 * Gives access to the FrameTime held in AppState. Most readings are values that BeginFrame worked
 * out, so they stay the same within a frame.
 */
#include "engine/scene/Time.h"

#include "engine/base/AppState.h"
#include "engine/device/Platform.h"
#include "engine/scene/runtime/FrameTime.h"

namespace Engine::Time {
namespace {

// Keeps the step above zero: NextFixedStep subtracts it until too little time is left, and with a
// step of zero that would never end.
constexpr float kShortestFixedStep = 0.0001f;

FrameTime& State() {
    return AppState<FrameTime>();
}

}  // namespace

float DeltaTime() {
    return State().isInFixedStep ? State().fixedDelta : State().delta;
}

float UnscaledDeltaTime() {
    return State().unscaledDelta;
}

float GameTime() {
    return static_cast<float>(State().gameTime);
}

float UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}

double RealtimeSinceStartup() {
    const double startedAt = State().startedAt;
    return Platform::Current().clock->Uptime() - startedAt;
}

int FrameCount() {
    return State().frame;
}

float Scale() {
    return State().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    State().scale = std::max(scale, 0.0f);
}

float FixedDeltaTime() {
    return State().fixedDelta;
}

void SetFixedDeltaTime(float seconds) {
    State().fixedDelta = std::max(seconds, kShortestFixedStep);
}

float MaximumDeltaTime() {
    return State().maximumDelta;
}

void SetMaximumDeltaTime(float seconds) {
    State().maximumDelta = seconds;
}

}  // namespace Engine::Time
