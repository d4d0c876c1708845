#pragma once

#include <span>

namespace Engine {

class Image;

/// A texture in the current GL context, which can also be drawn into.
class GpuTexture {
public:
    /// Rgb565 is 16 bits a pixel, without alpha: half the memory of Rgba, for opaque pictures.
    enum class Format { Rgba, Gray, Rgb565 };

    /// Starts out as zeros.
    GpuTexture(int width, int height, Format format);
    /// The picture, and any number of successive halvings for showing it small. Write does not renew those.
    explicit GpuTexture(std::span<const Image> levels);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsReduced() const { return m_Levels > 1; }

    /// `pixels` are tightly packed rows in the texture's format.
    void Write(int x, int y, int width, int height, const void* pixels);
    void Bind() const;
    unsigned Framebuffer();

private:
    GpuTexture(int width, int height, Format format, int levels, const void* pixels);
    void BindForEditing() const;

    int m_Width;
    int m_Height;
    Format m_Format;
    int m_Levels;
    unsigned m_Context;
    unsigned m_Texture = 0;
    unsigned m_Framebuffer = 0;
};

}  // namespace Engine
