#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Straight alpha: the colour is not multiplied by it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// In pixels from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// What filtering should find just beyond a picture's edge.
enum class Edge { Clamp, Wrap };

class Image {
public:
    Image() = default;
    Image(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height) {}

    static Image FromPng(std::string_view png);
    std::string ToPng() const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }
    Pixel At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }
    /// A row's pixels, which the next rows follow.
    Pixel* Row(int y) { return &m_Pixels[size_t(y) * m_Width]; }
    const Pixel* Row(int y) const { return &m_Pixels[size_t(y) * m_Width]; }

    /// The smallest rectangle around all that shows, grown by `margin` within the image. One pixel if nothing shows.
    PixelRect VisibleBounds(int margin) const;

    /// Copies `area` of `source` to (x, y), and surrounds it with `padding` pixels that continue its edges.
    void Paste(const Image& source, PixelRect area, int x, int y, int padding, Edge edge);

    /// Gives the transparent pixels near a shape its colour, or filtering would darken the shape's rim.
    void BleedColours();

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

}  // namespace Bake
