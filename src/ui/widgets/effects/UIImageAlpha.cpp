/*
 * Fades an image in with a per-frame routine, and puts back its stored colour when the component
 * is disabled.
 */
#include "ui/widgets/effects/UIImageAlpha.h"

#include "engine/canvas/CanvasImage.h"
#include "engine/scene/Time.h"

using namespace Engine;

ENGINE_CLASS(UIImageAlpha, Component);

void UIImageAlpha::Describe(Fields<UIImageAlpha>& fields) {
    fields.Optional("m_TargetImage", &UIImageAlpha::m_TargetImage);
    fields.Optional("m_StartAlpha", &UIImageAlpha::m_StartAlpha);
    fields.Optional("m_EndAlpha", &UIImageAlpha::m_EndAlpha);
    fields.Optional("m_Speed", &UIImageAlpha::m_Speed);
}

void UIImageAlpha::Awake() {
    if (m_TargetImage) m_StartColor = m_TargetImage->GetColor();
}

void UIImageAlpha::OnDisable() {
    StopAllRoutines();
    if (m_TargetImage) m_TargetImage->SetColor(m_StartColor);
}

void UIImageAlpha::StartFadeIn() {
    if (!m_TargetImage) return;
    m_StartColor = m_TargetImage->GetColor();
    StartRoutine(FadeIn(this));
}

Routine UIImageAlpha::FadeIn(Ref<UIImageAlpha> self) {
    Color color = self->m_TargetImage->GetColor();
    color.a = self->m_StartAlpha;
    // Checked again after each wait, since the component or image may be gone by then. A start
    // alpha not below the end leaves the image unchanged.
    while (self && self->m_TargetImage && color.a < self->m_EndAlpha) {
        // Closes a share of the remaining gap, so steps shrink and a greater m_Speed is slower.
        // From 0 to 1 with a frame of 0.02 and m_Speed 0.2, alpha goes to about 0.10, then 0.19.
        color.a += (self->m_EndAlpha - color.a) * std::sin(Time::DeltaTime() / self->m_Speed);
        self->m_TargetImage->SetColor(color);
        co_await WaitForNextFrame();
    }
}
