#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// Straight-alpha pixels in memory. As with texture coordinates, (0, 0) is the bottom left.
class Image {
public:
    /// Larger pictures are not decoded.
    static constexpr int MAX_SIDE = 8192;

    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// From the bytes of a PNG or JPEG file; nothing when they are neither, or damaged.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Makes the folders it needs. Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }
    /// Row by row, from the bottom.
    std::span<Color32> Pixels() { return m_Pixels; }
    std::span<const Color32> Pixels() const { return m_Pixels; }

    /// A point outside reads as the nearest edge, and is not written.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Blends the four pixels around texture coordinates (u, v).
    Color GetPixelBilinear(float u, float v) const;
    /// Half as wide and high, but at least one pixel.
    Image Halved() const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Color32> m_Pixels;
};

}  // namespace Engine
