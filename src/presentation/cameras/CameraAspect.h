#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Asset.h"

/// The range of screen shapes that the game fills. Beyond it there are bars.
class CameraAspect final : public Engine::Asset {
public:
    /// Which side of the view stays the same from screen to screen.
    enum class eDimension { WIDTH, HEIGHT };
    friend ENGINE_ENUM(eDimension, WIDTH, HEIGHT);

    static constexpr float DEFAULT_CAMERA_WIDTH = 768.0f;

    static void Describe(Engine::Fields<CameraAspect>& fields);

    eDimension FitTo() const { return m_FitTo; }
    float FixedCameraWidth() const { return m_FixedCameraWidth; }
    bool ChangeOrthographicSize() const { return m_ChangeOrthographicSize; }
    /// The limits, as width over height.
    void Get(float& min, float& max) const;

private:
    bool m_ChangeOrthographicSize = true;
    Engine::Vector2 m_ScreenSizeTallest{1.0f};
    Engine::Vector2 m_ScreenSizeWidest{1.0f};
    eDimension m_FitTo = eDimension::WIDTH;
    float m_FixedCameraWidth = DEFAULT_CAMERA_WIDTH;
};
