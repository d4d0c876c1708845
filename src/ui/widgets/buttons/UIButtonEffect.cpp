/*
 * Changes the scale, and in one effect also the position, of an object while the button beside it
 * is held. The base class subscribes to the button's responses in Awake, and its virtual handlers
 * carry each response to the derived effect. Each derived Awake calls its parent first, because
 * the parent settles the target whose resting scale and place are then read. Release, cancel and
 * fire all end in the same restore.
 */
#include "ui/widgets/buttons/UIButtonEffect.h"

#include "core/time/DelayCall.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

namespace Tavix::UIComponents::Effects {

ENGINE_CLASS(UIButtonEffect, Component);
ENGINE_CLASS(UIButtonScaleEffect, UIButtonEffect);
ENGINE_CLASS(UIButtonScaleAndOffsetEffect, UIButtonScaleEffect);

void UIButtonEffect::Describe(Fields<UIButtonEffect>& fields) {
    fields.Optional("m_GameObjectToEffect", &UIButtonEffect::m_GameObjectToEffect);
}

void UIButtonEffect::Awake() {
    if (!m_GameObjectToEffect) m_GameObjectToEffect = GetGameObject();

    const Ref<UIButton> button = GetComponent<UIButton>();
    if (!button) return;  // nothing to answer
    button->ButtonDownResponse.Add(this, &UIButtonEffect::OnButtonDown);
    button->ButtonUpResponse.Add(this, &UIButtonEffect::OnButtonCancel);
    button->ButtonCancelResponse.Add(this, &UIButtonEffect::OnButtonCancel);
    button->ButtonFiredResponse.Add(this, &UIButtonEffect::OnButtonFire);
}

void UIButtonScaleEffect::Describe(Fields<UIButtonScaleEffect>& fields) {
    fields.Optional("m_DownScale", &UIButtonScaleEffect::m_DownScale);
    fields.Optional("m_UseScaleByFactor", &UIButtonScaleEffect::m_UseScaleByFactor);
    fields.Optional("m_ScaleByFactor", &UIButtonScaleEffect::m_ScaleByFactor);
}

void UIButtonScaleEffect::Awake() {
    UIButtonEffect::Awake();
    m_InitialScale = Target()->LocalScale();
    // The factor replaces the authored down scale: a resting scale of 2 with a factor of 0.9 gives
    // 1.8.
    if (m_UseScaleByFactor) m_DownScale = m_InitialScale * m_ScaleByFactor;
}

void UIButtonScaleEffect::OnButtonDown() {
    Target()->SetLocalScale(m_DownScale);
}

void UIButtonScaleEffect::ResetSize() {
    Target()->SetLocalScale(m_InitialScale);
}

void UIButtonScaleAndOffsetEffect::Describe(Fields<UIButtonScaleAndOffsetEffect>& fields) {
    fields.Optional("m_Offset", &UIButtonScaleAndOffsetEffect::m_Offset);
    fields.Optional("m_SetupTiming", &UIButtonScaleAndOffsetEffect::m_SetupTiming);
}

void UIButtonScaleAndOffsetEffect::Awake() {
    UIButtonScaleEffect::Awake();
    // Read here for every timing, so that a press before the later reading still has a place to
    // return to.
    ReadRestingPlace();
}

void UIButtonScaleAndOffsetEffect::Start() {
    if (m_SetupTiming == eSetupTiming::START) {
        ReadRestingPlace();
    } else if (m_SetupTiming == eSetupTiming::LATE_START) {
        DelayCall::ByOneFrame({this, &UIButtonScaleAndOffsetEffect::ReadRestingPlace});
    }
}

void UIButtonScaleAndOffsetEffect::ReadRestingPlace() {
    m_InitialPosition = Target()->LocalPosition();
}

void UIButtonScaleAndOffsetEffect::OnButtonDown() {
    // The offset is added to the resting place, not the present one, because the down response
    // repeats while the finger moves. With a rest of 10 and an offset of -4, it stays at 6.
    Target()->SetLocalPosition(m_InitialPosition + m_Offset);
    UIButtonScaleEffect::OnButtonDown();
}

void UIButtonScaleAndOffsetEffect::OnButtonCancel() {
    Target()->SetLocalPosition(m_InitialPosition);
    UIButtonScaleEffect::OnButtonCancel();
}

}  // namespace Tavix::UIComponents::Effects
