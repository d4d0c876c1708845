/*
 * Keeps vertices and triangle indices in plain arrays, with bounds worked out on demand. Setters
 * that can change the vertex count go through Resize, which also drops the cached bounds;
 * GetBounds fills them in again when next asked. Triangles are accepted whether or not their
 * vertices exist yet, and IsDrawable compares the two later.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

constexpr int MAX_VERTICES = 65536;

/// A getter of one member of every vertex.
template <class T>
auto ColumnOf(T Vertex::*member) {
    // The member pointer is captured by value, since the getter outlives this call.
    return [member](const Mesh& mesh) {
        std::vector<T> column;
        for (const Vertex& vertex : mesh.Vertices()) column.push_back(vertex.*member);
        return column;
    };
}

}  // namespace

ENGINE_CLASS(Mesh, Asset);

void Mesh::Describe(Fields<Mesh>& fields) {
    fields
        .Property(
            "quad", [](Mesh& mesh) { return Vector2(mesh.GetBounds().Size()); },
            [](Mesh& mesh, Vector2 size) {
                // A size of 2 by 4 becomes the rectangle from (-1, -2) to (1, 2), replacing all
                // vertices and triangles.
                mesh.SetQuad({-size.x / 2, -size.y / 2, size.x, size.y});
            })
        .NotCopied();
    // The setters for uvs and colors throw unless their count matches the vertices, so vertices
    // has to be set before them.
    fields.Property("vertices", ColumnOf(&Vertex::position), &Mesh::SetPositions);
    // Wrapped in a lambda because a pointer to SetUVs would lose the default channel.
    fields.Property("uvs", ColumnOf(&Vertex::uv),
                    [](Mesh& mesh, const std::vector<Vector2>& uvs) { mesh.SetUVs(uvs); });
    fields.Property("colors", ColumnOf(&Vertex::color), &Mesh::SetColors);
    fields.Property(
        "triangles", [](Mesh& mesh) { return std::vector<int>(mesh.m_Triangles.begin(), mesh.m_Triangles.end()); },
        &Mesh::SetTriangles);
}

void Mesh::CopyFrom(const Mesh& other) {
    m_Vertices = other.m_Vertices;
    m_Triangles = other.m_Triangles;
    m_HighestIndex = other.m_HighestIndex;
    m_Bounds = other.m_Bounds;
}

void Mesh::Clear() {
    Resize(0);
    // m_HighestIndex may keep its old value: IsDrawable tests for an empty list first, and
    // SetTriangles sets it anew.
    m_Triangles.clear();
}

void Mesh::SetQuad(const Rect& area, const Rect& uv) {
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = {area.Min() + area.Size() * at, 0}, .uv = uv.Min() + uv.Size() * at};
    };
    SetVertices(std::array{corner({0, 0}), corner({1, 1}), corner({1, 0}), corner({0, 1})});
    // For an area of positive size both triangles run clockwise and share the diagonal from corner
    // 0 to corner 1.
    SetTriangles(std::array{0, 1, 2, 1, 0, 3});
}

std::span<Vertex> Mesh::EditVertices() {
    m_Bounds.reset();
    return m_Vertices;
}

void Mesh::SetVertices(std::span<const Vertex> vertices) {
    Resize(vertices.size());
    std::ranges::copy(vertices, m_Vertices.begin());
}

void Mesh::SetPositions(std::span<const Vector3> positions) {
    Resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) m_Vertices[i].position = positions[i];
}

void Mesh::SetUVs(std::span<const Vector2> uvs, int channel) {
    static constexpr Vector2 Vertex::*CHANNELS[] = {&Vertex::uv, &Vertex::uv2, &Vertex::uv3};
    if (channel < 0 || channel >= std::ssize(CHANNELS)) throw ArgumentOutOfRange("channel");
    ExpectOneForEachVertex(uvs.size());
    for (std::size_t i = 0; i < uvs.size(); ++i) m_Vertices[i].*CHANNELS[channel] = uvs[i];
}

void Mesh::SetColors(std::span<const Color> colors) {
    ExpectOneForEachVertex(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) m_Vertices[i].color = colors[i];
}

void Mesh::SetColor(Color color) {
    for (Vertex& vertex : m_Vertices) vertex.color = color;
}

void Mesh::SetTriangles(std::span<const int> indices) {
    if (indices.size() % 3 != 0) throw ArgumentException("A triangle has three indices.", "indices");
    // Checked before anything is stored, so a throw leaves the old triangles in place, and an
    // index that passes fits 16 bits. The present vertex count is not consulted.
    if (std::ranges::any_of(indices, [](int index) { return index < 0 || index >= MAX_VERTICES; })) {
        throw ArgumentOutOfRange("indices");
    }
    m_Triangles.assign(indices.begin(), indices.end());
    m_HighestIndex = indices.empty() ? 0 : std::ranges::max(indices);
}

const Bounds& Mesh::GetBounds() const {
    if (!m_Bounds) {
        // Starting from the first vertex keeps the origin out: x values from 5 to 8 give 5 to 8,
        // not 0 to 8. An empty mesh gets a point at zero.
        Vector3 low = m_Vertices.empty() ? Vector3() : m_Vertices.front().position;
        Vector3 high = low;
        for (const Vertex& vertex : m_Vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        m_Bounds = Bounds::MinMax(low, high);
    }
    return *m_Bounds;
}

void Mesh::Resize(std::size_t vertexCount) {
    if (vertexCount > MAX_VERTICES) throw ArgumentException("A mesh holds at most 65,536 vertices.");
    m_Vertices.resize(vertexCount);
    m_Bounds.reset();
}

void Mesh::ExpectOneForEachVertex(std::size_t count) const {
    if (count != m_Vertices.size()) {
        throw ArgumentException(fmt::format("{} values were given for {} vertices.", count, m_Vertices.size()));
    }
}

}  // namespace Engine
