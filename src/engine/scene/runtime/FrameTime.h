#pragma once

namespace Engine {

/// The state behind Time, which the frame loop advances.
struct FrameTime {
    FrameTime();

    void BeginFrame();
    /// True, and inside a fixed step, for as long as scaled time has one left.
    bool NextFixedStep();

    double startedAt;
    double frameBeganAt;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    double unsteppedTime = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3.0f;
    int frame = 0;
    bool isInFixedStep = false;
};

}  // namespace Engine
