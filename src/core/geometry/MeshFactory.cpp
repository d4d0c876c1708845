/*
 * Turns a path into vertex rows, triangle indices and texture coordinates, and loads them into a
 * mesh. The vertices come either from a mitred strip or from a grid of sideways offsets, and both
 * run row by row along the path. The index and texture functions assume that same order, so row
 * and column counts must agree between the calls whose results are combined.
 */
#include "core/geometry/MeshFactory.h"

#include <optional>

#include "core/geometry/PhysicsHelpers.h"
#include "engine/render/Mesh.h"

using namespace Engine;
using PhysicsHelpers::Right;

namespace MeshFactory {

namespace {

/// From a joint to where the right edges of its two segments meet, for a half width of 1.
Vector2 Mitre(Vector2 incoming, Vector2 outgoing) {
    // For unit directions, dividing their sum by 1 + cosine gives the mitre its exact length.
    // Going right and then up, (1, 0) and (0, 1) give Right(1, 1) / 1 = (1, -1), the outer corner.
    // At a full reversal the divisor nears 0, and the outgoing segment's own right is used
    // instead.
    const float closeness = 1.0f + glm::dot(incoming, outgoing);
    return closeness > Vectors::kEpsilon ? Right(incoming + outgoing) / closeness : Right(outgoing);
}

// Needs at least two columns, since one would divide by zero. Three columns give 0, 0.5 and 1.
float ShareAcross(int column, int numVerticesWide) {
    return static_cast<float>(column) / static_cast<float>(numVerticesWide - 1);
}

/// Rows of vertices at each point of the path, one at each sideways offset; measured from the point that lies that
/// far across the first row, when given.
std::vector<Vector3> Grid(const PathPoints& path, std::span<const float> offsets, std::optional<float> originOffset) {
    const auto across = [&](size_t row, float offset) {
        return path.LocalPoints().at(row) + offset * Right(path.LocalDirections()[row]);
    };
    // Subtracted from every vertex, so the chosen spot in the first row becomes (0, 0). Offsets -1
    // and 3 with the middle as origin put that row's ends 2 to either side.
    const Vector2 origin = originOffset ? across(0, *originOffset) : Vector2(0.0f);

    std::vector<Vector3> vertices;
    for (size_t row = 0; row < path.LocalPoints().size(); ++row) {
        for (const float offset : offsets) vertices.emplace_back(across(row, offset) - origin, 0.0f);
    }
    return vertices;
}

}  // namespace

std::vector<Vector3> GetMeshVertices(PathPoints& path, float width, bool loop) {
    const PathPoints::Points& points = path.LocalPoints();
    // The reference is to the path's own list, so the count taken below includes the added point.
    if (loop && points.at(0) != points.back()) path.AddPoints({points.front()});

    const size_t last = points.size() - 1;
    const auto directionFrom = [&](size_t i) { return Vectors::Normalized(points.at(i + 1) - points[i]); };
    std::vector<Vector3> vertices;
    for (size_t i = 0; i <= last; ++i) {
        // On a loop the first and last points coincide, so each takes the segment on the other
        // side of the seam and both get the same mitre. On an open path an end uses its only
        // segment twice, which cuts the strip off square.
        const Vector2 incoming = directionFrom(i > 0 ? i - 1 : loop ? last - 1 : 0);
        const Vector2 outgoing = directionFrom(i < last ? i : loop ? 0 : last - 1);
        const Vector2 toEdge = Mitre(incoming, outgoing) * (width / 2.0f);
        vertices.emplace_back(points[i] - toEdge, 0.0f);
        vertices.emplace_back(points[i] + toEdge, 0.0f);
    }
    return vertices;
}

std::vector<Vector3> GetMeshVertices(const PathPoints& path, float leftOffset, float rightOffset,
                                     bool localToBottomMiddle, int numVerticesWide) {
    std::vector<float> offsets;
    for (int column = 0; column < numVerticesWide; ++column) {
        offsets.push_back(Mathf::Lerp(leftOffset, rightOffset, ShareAcross(column, numVerticesWide)));
    }
    return Grid(path, offsets, localToBottomMiddle ? std::optional((leftOffset + rightOffset) / 2.0f) : std::nullopt);
}

std::vector<Vector3> GetMeshVertices(const PathPoints& path, std::span<const float> columnOffsets,
                                     bool localToFirstPoint) {
    return Grid(path, columnOffsets, localToFirstPoint ? std::optional(0.0f) : std::nullopt);
}

// Splits each cell between neighbouring rows into two triangles. With a width of 3, the first cell
// gives 0, 3, 4 and 0, 4, 1. Fewer than two rows or columns give no triangles.
std::vector<int> GetTriangles(int height, int width) {
    std::vector<int> indices;
    for (int row = 0; row < height - 1; ++row) {
        for (int column = 0; column < width - 1; ++column) {
            const int below = row * width + column;
            const int above = below + width;
            indices.insert(indices.end(), {below, above, above + 1, below, above + 1, below + 1});
        }
    }
    return indices;
}

std::vector<Vector2> GetMeshUVs(const PathPoints& path, const PathTiling& tiling) {
    std::vector<Vector2> uvs;
    for (const float ratio : path.PointRatios()) {
        const float distance = tiling.startDistance + path.Length() * ratio;
        // A start of 5, a length of 20 and a tiling distance of 10 put the halfway point at 15 /
        // 10 = 1.5.
        const float along = tiling.stretch ? 0.0f : distance / tiling.tilingDistance;
        const int columns = tiling.across.empty() ? tiling.numVerticesWide : static_cast<int>(tiling.across.size());
        for (int column = 0; column < columns; ++column) {
            float across = tiling.across.empty() ? ShareAcross(column, columns) : tiling.across[column];
            // Shares of 0.25 and 0.75 both become 0.5. Flipping comes afterwards, so both options
            // together give 1 at the edges and 0 in the middle.
            if (tiling.mirror) across = Mathf::PingPong(across * 2.0f, 1.0f);
            if (tiling.flip) across = 1.0f - across;
            uvs.push_back(tiling.swapAxis ? Vector2(along, across) : Vector2(across, along));
        }
    }
    return uvs;
}

std::vector<Vector2> GetMeshUVs(const std::vector<Vector3>& vertices, Vector2 worldUVTiling, const Transform& parent,
                                float worldScale) {
    if (vertices.empty()) return {};
    const Vector2 tile = worldUVTiling * worldScale;
    // Whole tiles are dropped, so that the numbers stay small far up the road.
    const Vector2 first = parent.TransformPoint(vertices.front());
    // With a tile of 4 and a first vertex at 10, this is 2 / 4 = 0.5. A vertex at 13 then gets 3 /
    // 4 + 0.5 = 1.25 rather than 3.25, the same place in the texture.
    const Vector2 firstUV = glm::mod(first, tile) / tile;

    std::vector<Vector2> uvs;
    for (const Vector3& vertex : vertices)
        uvs.push_back((Vector2(parent.TransformPoint(vertex)) - first) / tile + firstUV);
    return uvs;
}

void ApplyMesh(Mesh& mesh, const sMeshData& meshData) {
    mesh.Clear();
    mesh.SetPositions(meshData.Vertices);
    mesh.SetTriangles(meshData.Triangles);
    if (!meshData.UVs.empty()) mesh.SetUVs(meshData.UVs);
}

void ApplyMesh(Mesh& mesh, const PathPoints& path, std::span<const float> columnOffsets, bool localToFirstPoint) {
    sMeshData data;
    data.Vertices = GetMeshVertices(path, columnOffsets, localToFirstPoint);
    // One row for each point and one column for each offset, exactly as Grid lays them out.
    data.Triangles = GetTriangles(static_cast<int>(path.LocalPoints().size()), static_cast<int>(columnOffsets.size()));
    ApplyMesh(mesh, data);
}

}  // namespace MeshFactory
