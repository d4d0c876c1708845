/*
 * Converts images between PNG and RGBA pixels of 8 bits a channel, and prepares them for packing.
 * Libpng's simplified interface does the conversion, and its failures become std::runtime_error.
 * The rest works pixel by pixel on rows stored without gaps.
 */
#include "bake/art/Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Bake {

namespace {

/// How far colour spreads, in pixels: enough for a sprite drawn at half its size.
constexpr int kBleedDistance = 2;

int Continue(int position, int size, Edge edge) {
    // For size 10, position -1 wraps to 9 and clamps to 0, while 10 wraps to 0 and clamps to 9.
    // The size must be at least 1.
    return edge == Edge::Wrap ? (position % size + size) % size : std::clamp(position, 0, size - 1);
}

}  // namespace

Image Image::FromPng(std::string_view png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) throw std::runtime_error(header.message);

    // Setting the format between the two calls makes libpng convert palettes, greys and 16-bit
    // channels to RGBA.
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!png_image_finish_read(&header, nullptr, image.m_Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    return image;
}

std::string Image::ToPng() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(m_Width),
                     .height = static_cast<png_uint_32>(m_Height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write replaces it with the true length, to which the result is
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, m_Pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    return png.substr(0, size);
}

PixelRect Image::VisibleBounds(int margin) const {
    // The right and bottom bounds are exclusive, so right stays 0 only if no pixel is visible.
    int left = m_Width, top = m_Height, right = 0, bottom = 0;
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // A clear image still keeps one pixel, because Continue cannot work with an empty area.
    if (right == 0) return {0, 0, 1, 1};

    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    // Visible columns 5 to 9 with a margin of 1 give left 4 and width 7.
    return {left, top, std::min(right + margin, m_Width) - left, std::min(bottom + margin, m_Height) - top};
}

void Image::Paste(const Image& source, PixelRect area, int x, int y, int padding, Edge edge) {
    // The rim lies outside x and y, so the caller must leave room for the padding on every side.
    for (int row = -padding; row < area.height + padding; ++row) {
        const int sourceY = area.y + Continue(row, area.height, edge);
        for (int column = -padding; column < area.width + padding; ++column) {
            At(x + column, y + row) = source.At(area.x + Continue(column, area.width, edge), sourceY);
        }
    }
}

void Image::BleedColours() {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            // Filled pixels keep alpha 0 and so weigh nothing for later ones, which is why working
            // in place gives the same result as reading from a copy.
            if (At(x, y).a != 0) continue;

            int r = 0, g = 0, b = 0, weight = 0;
            for (int v = std::max(y - kBleedDistance, 0); v <= std::min(y + kBleedDistance, m_Height - 1); ++v) {
                for (int u = std::max(x - kBleedDistance, 0); u <= std::min(x + kBleedDistance, m_Width - 1); ++u) {
                    const Pixel near = At(u, v);
                    r += near.r * near.a;
                    g += near.g * near.a;
                    b += near.b * near.a;
                    weight += near.a;
                }
            }
            // Weighting by alpha favours solid neighbours: red 200 at alpha 255 and red 100 at
            // alpha 85 give 59500 / 340 = 175.
            if (weight > 0) At(x, y) = {uint8_t(r / weight), uint8_t(g / weight), uint8_t(b / weight), 0};
        }
    }
}

}  // namespace Bake
