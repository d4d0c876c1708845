/*
 * Chooses between an assigned mesh and a private copy, and hands the chosen one to bounds,
 * prefetching and drawing through CurrentMesh. The private mesh is made at the first GetMesh and
 * kept for reuse when another mesh is assigned.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/base/Prefetch.h"
#include "engine/render/Batch.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(MeshRenderer, Renderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Optional("mesh", &MeshRenderer::m_Mesh);
    fields.Optional("color", &MeshRenderer::m_Color);
}

Ref<Mesh> MeshRenderer::SharedMesh() const {
    return CurrentMesh();
}

void MeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    // Handing back the private mesh leaves m_Mesh alone. Without the null test, null would match a
    // private mesh never made, and the old m_Mesh would stay.
    m_UsesOwnMesh = mesh && mesh == m_OwnMesh;
    if (!m_UsesOwnMesh) m_Mesh = mesh;
}

Mesh& MeshRenderer::GetMesh() {
    if (!m_OwnMesh) m_OwnMesh = Create<Mesh>();
    // Copies only on the switch to the private mesh, so later calls keep the edits made to it.
    if (!std::exchange(m_UsesOwnMesh, true)) {
        m_OwnMesh->Clear();
        if (m_Mesh) m_OwnMesh->CopyFrom(*m_Mesh);
    }
    return *m_OwnMesh;
}

Mesh* MeshRenderer::CurrentMesh() const {
    return m_UsesOwnMesh ? m_OwnMesh.Get() : m_Mesh.Get();
}

Bounds MeshRenderer::ComputeBounds() const {
    const Mesh* const mesh = CurrentMesh();
    return mesh ? mesh->GetBounds().Transformed(LocalToWorld()) : WorldBoundsOf({});
}

void MeshRenderer::PrefetchDrawing() const {
    if (const Mesh* const mesh = CurrentMesh()) {
        Prefetch(mesh, sizeof(Mesh));
        Prefetch(mesh->Vertices().data(), mesh->Vertices().size_bytes());
    }
    if (const Transform* const transform = GetTransform().Get()) Prefetch(&transform->LocalToWorld(), sizeof(Matrix4));
}

void MeshRenderer::Draw(Batch& batch) {
    if (const Mesh* const mesh = CurrentMesh()) batch.AddMesh(*mesh, LocalToWorld(), m_Color);
}

}  // namespace Engine
