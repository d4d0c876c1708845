#pragma once

#include <optional>

/// Sizes the virtual camera on its object so that it sees enough on a screen of any shape.
class VirtualCameraResizer final : public Engine::Component {
public:
    static constexpr float RATIO_18_39 = 0.4615f;
    static constexpr float RATIO_9_16 = 0.56f;
    static constexpr float RATIO_2_3 = 0.6666f;
    static constexpr float RATIO_3_4 = 0.75f;
    static constexpr float SCREEN_Y_18_39 = 0.65f;
    static constexpr float SCREEN_Y_9_16 = 0.65f;
    static constexpr float SCREEN_Y_2_3 = 0.65f;
    static constexpr float SCREEN_Y_3_4 = 0.7f;
    /// The shape of screen that the road is laid out for.
    static constexpr float LAYOUT_ASPECT = 9.0f / 16.0f;

    static void Describe(Engine::Fields<VirtualCameraResizer>& fields);

    VirtualCameraResizer() : Component(Passive{}) {}

    static float Aspect();
    void CalculateOrthoSize() const;
    void ResizeTransposerScreenY() const;
    /// The part of this camera's view, shown at that aspect, that it would show on a screen of LAYOUT_ASPECT, framed as
    /// it would frame there, in viewport units; none when its view shows no more than that.
    std::optional<Engine::Rect> LayoutViewport(float viewAspect) const;

private:
    void Awake() override;
    float OrthoSizeFor(float aspect) const;
    static float ScreenYFor(float aspect);

    // Both are measured from the middle of the view.
    float m_MinimumWidth = 10.0f;
    float m_MinimumHeight = 20.0f;
    bool m_ResizeScreenYForDeviceSize = false;
};
