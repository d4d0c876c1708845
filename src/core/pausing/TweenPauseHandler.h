#pragma once

/// Holds all tweens for the length of a pause.
class TweenPauseHandler {
public:
    static void Initialize();
};
