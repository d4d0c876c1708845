#pragma once

/// What shakes the view: the run's cameras, found through its service locator, or a plain camera's controller.
class ICameraShake {
public:
    virtual ~ICameraShake() = default;

    /// A negative time means the usual one. False when a running shake goes on instead.
    virtual bool Shake(float intensity, float time) = 0;
    virtual void StopShake() = 0;
};
