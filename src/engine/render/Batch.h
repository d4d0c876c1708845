#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace Engine {

class Material;
class Mesh;
class Texture;

/// Takes world-space triangles in drawing order, and joins runs that share a material into one draw call.
/// It exists only while something is really drawn, and reads each material when its run ends.
class Batch {
public:
    /// Sets the material of what follows. `mainTexture` stands in for the material's own.
    void Use(const Material& material, Texture* mainTexture = nullptr) { m_Wanted = {&material, mainTexture}; }

    /// Corners go around the quad, either way: no face is culled.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// The rectangle `area` of a local space, showing the part `uv` of the texture.
    void AddRect(const Matrix4& localToWorld, const Rect& area, const Rect& uv, Color color);
    /// The same, with second coordinates `uv2` over it.
    void AddRect(const Matrix4& localToWorld, const Rect& area, const Rect& uv, Color color, const Rect& uv2);
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    void AddMesh(const Mesh& mesh, const Matrix4& localToWorld, Color tint = Color::White);

    /// Cuts what follows to a rectangle of the world's xy plane. A renderer that sets one takes it off again.
    void SetClip(std::optional<Rect> worldRect);
    /// Draws what has been added. Needed only before changing a material or texture that it uses.
    void Flush();

private:
    friend class RenderSystem;

    struct Paint {
        const Material* material = nullptr;
        Texture* mainTexture = nullptr;

        bool operator==(const Paint&) const = default;
    };

    /// The viewport is in the target's pixels.
    void Begin(const Matrix4& viewProjection, const Rect& viewport);
    void End();
    /// Makes room for a piece with these indices, and returns its vertices to fill.
    Vertex* Append(std::size_t vertexCount, std::span<const std::uint16_t> indices);

    // Both only grow, so that a frame allocates and constructs nothing.
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint16_t> m_Indices;
    std::size_t m_VertexCount = 0;
    std::size_t m_IndexCount = 0;
    Paint m_Paint;   // of the run that is being gathered
    Paint m_Wanted;  // ends that run only once something is added with it
    Matrix4 m_ViewProjection;
    Rect m_Viewport;
    std::optional<Rect> m_Clip;
};

}  // namespace Engine
