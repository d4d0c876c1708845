#pragma once

/// Sizes the virtual camera on its object so that it sees enough on a screen of any shape.
class VirtualCameraResizer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<VirtualCameraResizer>& fields);

    VirtualCameraResizer() : Component(Passive{}) {}

    static float Aspect();
    void CalculateOrthoSize() const;
    void ResizeTransposerScreenY() const;

private:
    void Awake() override;

    // Both are measured from the middle of the view.
    float m_MinimumWidth = 10.0f;
    float m_MinimumHeight = 20.0f;
    bool m_ResizeScreenYForDeviceSize = false;
};
