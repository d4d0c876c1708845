#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// Triangles in memory, up to 65,536 vertices. Changing them every frame is cheap, and the bounds follow by themselves.
class Mesh final : public Asset {
public:
    static void Describe(Fields<Mesh>& fields);

    void CopyFrom(const Mesh& other);
    void Clear();
    /// Makes it one rectangle. Its corners, in order: bottom left, top right, bottom right, top left.
    void SetQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1});

    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    std::span<const Vertex> Vertices() const { return m_Vertices; }
    /// For changing vertices in place. Ask again for each change: it is the asking that renews the bounds.
    std::span<Vertex> EditVertices();
    void SetVertices(std::span<const Vertex> vertices);

    /// Sets the vertex count too; vertices that stay keep their other values, and new ones are white.
    void SetPositions(std::span<const Vector3> positions);
    /// These throw ArgumentException unless there is one value for each vertex. Channels are 0, 1 and 2.
    void SetUVs(std::span<const Vector2> uvs, int channel = 0);
    void SetColors(std::span<const Color> colors);
    void SetColor(Color color);

    /// Three indices to a triangle.
    std::span<const std::uint16_t> Triangles() const { return m_Triangles; }
    void SetTriangles(std::span<const int> indices);

    const Bounds& GetBounds() const;
    /// False without triangles, or while one of them names a vertex that is not there.
    bool IsDrawable() const { return !m_Triangles.empty() && m_HighestIndex < VertexCount(); }

private:
    void Resize(std::size_t vertexCount);
    void ExpectOneForEachVertex(std::size_t count) const;

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint16_t> m_Triangles;
    int m_HighestIndex = 0;
    mutable std::optional<Bounds> m_Bounds;
};

}  // namespace Engine
