#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh. Without a material it draws nothing, but still has bounds and reports its visibility.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(Passive{}) {}

    static void Describe(Fields<MeshRenderer>& fields);

    /// Its own mesh once GetMesh has made one.
    Ref<Mesh> SharedMesh() const;
    void SetSharedMesh(Ref<Mesh> mesh);
    /// A mesh that only this renderer uses: a copy of the shared one at the first call, or empty if there is none.
    Mesh& GetMesh();

    /// Multiplies the vertex colours, without costing a material or a mesh of its own.
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

private:
    Bounds ComputeBounds() const override;
    void PrefetchDrawing() const override;
    void Draw(Batch& batch) override;
    Ref<Material> DefaultMaterial() const override { return nullptr; }
    Mesh* CurrentMesh() const;

    Ref<Mesh> m_Mesh;
    Owned<Mesh> m_OwnMesh;
    bool m_UsesOwnMesh = false;
    Color m_Color = Color::White;
};

}  // namespace Engine
