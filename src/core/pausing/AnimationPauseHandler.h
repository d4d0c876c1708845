#pragma once

/// Holds the playing clip players for the length of a pause.
class AnimationPauseHandler {
public:
    static void Initialize();

private:
    static void OnPaused();
    static void OnResumed();
};
