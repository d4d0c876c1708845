/*
 * Stretches an electric bolt, and a glow if there is one, between the two points that PathFollower
 * moves. Every update while following turns the gap between the points into a size, and that size
 * sets the bolt's point spacing, arc and width. Both points start a segment at the same corner, so
 * the bolt grows out of it and shrinks again as the rear point catches up.
 */
#include "presentation/effects/electricity/ElectricityPath.h"

#include "engine/render/LineRenderer.h"
#include "presentation/effects/electricity/Electricity.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(ElectricityPath, PathFollower);

void ElectricityPath::Describe(Fields<ElectricityPath>& fields) {
    fields.Required("m_Electricity", &ElectricityPath::m_Electricity);
    fields.Optional("m_BoltPointDistanceRange", &ElectricityPath::m_BoltPointDistanceRange);
    fields.Optional("m_GlowRenderer", &ElectricityPath::m_GlowRenderer);
    fields.Optional("m_GlowFadeDistance", &ElectricityPath::m_GlowFadeDistance);
    fields.Optional("m_GlowWidthRange", &ElectricityPath::m_GlowWidthRange);
    fields.Optional("m_GlowOffset", &ElectricityPath::m_GlowOffset);
    fields.Optional("m_GlowColor", &ElectricityPath::m_GlowColor);
    fields.Optional("m_EnableOnStart", &ElectricityPath::m_EnableOnStart);
}

void ElectricityPath::Awake() {
    SetEnabled(false);
    m_Electricity->SetRefreshPositionsOnUpdate(true);
}

void ElectricityPath::Start() {
    if (m_EnableOnStart) SetEnabled(true);
}

void ElectricityPath::SetEnabled(bool isEnabled) {
    // Compared before the base call, which changes what IsFollowing returns; afterwards the two
    // would be equal and the renderers would not be switched.
    if (isEnabled != IsFollowing()) {
        m_Electricity->SetEnabled(isEnabled);
        if (m_GlowRenderer) m_GlowRenderer->SetEnabled(isEnabled);
    }
    PathFollower::SetEnabled(isEnabled);
}

void ElectricityPath::Update() {
    if (!IsFollowing()) return;
    const Vector3 forward = m_ForwardPoint->Position();
    const Vector3 rear = m_RearPoint->Position();
    // Points 3 apart with a target length of 4 give 0.75. The gap is measured straight, not round
    // corners, and the target length must not be zero.
    const float size = glm::distance(forward, rear) / m_TargetLength;
    m_Electricity->SetPointDistance(m_BoltPointDistanceRange.Lerp(size));
    m_Electricity->SetArcMultiplier(size);
    m_Electricity->SetWidthMultiplier(size);
    m_Electricity->SetPositions(rear, forward);
    if (m_GlowRenderer) UpdateGlow(forward, rear);
}

void ElectricityPath::UpdateGlow(Vector3 forward, Vector3 rear) {
    // The alpha is not clamped: past the fade distance the glow only grows brighter.
    const float faded = m_GlowFadeDistance != 0.0f ? glm::distance(forward, rear) / m_GlowFadeDistance : 1.0f;
    // With a fade distance of 4 and points 1 apart, both the alpha and the place in the width
    // range are 0.25.
    const Color color = m_GlowColor.WithAlpha(m_GlowFadeDistance > 0.0f ? faded : 1.0f);
    m_GlowRenderer->SetPositions(std::array{forward + m_GlowOffset, rear + m_GlowOffset});
    m_GlowRenderer->SetStartColor(color);
    m_GlowRenderer->SetEndColor(color);
    m_GlowRenderer->SetWidthMultiplier(m_GlowWidthRange.Lerp(faded));
}

}  // namespace TavixStudios::Velkar::VFX
