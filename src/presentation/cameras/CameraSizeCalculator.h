#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {
class Camera;
}
class CameraAspect;

/// Works out the one aspect, viewport and size that fit cameras to the screen.
class CameraSizeCalculator {
public:
    static constexpr std::string_view CAMERA_ASPECT_PATH = "Prefabs/Cameras/CameraAspect";

    /// Without limits of its own it loads the game's at the first calculation.
    explicit CameraSizeCalculator(Engine::Ref<CameraAspect> limits = nullptr) : m_AspectLimits(limits) {}

    void CalculateAspect();
    /// For a screen of that many pixels.
    void CalculateAspect(Engine::Vector2 screen);
    /// Does nothing while there are no limits.
    void ApplyAspect(Engine::Camera& camera) const;

private:
    void LetterBox(Engine::Vector2 screen);
    void PillarBox(Engine::Vector2 screen);

    Engine::Ref<CameraAspect> m_AspectLimits;
    std::optional<float> m_OrthographicSize;  // none: each camera keeps its own
    float m_AspectRatio = 0.0f;
    Engine::Rect m_ViewPort;
};
