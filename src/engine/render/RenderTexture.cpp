/*
 * Provides a texture whose GPU side is made on demand, cleared through the shared Gpu target and
 * read back with its colours divided by alpha.
 */
#include "engine/render/RenderTexture.h"

#include "engine/assets/Fields.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {

ENGINE_CLASS(RenderTexture, Texture);

void RenderTexture::Describe(Fields<RenderTexture>& fields) {
    fields.Optional("size", &RenderTexture::m_Size);
    fields.Optional("filterMode", &RenderTexture::m_FilterMode);
    fields.Optional("wrapMode", &RenderTexture::m_WrapMode);
}

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format) : m_Format(format) {
    m_Size = glm::clamp(Vector2Int(width, height), 1, Image::MAX_SIDE);
}

void RenderTexture::Clear(Color color) {
    if (GpuTexture* const texture = OnGpu()) {
        // This leaves the texture as the current target, so a pass that draws elsewhere has to set
        // its own afterwards.
        Gpu::Current()->SetTarget(texture, {0, 0, Width(), Height()});
        Gpu::Current()->Clear(color);
    }
}

Image RenderTexture::ReadPixels() {
    GpuTexture* const texture = OnGpu();
    if (!texture) return {Width(), Height()};

    Image image = Gpu::Current()->Read(texture);
    for (Color32& pixel : image.Pixels()) {
        const Color color = pixel;
        // Stored (0.5, 0, 0, 0.5) becomes (1, 0, 0, 0.5). The division turns alpha into 1, so it
        // is put back; zero alpha is skipped, having nothing to divide by.
        if (color.a > 0) pixel = Color32::From((color / color.a).WithAlpha(color.a));
    }
    return image;
}

std::unique_ptr<GpuTexture> RenderTexture::CreateOnGpu() {
    const auto format = m_Format == RenderTextureFormat::RGB565 ? GpuTexture::Format::Rgb565 : GpuTexture::Format::Rgba;
    // A described size bypasses the constructor's clamp, so sides below 1 are raised here.
    return std::make_unique<GpuTexture>(std::max(Width(), 1), std::max(Height(), 1), format);
}

}  // namespace Engine
