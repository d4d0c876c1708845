#pragma once

#include "engine/scene/Component.h"

/// Shortens one side of a quad in the x-z plane to the shape of its texture.
class ScaleToRatio final : public Engine::Component {
private:
    void Start() override;
};
