#pragma once

#include "engine/scene/Component.h"

/// A component that hears of the pause manager's pauses while it is enabled.
class PausableBehaviour : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPaused() = 0;
    virtual void OnResumed() = 0;
};
