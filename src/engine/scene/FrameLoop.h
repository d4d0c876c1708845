#pragma once

#include "engine/base/Event.h"

namespace Engine {

/// The places where the engine's systems work, in the order of a frame. The components' own steps lie between them.
enum class FramePhase {
    Input,
    Completions,  // requests and messages from other threads
    // Work queued for this frame, scene loads, Start. Then for each fixed step: FixedUpdate,
    Physics,
    // and routines waiting for it. Then Update,
    Events,  // the canvas's pointer and key events
    Tweens,
    // routines,
    Animators,
    Timelines,
    // LateUpdate,
    LateTweens,
    CameraRigs,
    Particles,
    Layout,
    Audio,
    Video,
    Visibility,
    Draw,
    Overlay,
    // routines waiting for the end of the frame, destruction,
    Present,
};

namespace FrameLoop {

/// Raised once a frame; Physics once a fixed step.
Event<>& At(FramePhase phase);
/// Runs early in the next frame, before any Start or Update, in the order of asking.
void RunNextFrame(Action<> work);
/// Runs one whole frame.
void Step();

}  // namespace FrameLoop

/// Logs the exception that is being handled.
void LogCurrentException();

/// Calls out to code that may throw: the failure is logged, and the caller goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace Engine
