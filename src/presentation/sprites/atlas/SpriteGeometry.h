#pragma once

#include "engine/base/Math.h"

namespace Engine {
class Mesh;
}
struct SpriteData;

/// Fills `mesh` with the sprite, grown about its pivot to `size`. A side of 0 stays as drawn. The borders of a
/// nine-slice sprite keep their thickness for as long as they fit.
void FillSpriteMesh(Engine::Mesh& mesh, const SpriteData& sprite, Engine::Vector2 size);
