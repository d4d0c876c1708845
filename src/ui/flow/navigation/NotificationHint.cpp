/*
 * Shows, pulses and hides a badge by tweening its scale. Showing and hiding both kill the scale
 * tween that is tied to this component first, so that an old one does not pull against the new
 * one.
 */
#include "ui/flow/navigation/NotificationHint.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

namespace {
constexpr float kNumberPunchTime = 0.1f;
}

ENGINE_CLASS(NotificationHint, Component);

void NotificationHint::Describe(Fields<NotificationHint>& fields) {
    fields.Optional("m_NumberText", &NotificationHint::m_NumberText);
    fields.Optional("m_ScaleHint", &NotificationHint::m_ScaleHint);
    fields.Optional("m_PunchScale", &NotificationHint::m_PunchScale);
    fields.Optional("m_AnimationTime", &NotificationHint::m_AnimationTime);
}

void NotificationHint::ShowNotificationHint() {
    GetGameObject()->SetActive(true);

    // With the defaults, (1, 1, 1) plus (0.2, 0.2, 0) swells the badge to (1.2, 1.2, 1); the depth
    // is left alone.
    const Vector3 swollen = m_ScaleHint + Vectors::WithZ(m_PunchScale, 0.0f);
    Tweens::Kill(this);
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(GetTransform(), swollen, m_AnimationTime))
        .Append(Tweens::Scale(GetTransform(), m_ScaleHint, m_AnimationTime))
        .SetUpdate(TweenUpdate::Normal)
        .SetUnscaled();
}

void NotificationHint::ShowNotificationHint(int number, bool numberAnimation) {
    ShowNotificationHint();
    UpdateText(number, numberAnimation);
}

void NotificationHint::HideNotificationHint(bool immediate) {
    Tweens::Kill(this);
    if (immediate) {
        GetTransform()->SetLocalScale(MINIMIZE_SCALE);
    } else {
        Tweens::Scale(GetTransform(), Vector3(0.0f), m_AnimationTime).SetId(this);
    }
    GetGameObject()->SetActive(false);
}

void NotificationHint::UpdateText(int number, bool animation) {
    if (m_NumberText) {
        // An inactive badge takes its new number without the punch.
        if (animation && GetGameObject()->IsActiveInHierarchy()) {
            Tweens::PunchScale(m_NumberText->GetTransform(), m_PunchScale, kNumberPunchTime, 1, 0.0f);
        }
        m_NumberText->SetText(std::to_string(number));
    }
    // This comes last, so showing the badge with 0 activates it, writes the 0 and then hides it.
    if (number < 1) HideNotificationHint(false);
}
