#pragma once

#include <optional>

#include "core/observer/SubjectObserver.h"
#include "core/touch/ITouchable.h"
#include "core/touch/TouchableComponent.h"

namespace Engine {
class Camera;
}
class UIButton;

/// A handle that a finger drags between two markers. Observers get the value each time it is set.
class UISlider : public SubjectObserver, public ITouchable {
public:
    static void Describe(Engine::Fields<UISlider>& fields);

    float Ratio() const { return m_Ratio; }
    /// Clamped to 0..1.
    virtual void SetRatio(float ratio);
    float CurrentValue() const { return Engine::Mathf::Lerp(m_MinValue, m_MaxValue, m_Ratio); }
    void SetCurrentValue(float value) { SetRatio(Engine::Mathf::InverseLerp(m_MinValue, m_MaxValue, value)); }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override { UpdateRatio(touch); }
    void OnTouchEnded(const TouchEvent&) override {}

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void UpdateRatio(const TouchEvent& touch);

private:
    /// How far along the slider's own axis a point of the world lies.
    float Along(Engine::Vector3 worldPoint) const;
    void Nudge(float direction);

    Engine::Ref<Engine::Transform> m_MinBound;
    Engine::Ref<Engine::Transform> m_MaxBound;
    Engine::Ref<Engine::Transform> m_Slider;
    Engine::Ref<UIButton> m_MinButton;  // the buttons work only as a pair
    Engine::Ref<UIButton> m_MaxButton;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_ValueVelocity = 0.4f;  // ratio a second
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    Engine::Ref<Engine::Camera> m_Camera;
    float m_InitialRatio = 0.5f;
    bool m_IsHorizontal = true;

    std::optional<TouchableComponent> m_TouchableComponent;
    float m_Ratio = 0.5f;
    float m_MinLocalPosition = 0.0f;
    float m_MaxLocalPosition = 0.0f;
};
