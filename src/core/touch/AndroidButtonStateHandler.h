#pragma once

#include "engine/scene/Component.h"

/// Cancels every touch when the application is paused or resumed, since fingers lift unseen in between.
class AndroidButtonStateHandler final : public Engine::Component {
public:
    AndroidButtonStateHandler() : Component(Passive{}) {}

private:
    void OnApplicationPause(bool isPaused) override;
};
