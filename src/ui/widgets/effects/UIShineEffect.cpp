#include "ui/widgets/effects/UIShineEffect.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace {
constexpr std::string_view kLocation = "_ShineLocation";
constexpr std::string_view kWidth = "_ShineWidth";
constexpr float kRestSeconds = 3.0f;
constexpr float kEndLocation = 1.5f;  // past the far edge
}  // namespace

ENGINE_CLASS(UIShineEffect, Component);

void UIShineEffect::Describe(Fields<UIShineEffect>& fields) {
    fields.Required("m_Renderer", &UIShineEffect::m_Renderer);
    fields.Optional("m_ShiningTime", &UIShineEffect::m_ShiningTime);
    fields.Optional("m_ShineLocation", &UIShineEffect::m_ShineLocation);
    fields.Optional("m_ShineWidth", &UIShineEffect::m_ShineWidth);
}

void UIShineEffect::Awake() {
    m_Renderer->GetMaterial()->SetFloat(kLocation, m_ShineLocation);
    m_Renderer->GetMaterial()->SetFloat(kWidth, m_ShineWidth);
}

void UIShineEffect::StartShine() {
    if (std::exchange(m_IsShinning, true)) return;
    StopAllRoutines();
    StartRoutine(Shine());
}

// A sweep that ends starts the next one at once, so the shine stays under way; the routine that runs it goes on
// rather than being stopped from within.
Routine UIShineEffect::Shine() {
    for (;;) {
        co_await WaitForSeconds(kRestSeconds);
        for (float time = 0.0f; time <= m_ShiningTime;) {
            time += Time::DeltaTime();
            m_ShineLerp = kEndLocation * std::min(1.0f, time / m_ShiningTime);
            m_Renderer->GetMaterial()->SetFloat(kLocation, m_ShineLerp);
            co_await WaitForNextFrame();
        }
    }
}
