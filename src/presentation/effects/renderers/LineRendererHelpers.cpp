/*
 * Holds two helpers for line renderers. One fills a four-cornered line with a mesh built in Awake
 * and reshaped by UpdateMesh; the other rescales the line's width late in each frame from the
 * width it had in Awake.
 */
#include "presentation/effects/renderers/LineRendererHelpers.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace {
constexpr int kCorners = 4;
}

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

ENGINE_CLASS(LineRendererBackground, Component);

void LineRendererBackground::Describe(Fields<LineRendererBackground>& fields) {
    fields.Requires<MeshRenderer>();
    fields.Required("m_LineRenderer", &LineRendererBackground::m_LineRenderer);
    fields.Required("m_Material", &LineRendererBackground::m_Material);
}

void LineRendererBackground::Awake() {
    // Decided once: a line without four points at this moment gets no fill later either. It must
    // be set before UpdateMesh, which checks it.
    m_HasMesh = m_LineRenderer->PositionCount() == kCorners;
    if (!m_HasMesh) return;

    UpdateMesh();
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // Two triangles share the diagonal from corner 0 to corner 2, so the points must run round the
    // outline in order. The positions are set first because these indices refer to them.
    renderer->GetMesh().SetTriangles(std::array{0, 1, 2, 0, 2, 3});
    renderer->GetMesh().SetUVs(std::array{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    renderer->SetSharedMaterial(m_Material);
}

void LineRendererBackground::UpdateMesh() {
    // If the point count has changed since, the mesh keeps its last shape.
    if (m_HasMesh && m_LineRenderer->PositionCount() == kCorners) {
        GetComponent<MeshRenderer>()->GetMesh().SetPositions(m_LineRenderer->Positions());
    }
}

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities

namespace TavixStudios::Velkar {

ENGINE_CLASS(LineRendererScaleFixer, Component);

void LineRendererScaleFixer::Describe(Fields<LineRendererScaleFixer>& fields) {
    fields.Required("m_LineRenderer", &LineRendererScaleFixer::m_LineRenderer);
    fields.Optional("m_InitialScale", &LineRendererScaleFixer::m_InitialScale);
    fields.Optional("m_UseLossyScale", &LineRendererScaleFixer::m_UseLossyScale);
}

void LineRendererScaleFixer::Awake() {
    m_InitialLaneWidth = m_LineRenderer->WidthMultiplier();
}

void LineRendererScaleFixer::LateUpdate() {
    if (!m_LineRenderer) return;
    const Vector3 scale = m_UseLossyScale ? GetTransform()->WorldScale() : GetTransform()->LocalScale();
    // Worked out from the first width, so the scale does not build up over frames: 0.2 at scale 3
    // with an initial scale of 1.5 gives 0.4. Only x counts, and the initial x must not be zero.
    m_LineRenderer->SetWidthMultiplier(m_InitialLaneWidth * scale.x / m_InitialScale.x);
}

}  // namespace TavixStudios::Velkar
