/*
 * Turns a finger's position, or presses of two optional end buttons, into a ratio between two
 * markers. Every change goes through SetRatio, which clamps the ratio, moves the handle and sends
 * observers the value. The markers are measured once, in Awake, so moving them along the slider
 * later does not change its range.
 */
#include "ui/widgets/buttons/UISlider.h"

#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(UISlider, SubjectObserver);

void UISlider::Describe(Fields<UISlider>& fields) {
    fields.Required("m_MinBound", &UISlider::m_MinBound);
    fields.Required("m_MaxBound", &UISlider::m_MaxBound);
    fields.Required("m_Slider", &UISlider::m_Slider);
    fields.Optional("m_MinButton", &UISlider::m_MinButton);
    fields.Optional("m_MaxButton", &UISlider::m_MaxButton);
    fields.Optional("m_MinValue", &UISlider::m_MinValue);
    fields.Optional("m_MaxValue", &UISlider::m_MaxValue);
    fields.Optional("m_ValueVelocity", &UISlider::m_ValueVelocity);
    fields.Optional("m_TouchPriority", &UISlider::m_TouchPriority);
    fields.Optional("m_SwallowsTouches", &UISlider::m_SwallowsTouches);
    fields.Optional("m_UseMultiTouches", &UISlider::m_UseMultiTouches);
    fields.Optional("m_Camera", &UISlider::m_Camera);
    fields.Optional("m_InitialRatio", &UISlider::m_InitialRatio);
    fields.Optional("m_IsHorizontal", &UISlider::m_IsHorizontal);
}

void UISlider::Awake() {
    m_TouchableComponent.emplace(*this, m_SwallowsTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler()->m_HandleMultipleTouch = m_UseMultiTouches;
    if (!m_Camera) m_Camera = CameraManager::Instance()->GUICamera();

    if (m_MinButton && m_MaxButton) {
        m_MinButton->ButtonDownResponse.Add(this, [this] { Nudge(-1.0f); });
        m_MaxButton->ButtonDownResponse.Add(this, [this] { Nudge(1.0f); });
        m_SubjectsList.insert(m_SubjectsList.end(), {m_MinButton, m_MaxButton});
    }

    // Both ends must be known before the first SetRatio, which places the handle between them.
    m_MinLocalPosition = Along(m_MinBound->Position());
    m_MaxLocalPosition = Along(m_MaxBound->Position());
    SetRatio(m_InitialRatio);
}

void UISlider::OnDestroy() {
    SubjectObserver::OnDestroy();
    m_TouchableComponent.reset();
}

float UISlider::Along(Vector3 worldPoint) const {
    // Measuring in the slider's own space keeps the result independent of where the slider stands
    // and how it is turned or scaled.
    const Vector3 local = GetTransform()->InverseTransformPoint(worldPoint);
    return m_IsHorizontal ? local.x : local.y;
}

void UISlider::SetRatio(float ratio) {
    m_Ratio = Mathf::Clamp01(ratio);

    const Vector3 axis = m_IsHorizontal ? Vectors::Right : Vectors::Up;
    // With ends at -200 and 200, a ratio of 0.75 gives 100 along the axis; the other axis stays at
    // 0.
    const Vector3 place = axis * Mathf::Lerp(m_MinLocalPosition, m_MaxLocalPosition, m_Ratio);
    // The place is in the slider's space and goes back to world space here, with the handle's
    // local z carried over.
    m_Slider->SetPosition(GetTransform()->TransformPoint(Vectors::WithZ(place, m_Slider->LocalPosition().z)));
    NotifyObservers(CurrentValue());
}

void UISlider::Nudge(float direction) {
    // The step grows with the frame time: at 0.4 a second and a frame of 0.02 seconds, one call
    // moves the ratio from 0.5 to 0.508.
    SetRatio(m_Ratio + direction * m_ValueVelocity * Time::DeltaTime());
}

bool UISlider::OnTouchBegan(const TouchEvent& touch) {
    UpdateRatio(touch);
    return true;
}

void UISlider::UpdateRatio(const TouchEvent& touch) {
    const float finger = Along(m_Camera->ScreenToWorldPoint({touch.position, 0.0f}));
    // The reverse of the placing in SetRatio: a finger at 100 between -200 and 200 gives 0.75. The
    // handle goes straight to the finger, wherever the touch began, and stops at the end marker if
    // the finger goes past it.
    SetRatio(Mathf::InverseLerp(m_MinLocalPosition, m_MaxLocalPosition, finger));
}
