#pragma once

namespace Engine {
class VirtualCamera;
}

/// Eases a virtual camera's size towards a multiple of the size that it woke with.
class CameraZoomController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraZoomController>& fields);

    /// Both are refused, with a warning, while it is locked.
    void ChangeOrthographicSize(float baseMultiplier);
    void LockOrthographicSize(float baseMultiplier);
    void UnlockOrthographicSize() { m_IsLocked = false; }
    void EnableLerping(bool enabled) { m_IsLerping = enabled; }

    bool IsLocked() const { return m_IsLocked; }
    float TargetOrthographicSize() const { return m_TargetOrthographicSize; }

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::VirtualCamera> m_VirtualCamera;
    float m_InitialOrthographicSize = 0.0f;
    float m_TargetOrthographicSize = 0.0f;
    bool m_IsLerping = true;
    bool m_IsLocked = false;
};
