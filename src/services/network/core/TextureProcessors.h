#pragma once

#include "engine/render/Image.h"

// The picture processors that the hub button and the drawer both resize their icons with.
namespace TavixStudios::TavixNetwork {

namespace Textures {

class ITexture2DProcessor {
public:
    virtual ~ITexture2DProcessor() = default;
    virtual Engine::Image Process(const Engine::Image* texture) = 0;
};

/// A smooth resize of a picture: a bicubic sample blended halfway with the nearest pixel.
class BicubicTexture2DProcessor final : public ITexture2DProcessor {
public:
    Engine::Vector2 Size() const { return m_Size; }
    void SetSize(Engine::Vector2 size) { m_Size = size; }
    /// Throws ArgumentNullException "texture" for null.
    Engine::Image Process(const Engine::Image* texture) override;
    static Engine::Image SampleBicubic(const Engine::Image* texture, Engine::Vector2 size);

private:
    Engine::Vector2 m_Size{0.0f, 0.0f};
};

}  // namespace Textures

}  // namespace TavixStudios::TavixNetwork
