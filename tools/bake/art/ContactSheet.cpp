/*
 * Lays sprites out in rows as SVG text, each with its image embedded as a PNG, and rasterizes the
 * result. The cells are written before the sheet around them, because its size is known only once
 * the last one is placed.
 */
#include "bake/art/ContactSheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <memory>

#include "bake/art/Rasterizer.h"

namespace Bake {

namespace {

// In pixels.
constexpr float kRowWidth = 1600;
constexpr float kGap = 12;
constexpr float kLabelHeight = 18;
// An estimate for the sheet's font size, as the text is never measured.
constexpr float kLetterWidth = 7.2f;

std::string ToBase64(const std::string& bytes) {
    // GLib allocates the text, so g_free has to release it once the string is copied.
    const std::unique_ptr<char, void (*)(gpointer)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return text.get();
}

std::string DrawCell(const Sprite& sprite, int x, int y, float zoom) {
    // The pivot is the origin of the box's coordinates: with x -20 and a zoom of 2 it is drawn 40
    // to the right of the box's left edge.
    return fmt::format(R"svg(
        <g transform="translate({x} {y})">
          <text y="-5">{name}</text>
          <rect width="{width}" height="{height}" fill="#000" opacity="0.08"/>
          <image width="{width}" height="{height}" preserveAspectRatio="none" href="data:image/png;base64,{png}"/>
          <path d="M{pivotX} {pivotY} m-3 0 h6 m-3 -3 v6" stroke="#f0f"/>
        </g>)svg",
                       fmt::arg("x", x), fmt::arg("y", y), fmt::arg("name", sprite.name),
                       fmt::arg("width", sprite.box.width * zoom), fmt::arg("height", sprite.box.height * zoom),
                       fmt::arg("png", ToBase64(sprite.image.ToPng())), fmt::arg("pivotX", -sprite.box.x * zoom),
                       fmt::arg("pivotY", -sprite.box.y * zoom));
}

}  // namespace

Image DrawContactSheet(const std::vector<Sprite>& sprites, const ContactSheetOptions& options) {
    std::string cells;
    float x = kGap, y = kGap, right = 0, bottom = 0;
    for (const Sprite& sprite : sprites) {
        const float zoom = sprite.space.pixels * options.scale;
        const float width = std::max(sprite.box.width * zoom, float(sprite.name.size()) * kLetterWidth);
        // The first sprite of a row stays there even if it is wider than the row, which avoids an
        // empty row.
        if (x > kGap && x + width > kRowWidth) {
            x = kGap;
            y = bottom;
        }
        cells += DrawCell(sprite, int(x), int(y + kLabelHeight), zoom);
        x += width + kGap;
        // Both extents include the gap after a cell: a first cell 100 wide starts at 12 and makes
        // the sheet 124 wide.
        right = std::max(right, x);
        bottom = std::max(bottom, y + kLabelHeight + sprite.box.height * zoom + kGap);
    }

    const std::string svg = fmt::format(R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="Play" font-size="13" fill="#fff">
          <rect width="100%" height="100%" fill="{}"/>{}
        </svg>)svg",
                                        int(right), int(bottom), options.background, cells);
    return Rasterize(svg, int(right), int(bottom));
}

}  // namespace Bake
