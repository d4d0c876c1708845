#pragma once

#include <cstdint>
#include <vector>

#include "SpriteMotion.h"
#include "engine/render/Image.h"

namespace Bench {

/// The least that can draw the sprites: one array, one buffer and one draw call, straight on GL.
class BareSprites {
public:
    BareSprites(int count, const Engine::Image& picture);

    /// Draws into the framebuffer that is bound.
    void DrawFrame();

private:
    struct Corner {
        Engine::Vector2 position;
        Engine::Vector2 uv;
        Engine::Color32 color;
    };

    void CreateBuffers();

    std::vector<SpriteMotion> m_Sprites;
    std::vector<Corner> m_Corners;
    unsigned m_Program = 0;
    unsigned m_Texture = 0;
    unsigned m_VertexArray = 0;
    unsigned m_Buffers[2] = {};
};

}  // namespace Bench
