/*
 * Draws each trail as a fixed number of points, the newest at index 0 on the line's own object.
 * While showing, LateUpdate records a new point at a steady rate and drops the oldest; Init must
 * have run before that begins. Since the points are world positions, a world shift has to move
 * them all.
 */
#include "game/run/road/effects/SpeedLine.h"

#include "engine/render/LineRenderer.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/road/WorldShifter.h"

using namespace Engine;

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(SpeedLine, Component);

void SpeedLine::Describe(Fields<SpeedLine>& fields) {
    fields.Required("m_LineRenderers", &SpeedLine::m_LineRenderers);
    fields.Optional("m_MaxNumberOfPositionsPerLines", &SpeedLine::m_MaxNumberOfPositionsPerLines);
    fields.Optional("m_CapturePositionRate", &SpeedLine::m_CapturePositionRate);
}

void SpeedLine::Init() {
    // Once only, or a shift would move the trail twice. An Init before the run's shifter exists subscribes later.
    if (const auto shifter = InGameServiceLocator::Find<WorldShifter>(); shifter && !m_IsFollowingShifts) {
        shifter->OnWorldShifted.Add(this, &SpeedLine::OnWorldShifted);
        m_IsFollowingShifts = true;
    }
    m_Initialized = true;
    ResetLines();
}

void SpeedLine::Show() {
    if (m_IsShowing) return;
    // Must precede showing, or the trail would stretch from where it was last hidden to where the
    // object is now.
    ResetLines();
    SetShowing(true);
}

void SpeedLine::Hide() {
    if (m_IsShowing) SetShowing(false);
}

void SpeedLine::SetShowing(bool isShowing) {
    m_IsShowing = isShowing;
    for (const Ref<LineRenderer>& line : m_LineRenderers) line->GetGameObject()->SetActive(isShowing);
}

void SpeedLine::ResetLines() {
    for (const Ref<LineRenderer>& line : m_LineRenderers) {
        // With all points on one spot the trail has no length, and grows as captures replace them.
        line->SetPositions(std::vector(m_MaxNumberOfPositionsPerLines, line->GetTransform()->Position()));
    }
}

void SpeedLine::LateUpdate() {
    if (!m_Initialized || !m_IsShowing) return;
    m_CaptureDelta += Time::DeltaTime();
    if (m_CaptureDelta < m_CapturePositionRate) return;

    // Keeps the remainder, so the rate holds on average: at a rate of 0.02, a delta of 0.03
    // records one point and carries 0.01 over.
    m_CaptureDelta -= m_CapturePositionRate;
    for (const Ref<LineRenderer>& line : m_LineRenderers) {
        // Runs from the tail to the head; the other way round, point 0 would be copied into every
        // place.
        for (int i = line->PositionCount() - 1; i > 0; --i) line->SetPosition(i, line->GetPosition(i - 1));
        line->SetPosition(0, line->GetTransform()->Position());
    }
}

void SpeedLine::OnWorldShifted(Vector3 shift) {
    for (const Ref<LineRenderer>& line : m_LineRenderers) {
        for (int i = 0; i < line->PositionCount(); ++i) line->SetPosition(i, line->GetPosition(i) + shift);
    }
}

}  // namespace TavixStudios::Velkar::Common
