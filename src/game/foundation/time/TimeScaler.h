#pragma once

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Callback.h"

/// The one owner of the time scale. It keeps the fixed step in proportion, so that a frame takes as many physics
/// sub-steps in slow motion as at full speed.
class TimeScaler final : public SingletonComponent<TimeScaler> {
public:
    static constexpr float BASE_LERP_TIME = 1.0f;

    /// Ignored while locked. `lerpTime` is in real seconds; with 0 the scale changes at once, the fixed step stays as
    /// it is, and `onDone` is never called.
    void SetTargetTimeScale(float scale, float lerpTime = BASE_LERP_TIME, bool lockTime = false,
                            Engine::Action<> onDone = nullptr);
    void UnlockTimeScale() { m_IsLocked = false; }
    /// Unlocks, and returns to full speed at once.
    void ResetTimeScale();
    /// Without lerping, a new target is reached in the next frame.
    void EnableLerping(bool enabled);

    /// Also true on the way back to full speed.
    bool IsNormalSpeed() const;
    bool IsLerping() const { return m_IsLerping && m_LerpTime != 0.0f && m_LerpCurrentTime < m_LerpTime; }

private:
    void Initialize() override;
    void Update() override;
    void OnDestroy() override;
    void ScaleFixedStep() const;

    float m_TargetTimeScale = 1.0f;
    bool m_IsLocked = false;
    bool m_IsLerping = true;
    float m_BaseFixedDeltaTime = 0.0f;
    float m_SourceTimeScale = 1.0f;
    float m_LerpCurrentTime = 0.0f;
    float m_LerpTime = 0.0f;
    Engine::Action<> m_OnDone;
};
