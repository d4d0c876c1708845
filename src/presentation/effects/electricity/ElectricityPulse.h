#pragma once

namespace TavixStudios::Velkar::VFX {

class Electricity;

/// Drives the bow and width of several groups of bolts from one ratio.
class ElectricityPulse final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ElectricityPulse>& fields);

    /// Applied in the next update.
    bool PulseEnabled() const { return m_PulseEnabled; }
    void SetPulseEnabled(bool isEnabled) { m_PulseEnabled = isEnabled; }
    float PulseRatio() const { return m_PulseRatio; }
    void SetPulseRatio(float ratio) { m_PulseRatio = Engine::Mathf::Clamp01(ratio); }
    /// At once, on every group.
    void SetEnabled(bool isEnabled);

private:
    void Awake() override { SetEnabled(m_PulseEnabled); }
    void Update() override;

    std::vector<Engine::Ref<Electricity>> m_ElectricityControllers;
    float m_PulseRatio = 0.0f;
    bool m_PulseEnabled = false;
    bool m_LastFrameEnabled = false;
};

}  // namespace TavixStudios::Velkar::VFX
