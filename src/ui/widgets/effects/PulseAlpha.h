#pragma once

#include "engine/base/Gradient.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
class Material;
class Renderer;
}  // namespace Engine
class TavixSprite;

/// Swings the alpha of the first sprite on or below its object; failing that of a line, or of any renderer's material.
class PulseAlpha : public Engine::Component {
public:
    static void Describe(Engine::Fields<PulseAlpha>& fields);

    /// Whether it pulses. These two hide the component's own switch.
    virtual bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetIsEnabled(bool isEnabled);
    bool IsPaused() const { return m_IsPaused; }
    void SetIsPaused(bool isPaused) { m_IsPaused = isPaused; }

    /// Radians a second.
    float Speed() const { return m_CurrentSpeed; }
    void SetSpeed(float speed) { m_CurrentSpeed = speed; }
    float MinAlpha() const { return m_MinAlpha; }
    void SetMinAlpha(float alpha) { m_MinAlpha = alpha; }
    float MaxAlpha() const { return m_MaxAlpha; }
    void SetMaxAlpha(float alpha) { m_MaxAlpha = alpha; }
    float DisabledAlpha() const { return m_DisabledAlpha; }
    void SetDisabledAlpha(float alpha) { m_DisabledAlpha = alpha; }
    bool UseDisableAlphaOnDisabled() const { return m_UseDisableAlphaOnDisabled; }
    void SetUseDisableAlphaOnDisabled(bool uses) { m_UseDisableAlphaOnDisabled = uses; }
    bool UseSharedMaterial() const { return m_UseSharedMaterial; }
    void SetUseSharedMaterial(bool uses) { m_UseSharedMaterial = uses; }

    /// An alpha outside 0..1 is ignored.
    void UpdateAlpha(float alpha);
    /// Shows a blend from the disabled alpha (0) to the pulse's present one (1).
    void UpdateDisabledPulse(float ratio);

protected:
    void Awake() override;
    void Update() override;
    virtual void UpdatePulse();

private:
    void FindTarget();
    float PulsedAlpha() const;

    bool m_PlayOnAwake = false;
    bool m_UseSharedMaterial = false;
    float m_DisabledAlpha = 0.0f;
    float m_MinAlpha = 0.0f;
    float m_MaxAlpha = 1.0f;
    float m_MinSpeed = 1.0f;
    float m_MaxSpeed = 0.0f;
    float m_MinTimeOffset = 0.0f;  // in whole turns
    float m_MaxTimeOffset = 0.0f;
    bool m_UseUnscaledTime = false;

    Engine::Ref<TavixSprite> m_Sprite;
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    Engine::Gradient m_LineGradient;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Color m_MaterialColor = Engine::Color::White;

    float m_Timer = 0.0f;
    float m_CurrentSpeed = 0.0f;
    float m_CurrentTimeOffset = 0.0f;
    bool m_IsEnabled = false;
    bool m_IsPaused = false;
    bool m_UseDisableAlphaOnDisabled = true;
};
