#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class Texture;

struct SpriteQuad {
    Ref<Texture> texture;
    Rect area;  ///< What is drawn, around the pivot.
    Rect uv;
    Vector2 size;  ///< Of the whole picture before its clear edges were trimmed, in the units of `area`.
};

/// How the engine takes pictures from an atlas: a component on the template "Atlases/<name>" implements this.
class ISpriteSource {
public:
    /// None for an unknown name.
    virtual std::optional<SpriteQuad> FindQuad(std::string_view spriteName) = 0;

protected:
    virtual ~ISpriteSource() = default;
};

}  // namespace Engine
