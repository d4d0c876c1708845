#include "game/run/hazards/BarrierWall.h"

#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/triggerables/FadeOnTrigger.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"

using namespace Engine;

ENGINE_CLASS(BarrierWall, GameEntityExpandable);

namespace {
constexpr float LAST_POINT_RAISE = 0.1f;
}  // namespace

void BarrierWall::Describe(Fields<BarrierWall>& fields) {
    fields.Optional("m_LineRenderer", &BarrierWall::m_LineRenderer);
    fields.Optional("m_LinePositions", &BarrierWall::m_LinePositions);
    fields.Optional("m_Triggerables", &BarrierWall::m_Triggerables);
    fields.Optional("m_FadeTrigger", &BarrierWall::m_FadeTrigger);
    fields.Optional("m_BarrierOnColor", &BarrierWall::m_BarrierOnColor);
    fields.Optional("m_BarrierOffColor", &BarrierWall::m_BarrierOffColor);
}

// It has no health, so none of the destructible's set-up runs.
void BarrierWall::InternalInit() {
    ReadLinePositions();
    SubdivideLinePositions();
    PlaceLinePositions();
    FillCenter();  // at the record's width
    m_Collider->SetEnabled(true);
    SetRampProfile(BARRIER_ON_PROFILEID);
    UpdateLineColor(true);
    if (m_FadeTrigger) {
        m_FadeTrigger->SetSprites(m_CenterPieces);
        m_FadeTrigger->ResetTrigger();
    }
}

void BarrierWall::ReadLinePositions() {
    std::vector<Vector3> read = Data->GetIterativeList<Vector3>(LINE_RENDERER_POSITION_KEY);
    if (!read.empty()) m_LinePositions = std::move(read);
}

// In even steps along the whole line, so that the edge between its two colours is as sharp on a long side as on a short
// one.
void BarrierWall::SubdivideLinePositions() {
    if (m_LinePositions.size() < 2) return;
    float length = 0.0f;
    for (size_t i = 1; i < m_LinePositions.size(); ++i)
        length += glm::distance(m_LinePositions[i - 1], m_LinePositions[i]);
    const float step = length / static_cast<float>(TOTAL_DIVIDED_POINTS);
    if (step <= 0.0f) return;

    std::vector<Vector3> divided{m_LinePositions.front()};
    for (size_t i = 1; i < m_LinePositions.size(); ++i) {
        const Vector3 from = m_LinePositions[i - 1];
        const float side = glm::distance(from, m_LinePositions[i]);
        const Vector3 direction = side > 0.0f ? (m_LinePositions[i] - from) / side : Vector3(0.0f);
        for (int k = 1; static_cast<float>(k) < side / step - 2.0f; ++k) {
            divided.push_back(from + direction * step * static_cast<float>(k));
        }
        divided.push_back(m_LinePositions[i]);
    }
    m_LinePositions = std::move(divided);
}

// The line stays in the wall's own space, so that it goes along when the world is shifted; its end is raised to lie
// over the plate.
void BarrierWall::PlaceLinePositions() {
    if (!m_LineRenderer) return;
    m_LineRenderer->SetUseWorldSpace(false);
    std::vector<Vector3> placed = m_LinePositions;
    if (!placed.empty()) placed.back().z += LAST_POINT_RAISE;
    m_LineRenderer->SetPositions(placed);
}

void BarrierWall::Activate() {
    SetRampProfile(BARRIER_OFF_PROFILEID);
    UpdateLineColor(false);
    for (const Ref<Triggerable>& triggerable : m_Triggerables) triggerable->Trigger(this, {});
    m_Collider->SetEnabled(false);
}

void BarrierWall::SetRampProfile(std::string_view profile) {
    if (m_ColorRampInitializer) m_ColorRampInitializer->SetProfile(profile);
}

void BarrierWall::UpdateLineColor(bool barrierOn) {
    if (!m_LineRenderer) return;
    Gradient line;
    line.colorKeys = {{barrierOn ? m_BarrierOnColor : m_BarrierOffColor, 0.0f}};
    line.alphaKeys = {{1.0f, 0.0f}};
    m_LineRenderer->SetColorGradient(line);
}

// The open colour grows from the line's far end, with a hard edge between the two.
void BarrierWall::UpdateLineColor(float ratio) {
    if (!m_LineRenderer) return;
    const Color on = m_BarrierOnColor;
    const Color off = m_BarrierOffColor;
    Gradient line;
    if (Mathf::Approximately(ratio, 0.0f)) {
        line.colorKeys = {{on, 0.0f}, {on, 0.5f}, {on, 0.5f}, {on, 1.0f}};
    } else if (Mathf::Approximately(ratio, 1.0f)) {
        line.colorKeys = {{off, 0.0f}, {off, 0.5f}, {off, 0.5f}, {off, 1.0f}};
    } else {
        line.colorKeys = {
            {on, 0.0f}, {on, 1.0f - (ratio + COLOR_GRADIENT_DIFFERENCE)}, {off, 1.0f - ratio}, {off, 1.0f}};
    }
    line.alphaKeys = {{1.0f, 0.0f}};
    m_LineRenderer->SetColorGradient(line);
}

void BarrierWall::OnRemoved() {
    GameEntityExpandable::OnRemoved();
    if (m_LineRenderer) m_LineRenderer->SetPositionCount(0);
    m_LinePositions.clear();
}
