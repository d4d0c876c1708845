#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// ARGB32 keeps 8 bits a channel; RGB565 keeps 16 bits a pixel and no alpha, for opaque pictures.
enum class RenderTextureFormat { ARGB32, RGB565 };
ENGINE_ENUM(RenderTextureFormat, ARGB32, RGB565);

/// A texture that cameras and blits draw into. Its colours are premultiplied: show it with Engine/Premultiplied
/// unless it is opaque. It takes no memory until it is first used, and starts out clear.
class RenderTexture final : public Texture {
public:
    static void Describe(Fields<RenderTexture>& fields);

    RenderTexture() : RenderTexture(256, 256) {}
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    RenderTextureFormat Format() const { return m_Format; }

    void Clear(Color color = Color::Clear);
    /// What has been drawn, with straight alpha; all clear when there is no display.
    Image ReadPixels();
    /// Frees its memory, and loses its picture, until the next use.
    void Release() { DropFromGpu(); }

private:
    std::unique_ptr<GpuTexture> CreateOnGpu() override;

    RenderTextureFormat m_Format = RenderTextureFormat::ARGB32;
};

}  // namespace Engine
