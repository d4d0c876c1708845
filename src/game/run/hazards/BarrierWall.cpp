#include "game/run/hazards/BarrierWall.h"

#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/triggerables/FadeOnTrigger.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"

using namespace Engine;

ENGINE_CLASS(BarrierWall, GameEntityExpandable);

namespace {
constexpr std::string_view BARRIER_ON_PROFILEID = "Barrier_On";
constexpr std::string_view BARRIER_OFF_PROFILEID = "Barrier_Off";
constexpr float COLOR_GRADIENT_DIFFERENCE = 0.001f;
}  // namespace

void BarrierWall::Describe(Fields<BarrierWall>& fields) {
    fields.Optional("m_LineRenderer", &BarrierWall::m_LineRenderer);
    fields.Optional("m_Triggerables", &BarrierWall::m_Triggerables);
    fields.Optional("m_FadeTrigger", &BarrierWall::m_FadeTrigger);
    fields.Optional("m_BarrierOnColor", &BarrierWall::m_BarrierOnColor);
    fields.Optional("m_BarrierOffColor", &BarrierWall::m_BarrierOffColor);
}

// It has no health, so none of the destructible's set-up runs.
void BarrierWall::InternalInit() {
    if (m_LineRenderer) {
        // In local space the line goes along when the world is shifted.
        m_LineRenderer->SetUseWorldSpace(false);
        m_LineRenderer->SetPositions(Data->GetIterativeList<Vector3>(LINE_RENDERER_POSITION_KEY));
    }
    FillCenter();
    m_Collider->SetEnabled(true);
    SetRampProfile(BARRIER_ON_PROFILEID);
    UpdateLineColor(0.0f);
    if (m_FadeTrigger) m_FadeTrigger->SetSprites(m_CenterPieces);
    for (const Ref<Triggerable>& triggerable : m_Triggerables) triggerable->ResetTrigger();
}

void BarrierWall::Activate() {
    SetRampProfile(BARRIER_OFF_PROFILEID);
    UpdateLineColor(1.0f);
    for (const Ref<Triggerable>& triggerable : m_Triggerables) triggerable->Trigger(this, {});
    m_Collider->SetEnabled(false);
}

void BarrierWall::SetRampProfile(std::string_view profile) {
    if (m_ColorRampInitializer) m_ColorRampInitializer->SetProfile(profile);
}

void BarrierWall::UpdateLineColor(float ratio) {
    if (!m_LineRenderer) return;
    Gradient gradient;
    if (ratio < 1.0f) gradient.colorKeys.push_back({m_BarrierOnColor, 1.0f - ratio - COLOR_GRADIENT_DIFFERENCE});
    if (ratio > 0.0f) gradient.colorKeys.push_back({m_BarrierOffColor, 1.0f - ratio});
    m_LineRenderer->SetColorGradient(gradient);
}
