/*
 * Splits an outline into triangles by cutting off ears, and feeds the result to a renderer, a
 * collider and point tests. Refresh is the step that carries changed vertices into the rest: it
 * triangulates first, because the flat mesh and the extruded one are both built from the stored
 * indices. Vertices are kept in local space, while length and point tests go through the
 * transform. The static functions work on plain lists and touch no component.
 */
#include "core/geometry/Polygon.h"

#include <numeric>

#include "core/geometry/Triangle.h"
#include "engine/physics/touch/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Math {
namespace {

/// Positive for a counter-clockwise outline.
float ComputeArea(std::span<const Vector2> points) {
    float area = 0.0f;
    // Starting from the last point includes the closing edge. The list must not be empty.
    Vector2 previous = points.back();
    for (const Vector2& point : points) area += Cross(std::exchange(previous, point), point);
    return area * 0.5f;
}

bool IsEar(std::span<const Vector2> points, const std::vector<int>& remaining, int a, int b, int c) {
    // On a counter-clockwise outline a corner that bends inwards or is flat gives no positive
    // area, so it cannot be cut off.
    if (Cross(points[b] - points[a], points[c] - points[a]) < Mathf::Epsilon) return false;
    // Another remaining corner inside the triangle would end up outside the rest of the outline.
    return std::ranges::none_of(remaining, [&](int other) {
        return other != a && other != b && other != c &&
               Triangle::IsInside(points[a], points[b], points[c], points[other]);
    });
}

}  // namespace

ENGINE_CLASS(Polygon, Component);

void Polygon::Describe(Fields<Polygon>& fields) {
    fields.Optional("m_Vertices", &Polygon::m_Vertices);
    fields.Optional("m_ProjectedPlane", &Polygon::m_ProjectedPlane);
    fields.Optional("m_StretchUV", &Polygon::m_StretchUV);
    fields.Optional("m_InvertU", &Polygon::m_InvertU);
    fields.Optional("m_InvertV", &Polygon::m_InvertV);
    fields.Optional("m_Render", &Polygon::m_Render);
    fields.Optional("m_UseColliderDepth", &Polygon::m_UseColliderDepth);
    fields.Optional("m_ColliderDepth", &Polygon::m_ColliderDepth);
}

std::vector<int> Polygon::Triangulate(std::span<const Vector2> points) {
    if (points.size() < 3) return {};
    std::vector<int> remaining(points.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // IsEar expects counter-clockwise order. Only the index list is turned round, so the results
    // still refer to the caller's points.
    if (ComputeArea(points) <= 0.0f) std::ranges::reverse(remaining);

    std::vector<int> indices;
    size_t tip = remaining.size() - 1;
    for (size_t misses = 0; remaining.size() > 2;) {
        const size_t count = remaining.size();
        // After a cut, tip already stands on the corner that followed the removed one, or past the
        // end, where it wraps to 0.
        const size_t before = tip < count ? tip : 0;
        tip = (before + 1) % count;
        const int a = remaining[before], b = remaining[tip], c = remaining[(tip + 1) % count];
        if (IsEar(points, remaining, a, b, c)) {
            indices.insert(indices.end(), {a, b, c});
            remaining.erase(remaining.begin() + tip);
            misses = 0;
        } else if (++misses == 2 * count) {
            return {};
        }
    }
    // Reversing the whole list also reverses each triangle, which makes them clockwise. A
    // counter-clockwise square gives 3, 0, 1, 1, 2, 3 and ends as 3, 2, 1, 1, 0, 3.
    std::ranges::reverse(indices);
    return indices;
}

Vector2 Polygon::GetRandomPoint(std::span<const Vector2> points, std::span<const int> indices) {
    if (indices.empty()) return Vector2(std::numeric_limits<float>::quiet_NaN());
    // Picks a triangle by its number, without regard to its area, and scales by 3 to reach its
    // first index.
    const int first = 3 * Engine::Random::Range(0, static_cast<int>(indices.size() / 3));
    return Triangle::GetRandomPoint(points[indices[first]], points[indices[first + 1]], points[indices[first + 2]]);
}

std::vector<Vector3> Polygon::GenerateUnitCircle(int verticesCount) {
    std::vector<Vector3> vertices;
    for (int i = 0; i < verticesCount; ++i) {
        // Four vertices give the angles 0, 90, 180 and 270 degrees; the first vertex is not
        // repeated at the end.
        const float angle = 2.0f * Mathf::Pi / verticesCount * i;
        vertices.emplace_back(std::cos(angle), std::sin(angle), 0.0f);
    }
    return vertices;
}

float Polygon::Length() const {
    const std::vector<Vector3> vertices = GetWorldSpaceVertices();
    float length = 0.0f;
    for (size_t i = 1; i < vertices.size(); ++i) length += glm::distance(vertices[i - 1], vertices[i]);
    return length;
}

void Polygon::SetRender(bool render) {
    // Catches up with vertices that changed while the polygon was hidden. One that is already
    // shown is not rebuilt.
    if (render && !m_Render) Refresh();
    m_Render = render;
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(render);
}

void Polygon::SetVertice(int index, Vector2 point) {
    // An index out of range is ignored. The mesh and the triangles keep the old shape until
    // Refresh.
    if (index >= 0 && index < std::ssize(m_Vertices)) m_Vertices[index] = Vector3(point, 0.0f);
}

void Polygon::Refresh() {
    Triangulate();
    CreateMesh();
}

// The projected vertices are in world space and the triangulation uses local x and y, but both
// keep the vertex order, so the indices fit either list.
void Polygon::Triangulate() {
    m_ProjectedVertices.clear();
    for (const Vector3& vertex : GetWorldSpaceVertices()) m_ProjectedVertices.push_back(ToVector2(vertex));
    m_TriangulationIndices = Triangulate(std::vector<Vector2>(m_Vertices.begin(), m_Vertices.end()));
}

void Polygon::CreateMesh() {
    if (!IsValid() || m_Vertices.size() < 3) return;
    // The mesh is created once and then refilled on later calls.
    if (!m_Mesh) m_Mesh = Create<Mesh>();
    m_Mesh->SetPositions(m_Vertices);
    m_Mesh->SetUVs(TextureCoordinates());
    m_Mesh->SetTriangles(m_TriangulationIndices);

    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) {
        collider->SetSharedMesh(m_UseColliderDepth ? BuildExtrudedMesh() : Ref<Mesh>(m_Mesh));
    }
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->SetSharedMesh(m_Mesh);
        renderer->SetEnabled(m_Render);
    }
}

std::vector<Vector2> Polygon::TextureCoordinates() const {
    Bounds bounds(m_Vertices.front(), Vectors::Zero);
    for (const Vector3& vertex : m_Vertices) bounds.Encapsulate(vertex);
    const Vector2 size = bounds.Size();
    // Without stretching, both axes are divided by the shorter side, which keeps the texture's
    // proportions: a 4 by 2 outline runs from 0 to 2 across and from 0 to 1 up.
    const Vector2 scale = m_StretchUV ? size : Vector2(std::min(size.x, size.y));

    std::vector<Vector2> uvs;
    for (const Vector3& vertex : m_Vertices) {
        const Vector2 uv = Vector2(vertex - bounds.Min()) / scale;
        uvs.emplace_back(m_InvertU ? 1.0f - uv.x : uv.x, m_InvertV ? 1.0f - uv.y : uv.y);
    }
    return uvs;
}

// Builds a closed slab around the flat shape. Vertex i of the outline becomes i on one face and
// count + i on the other.
Ref<Mesh> Polygon::BuildExtrudedMesh() {
    std::vector<Vector3> positions;
    for (const float side : {-0.5f, 0.5f}) {
        for (const Vector3& vertex : m_Vertices)
            positions.push_back(vertex + Vectors::Forward * (side * m_ColliderDepth));
    }

    const int count = static_cast<int>(m_Vertices.size());
    std::vector<int> triangles = m_TriangulationIndices;
    // Reading the indices backwards turns the second face's triangles round, so the two faces
    // point away from each other.
    for (size_t i = m_TriangulationIndices.size(); i-- > 0;) triangles.push_back(m_TriangulationIndices[i] + count);
    for (int i = 0; i < count; ++i) {
        // The last edge wraps to the first vertex: with 4 vertices, edge 3 gives 3, 7, 4 and 3, 4,
        // 0.
        const int next = (i + 1) % count;
        triangles.insert(triangles.end(), {i, count + i, count + next, i, count + next, next});
    }

    if (!m_ExtrudedMesh) m_ExtrudedMesh = Create<Mesh>();
    m_ExtrudedMesh->SetPositions(positions);
    m_ExtrudedMesh->SetTriangles(triangles);
    return m_ExtrudedMesh;
}

std::vector<Vector3> Polygon::GetWorldSpaceVertices() const {
    std::vector<Vector3> vertices;
    for (const Vector3& vertex : m_Vertices) vertices.push_back(ToWorldSpaceVertice(vertex));
    return vertices;
}

Vector3 Polygon::ToWorldSpaceVertice(Vector3 point) const {
    return GetTransform()->TransformPoint(point);
}

Vector3 Polygon::ToLocalSpaceVertice(Vector3 point) const {
    return GetTransform()->InverseTransformPoint(point);
}

bool Polygon::IsInside(Vector3 worldPosition) const {
    const auto corner = [&](size_t i) { return ToVector2(ToWorldSpaceVertice(m_TriangulationIndices[i])); };
    for (size_t i = 0; i < m_TriangulationIndices.size(); i += 3) {
        // The stored triangles are clockwise, so their corners are passed in reverse, in the same
        // order that IsEar uses. Corners are transformed at each call, so a moved polygon needs no
        // Refresh; without triangles the answer is false.
        if (Triangle::IsInside(corner(i + 2), corner(i + 1), corner(i), ToVector2(worldPosition))) return true;
    }
    return false;
}

}  // namespace TavixStudios::Math
