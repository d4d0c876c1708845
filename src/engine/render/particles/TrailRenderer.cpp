/*
 * Lays points along the object's path and draws them as a ribbon. Once a frame Simulate ages the
 * points, adds one at the front and trims the back by age. Draw then places each point between the
 * two ends by its `way`, which sets width, colour and texture position.
 */
#include "engine/render/particles/TrailRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Batch.h"
#include "engine/render/particles/ParticlePainter.h"
#include "engine/render/particles/Teleport.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(TrailRenderer, Renderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Optional("duration", &TrailRenderer::m_Duration);
    fields.Optional("minVertexDistance", &TrailRenderer::m_MinVertexDistance);
    fields.Optional("emitting", &TrailRenderer::m_IsEmitting);
    fields.Optional("width", &TrailRenderer::m_WidthMultiplier);
    fields.Optional("widthCurve", &TrailRenderer::m_WidthCurve);
    fields.Optional("gradient", &TrailRenderer::m_ColorGradient);
    fields.Optional("texture", &TrailRenderer::m_Texture);
    fields.Optional("textureMode", &TrailRenderer::m_TextureMode);
    fields.Optional("additive", &TrailRenderer::m_IsAdditive);
    fields.Optional("capVertices", &TrailRenderer::m_CapVertices);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    FrameLoop::At(FramePhase::Particles).Add(this, &TrailRenderer::Simulate);
}

void TrailRenderer::OnDisable() {
    FrameLoop::At(FramePhase::Particles).Remove(this, &TrailRenderer::Simulate);
    Clear();
    Renderer::OnDisable();
}

Ref<Material> TrailRenderer::DefaultMaterial() const {
    return EffectMaterial(m_IsAdditive);
}

void TrailRenderer::Simulate() {
    const Vector3 position = GetTransform()->Position();
    // Kept up to date even while not emitting. After a spell disabled the travel may be stale, but
    // OnDisable has emptied the points it could shift.
    const Vector3 travel = position - std::exchange(m_LastPosition, position);
    for (Point& point : m_Points) {
        point.age += Time::DeltaTime();
        // Shifting the points before Extend keeps the trail's shape and keeps the jump out of
        // `way`.
        if (IsTeleport(travel)) point.position += travel;
    }

    // Drops what is left of the old trail, which the new point would otherwise be joined to.
    if (m_IsEmitting && !m_WasEmitting) Clear();
    m_WasEmitting = m_IsEmitting;
    if (m_IsEmitting) Extend(position);
    Expire();
}

// With a minimum distance of 0.25 and 0.1 travelled per frame, the points at 0.1 and 0.2 are
// replaced; the one at 0.3 stays when 0.4 is laid.
void TrailRenderer::Extend(Vector3 position) {
    // The newest point rides on the object until it is far enough from the one before to be left behind.
    if (m_Points.size() >= 2 && m_Points[0].way - m_Points[1].way < m_MinVertexDistance) m_Points.pop_front();
    const float way = m_Points.empty() ? 0.0f : m_Points[0].way + glm::distance(m_Points[0].position, position);
    m_Points.push_front({position, 0.0f, way});
}

void TrailRenderer::Expire() {
    while (!m_Points.empty() && m_Points.back().age > m_Duration) {
        const Point last = m_Points.back();
        m_Points.pop_back();
        // When the next point is too old as well, the loop drops it in turn; at exactly the
        // duration it already serves as the tail.
        if (m_Points.empty() || m_Points.back().age >= m_Duration) continue;

        // The tail slides along its last stretch, where dropping the whole of it would make it jerk.
        const Point next = m_Points.back();
        // With a duration of 0.5 and ages 0.6 and 0.4, the share is 0.5: the new tail lies midway.
        // Its age is exactly the duration, so the loop ends.
        const float share = Mathf::InverseLerp(last.age, next.age, m_Duration);
        m_Points.push_back(
            {Vectors::Lerp(last.position, next.position, share), m_Duration, Mathf::Lerp(last.way, next.way, share)});
    }
}

float TrailRenderer::WidthAt(float share) const {
    return m_WidthMultiplier * (m_WidthCurve.Length() > 0 ? m_WidthCurve.Evaluate(share) : 1.0f);
}

Bounds TrailRenderer::ComputeBounds() const {
    Bounds bounds(m_Points.empty() ? GetTransform()->Position() : m_Points[0].position, Vectors::Zero);
    for (const Point& point : m_Points) bounds.Encapsulate(point.position);

    float widest = WidthAt(0.0f);
    // Looks at the keys too, as the trail may be widest away from the object.
    for (const Keyframe& key : m_WidthCurve.Keys()) widest = std::max(widest, m_WidthMultiplier * key.value);
    bounds.Expand({widest, widest, 0.0f});
    return bounds;
}

void TrailRenderer::Draw(Batch& batch) {
    const Ref<Material> material = SharedMaterial();
    // Equal ends mean a trail without length, which would leave no range to compute shares from.
    if (!material || m_Points.empty() || m_Points.front().way == m_Points.back().way) return;

    m_Ribbon.clear();
    for (const Point& point : m_Points) {
        if (!m_Ribbon.empty() && Vectors::Approximately(m_Ribbon.back().position, point.position)) continue;
        // For ends at 10 and 6, a point at 9 gets 0.25. Tiled, it keeps u = 9 however the ends
        // move.
        const float share = Mathf::InverseLerp(m_Points.front().way, m_Points.back().way, point.way);
        const float u = m_TextureMode == LineTextureMode::Tile ? point.way : share;
        m_Ribbon.push_back({point.position, WidthAt(share), m_ColorGradient.Evaluate(share), u});
    }
    batch.Use(*material, m_Texture.Get());
    AddRibbon(batch, m_Ribbon, m_CapVertices);
}

}  // namespace Engine
