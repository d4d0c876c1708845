#pragma once

namespace Engine {
class LineRenderer;
}

namespace TavixStudios::Velkar::Common {

/// Trails that each follow their own object, as from a plane's wing tips.
class SpeedLine final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpeedLine>& fields);

    void Init();
    void Show();
    void Hide();
    /// Gathers each trail at its object.
    void ResetLines();
    bool IsShowing() const { return m_IsShowing; }

private:
    void LateUpdate() override;

    void SetShowing(bool isShowing);
    void OnWorldShifted(Engine::Vector3 shift);

    std::vector<Engine::Ref<Engine::LineRenderer>> m_LineRenderers;
    int m_MaxNumberOfPositionsPerLines = 20;
    float m_CapturePositionRate = 0.02f;

    float m_CaptureDelta = 0.0f;
    bool m_Initialized = false;
    bool m_IsFollowingShifts = false;
    bool m_IsShowing = false;
};

}  // namespace TavixStudios::Velkar::Common
