/*
 * Gathers world-space triangles in two arrays and draws them in one call when the material,
 * texture or clip changes, the indices run out, or the batch ends. The Add methods get their room
 * from Append, which first draws the run before if the new piece cannot join it. Begin has to come
 * first, since both drawing and clipping use its matrix or viewport.
 */
#include "engine/render/Batch.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

// The highest index is then 65535, the last that 16 bits can hold.
constexpr std::size_t MAX_VERTICES = 65536;
constexpr std::uint16_t QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void Batch::Begin(const Matrix4& viewProjection, const Rect& viewport) {
    m_ViewProjection = viewProjection;
    m_Viewport = viewport;
    m_Clip.reset();
}

void Batch::End() {
    Flush();
    m_Wanted = {};
}

// The returned pointer holds only until the next Append, which may draw the run or move the array.
Vertex* Batch::Append(std::size_t vertexCount, std::span<const std::uint16_t> indices) {
    // The flush must come before m_Paint changes, as it draws the old run with the old paint. At
    // 65534 vertices, a quad would end at 65538, so it starts a new run at 0.
    if (m_Wanted != m_Paint || m_VertexCount + vertexCount > MAX_VERTICES) Flush();
    m_Paint = m_Wanted;
    const std::size_t first = m_VertexCount;
    m_VertexCount += vertexCount;
    if (m_Vertices.size() < m_VertexCount) m_Vertices.resize(m_VertexCount * 2);
    if (m_Indices.size() < m_IndexCount + indices.size()) m_Indices.resize((m_IndexCount + indices.size()) * 2);
    // Indices count from the piece's own first vertex: the second quad of a run gets 4, 5, 6, 4,
    // 6, 7.
    for (const std::uint16_t index : indices) m_Indices[m_IndexCount++] = static_cast<std::uint16_t>(first + index);
    return m_Vertices.data() + first;
}

void Batch::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    Vertex* const corners = Append(4, QUAD_INDICES);
    corners[0] = a;
    corners[1] = b;
    corners[2] = c;
    corners[3] = d;
}

void Batch::AddRect(const Matrix4& localToWorld, const Rect& area, const Rect& uv, Color color) {
    AddRect(localToWorld, area, uv, color, Rect{});
}

void Batch::AddRect(const Matrix4& localToWorld, const Rect& area, const Rect& uv, Color color, const Rect& uv2) {
    const Vector3 origin = Matrices::MultiplyPoint(localToWorld, {area.x, area.y, 0});
    // The matrix's first two columns are the local axes in the world, so the other corners follow
    // by adding sides.
    const Vector3 right = Vector3(localToWorld[0]) * area.width;
    const Vector3 up = Vector3(localToWorld[1]) * area.height;
    AddQuad({origin, color, uv.Min(), uv2.Min()}, {origin + right, color, {uv.XMax(), uv.y}, {uv2.XMax(), uv2.y}},
            {origin + right + up, color, uv.Max(), uv2.Max()},
            {origin + up, color, {uv.x, uv.YMax()}, {uv2.x, uv2.YMax()}});
}

void Batch::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    std::ranges::copy(vertices, Append(vertices.size(), indices));
}

// Vertices are transformed here, so meshes at different places can share a draw call.
void Batch::AddMesh(const Mesh& mesh, const Matrix4& localToWorld, Color tint) {
    if (!mesh.IsDrawable()) return;
    Vertex* target = Append(mesh.Vertices().size(), mesh.Triangles());
    for (const Vertex& vertex : mesh.Vertices()) {
        *target++ = {Matrices::MultiplyPoint(localToWorld, vertex.position), vertex.color * tint, vertex.uv, vertex.uv2,
                     vertex.uv3};
    }
}

void Batch::SetClip(std::optional<Rect> worldRect) {
    if (worldRect == m_Clip) return;
    // What has been gathered still belongs to the old clip.
    Flush();
    m_Clip = worldRect;
    if (!worldRect) return Gpu::Current()->SetClip(std::nullopt);

    const auto toPixels = [this](Vector2 point) {
        const Vector2 projected = Matrices::MultiplyPoint(m_ViewProjection, Vector3(point, 0));
        // Maps -1..1 to the viewport: 0.5 in one 800 wide that starts at 0 gives pixel 600.
        return m_Viewport.Min() + (projected * 0.5f + 0.5f) * m_Viewport.Size();
    };
    // The projection may flip an axis, so the corners are put in order again.
    const Vector2 low = glm::min(toPixels(worldRect->Min()), toPixels(worldRect->Max()));
    const Vector2 high = glm::max(toPixels(worldRect->Min()), toPixels(worldRect->Max()));
    Gpu::Current()->SetClip(PixelRect::Round(Rect::MinMax(low.x, low.y, high.x, high.y)));
}

void Batch::Flush() {
    // The counts are reset whether or not anything is drawn, so a run whose material does not bind
    // is dropped.
    const std::span vertices(m_Vertices.data(), std::exchange(m_VertexCount, 0));
    const std::span indices(m_Indices.data(), std::exchange(m_IndexCount, 0));
    if (!indices.empty() && m_Paint.material && m_Paint.material->Bind(m_ViewProjection, m_Paint.mainTexture)) {
        Gpu::Current()->Draw(vertices, indices);
    }
}

}  // namespace Engine
