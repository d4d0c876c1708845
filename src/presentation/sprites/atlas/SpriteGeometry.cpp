/*
 * Fills a mesh with one sprite, either as its stored geometry or as a nine-slice grid.
 * FillSpriteMesh turns the wanted size into a stretch factor per axis and picks the way. A resized
 * sprite with borders goes to FillSliced, which cuts positions and UVs along the same four lines
 * per axis and joins them with a constant triangle list.
 */
#include "presentation/sprites/atlas/SpriteGeometry.h"

#include <array>

#include "engine/render/Mesh.h"
#include "presentation/sprites/atlas/SpriteData.h"

using namespace Engine;

namespace {

/// The lines of the nine-slice grid along one axis.
constexpr int kLines = 4;
using GridLines = std::array<Vector2, kLines>;

// Six indices for each of the nine cells, wound like the default quad of SpriteData. Row 1, column
// 2 starts at vertex 6 and gives 6, 11, 7, 10, 11, 6.
constexpr auto kGridTriangles = [] {
    std::array<int, 9 * 6> indices{};
    auto next = indices.begin();
    for (int row = 0; row < kLines - 1; ++row) {
        for (int column = 0; column < kLines - 1; ++column) {
            for (const int corner : {0, kLines + 1, 1, kLines, kLines + 1, 0}) *next++ = row * kLines + column + corner;
        }
    }
    return indices;
}();

// Both borders are lengths measured inwards, so the high one is subtracted from the far edge.
GridLines Cut(Vector2 min, Vector2 max, Vector2 lowBorder, Vector2 highBorder) {
    return {min, min + lowBorder, max - highBorder, max};
}

// Relies on the first vertex and UV being the bottom left corner and the last ones the top right.
void FillSliced(Mesh& mesh, const SpriteData& sprite, Vector2 stretch) {
    // The border runs left, top, right, bottom, so the low side takes left and bottom, and the
    // high side right and top.
    const Vector2 low(sprite.border[0], sprite.border[3]);
    const Vector2 high(sprite.border[2], sprite.border[1]);
    // Shrinks borders that no longer fit. With 20 on both sides and a stretched width of 30, the
    // factor is 30 / 40 = 0.75 and each border becomes 15. The lower bound on the divisor covers
    // an axis without borders.
    const Vector2 fit = glm::min(sprite.size * stretch / glm::max(low + high, Vectors::kEpsilon), 1.0f);
    const Vector2 uvPerUnit = (sprite.uvs.back() - sprite.uvs.front()) / sprite.size;

    const GridLines positions = Cut(Vectors::XY(sprite.vertices.front()) * stretch,
                                    Vectors::XY(sprite.vertices.back()) * stretch, low * fit, high * fit);
    // The UV cuts leave out `fit`: a shrunken border still shows its whole strip of the picture,
    // squeezed.
    const GridLines uvs = Cut(sprite.uvs.front(), sprite.uvs.back(), low * uvPerUnit, high * uvPerUnit);

    std::array<Vertex, kLines * kLines> vertices;
    for (int row = 0; row < kLines; ++row) {
        for (int column = 0; column < kLines; ++column) {
            vertices[row * kLines + column] = {.position = {positions[column].x, positions[row].y, 0.0f},
                                               .uv = {uvs[column].x, uvs[row].y}};
        }
    }
    mesh.SetVertices(vertices);
    mesh.SetTriangles(kGridTriangles);
}

}  // namespace

void FillSpriteMesh(Mesh& mesh, const SpriteData& sprite, Vector2 size) {
    Vector2 stretch(1.0f);
    for (const int axis : {0, 1}) {
        // The test of the sprite's own side also prevents a division by zero.
        if (size[axis] > 0.0f && sprite.size[axis] > 0.0f) stretch[axis] = size[axis] / sprite.size[axis];
    }
    const bool isResized = stretch != Vector2(1.0f);
    // At its drawn size a nine-slice sprite needs no grid, as its stored quad looks the same.
    if (isResized && sprite.border != Vector4(0.0f)) return FillSliced(mesh, sprite, stretch);

    mesh.SetPositions(sprite.vertices);
    mesh.SetUVs(sprite.uvs);
    mesh.SetTriangles(sprite.indices);
    if (!isResized) return;
    // The anchor is already in the vertices, so scaling about the origin keeps the pivot in place.
    // At a stretch of 2, an x of -50 moves to -100.
    for (Vertex& vertex : mesh.EditVertices()) vertex.position *= Vector3(stretch, 1.0f);
}
