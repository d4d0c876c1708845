#pragma once

#include <span>

#include "core/geometry/PathPoints.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

/// Meshes along a path. Vertices come in rows, one for each of its points, each row from left to right.
namespace MeshFactory {

inline constexpr int DEFAULT_NUM_VERTICES_WIDE = 2;

struct sMeshData {
    std::vector<Engine::Vector3> Vertices;
    std::vector<int> Triangles;
    std::vector<Engine::Vector2> UVs;
    Engine::Ref<Engine::Material> Material;
    std::string Name;
};

/// How a texture lies along a path.
struct PathTiling {
    float tilingDistance = 1.0f;
    float startDistance = 0.0f;
    bool flip = false;
    bool stretch = false;  ///< One row of the texture for the whole length.
    bool mirror = false;   ///< 0 at both edges and 1 in the middle.
    int numVerticesWide = DEFAULT_NUM_VERTICES_WIDE;
    bool swapAxis = false;
    /// Each column's place across the texture, in place of even shares from 0 to 1 over `numVerticesWide`.
    std::vector<float> across;
};

/// A mitred strip. With `loop`, a path that does not end on its first point is given that point.
std::vector<Engine::Vector3> GetMeshVertices(PathPoints& path, float width, bool loop);
/// A grid between two sideways offsets; with `localToBottomMiddle`, measured from the middle of its first row.
std::vector<Engine::Vector3> GetMeshVertices(const PathPoints& path, float leftOffset, float rightOffset,
                                             bool localToBottomMiddle, int numVerticesWide);
/// A grid with a column at each of these sideways offsets, from left to right; with `localToFirstPoint`, measured
/// from the path's first point.
std::vector<Engine::Vector3> GetMeshVertices(const PathPoints& path, std::span<const float> columnOffsets,
                                             bool localToFirstPoint);
std::vector<int> GetTriangles(int height, int width);

std::vector<Engine::Vector2> GetMeshUVs(const PathPoints& path, const PathTiling& tiling);
/// Anchored in the world, so that separate meshes continue each other's texture.
std::vector<Engine::Vector2> GetMeshUVs(const std::vector<Engine::Vector3>& vertices, Engine::Vector2 worldUVTiling,
                                        const Engine::Transform& parent, float worldScale);

/// Both replace what the mesh holds.
void ApplyMesh(Engine::Mesh& mesh, const sMeshData& meshData);
void ApplyMesh(Engine::Mesh& mesh, const PathPoints& path, std::span<const float> columnOffsets,
               bool localToFirstPoint);

}  // namespace MeshFactory
