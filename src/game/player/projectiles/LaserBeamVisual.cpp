/*
 * Shapes a beam from three anchors. UpdateDimensions sets length and width together, and
 * PlayParticles switches the optional particles.
 */
#include "game/player/projectiles/LaserBeamVisual.h"

#include "engine/render/particles/ParticleSystem.h"

using namespace Engine;

ENGINE_CLASS(LaserBeamVisual, Component);
ENGINE_CLASS(LaserCollider, Component);

void LaserBeamVisual::Describe(Fields<LaserBeamVisual>& fields) {
    fields.Required("m_StartAnchor", &LaserBeamVisual::m_StartAnchor);
    fields.Required("m_MiddleAnchor", &LaserBeamVisual::m_MiddleAnchor);
    fields.Required("m_EndAnchor", &LaserBeamVisual::m_EndAnchor);
    fields.Optional("m_BeamParticles", &LaserBeamVisual::m_BeamParticles);
}

void LaserBeamVisual::Awake() {
    // Zero width keeps the beam unseen until the first UpdateDimensions.
    m_BeamScale = {0.0f, 1.0f, 1.0f};
    GetTransform()->SetLocalScale(m_BeamScale);
    m_MiddleAnchorScale = {1.0f, 0.0f, 1.0f};
    m_EndAnchor->SetLocalPosition(m_StartAnchor->LocalPosition());
    m_MiddleAnchor->SetLocalPosition(m_StartAnchor->LocalPosition());
}

void LaserBeamVisual::UpdateDimensions(float length, float width) {
    m_CurrentLength = length;
    m_CurrentWidth = width;
    const Vector3 start = m_StartAnchor->LocalPosition();
    m_EndAnchor->SetLocalPosition(start + Vectors::Up * length);
    // The middle piece sits halfway and is stretched to the full length: for 6, the end is 6 above
    // the start, the middle 3 above it with a y scale of 6.
    m_MiddleAnchor->SetLocalPosition(start + Vectors::Up * length * 0.5f);
    m_MiddleAnchorScale.y = length;
    m_MiddleAnchor->SetLocalScale(m_MiddleAnchorScale);
    // Width touches just the x scale, so it leaves the length alone.
    m_BeamScale.x = width;
    GetTransform()->SetLocalScale(m_BeamScale);
}

void LaserBeamVisual::PlayParticles(bool play) {
    // Comparing with the current state keeps repeated calls from restarting particles that already
    // play.
    if (m_BeamParticles && play != m_BeamParticles->IsPlaying())
        play ? m_BeamParticles->Play() : m_BeamParticles->Stop();
}
