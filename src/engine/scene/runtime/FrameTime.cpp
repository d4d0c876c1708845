/*
 * Advances the time values once a frame and splits scaled time into fixed steps.
 */
#include "engine/scene/runtime/FrameTime.h"

#include "engine/device/Platform.h"

namespace Engine {

FrameTime::FrameTime() : startedAt(Platform::Current().clock->Uptime()), frameBeganAt(startedAt) {}

void FrameTime::BeginFrame() {
    Clock& clock = *Platform::Current().clock;
    clock.BeginFrame();
    const double now = clock.Uptime();
    // With the default maximum, a pause of 2 seconds counts as a third of a second.
    unscaledDelta = std::min(static_cast<float>(now - std::exchange(frameBeganAt, now)), maximumDelta);
    delta = unscaledDelta * scale;
    unscaledTime += unscaledDelta;
    gameTime += delta;
    unsteppedTime += delta;
    ++frame;
}

bool FrameTime::NextFixedStep() {
    isInFixedStep = unsteppedTime >= fixedDelta;
    // The remainder carries over: 0.05 seconds give two steps of 0.02 and leave about 0.01.
    if (isInFixedStep) unsteppedTime -= fixedDelta;
    return isInFixedStep;
}

}  // namespace Engine
