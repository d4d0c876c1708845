#pragma once

#include "core/pausing/PausableBehaviour.h"

/// Passes the application's pause on to the InterpolationAnimation on its object.
class InterpolationAnimationPauseHandler final : public PausableBehaviour {
public:
    void OnPaused() override;
    void OnResumed() override;

private:
    bool m_IsPaused = false;
};
