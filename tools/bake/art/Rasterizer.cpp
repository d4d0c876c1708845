/*
 * Renders SVG text with librsvg into a pixel buffer through cairo, then copies it into an Image.
 * Cairo keeps colours multiplied by alpha, so each pixel is divided back on the way.
 */
#include "bake/art/Rasterizer.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace Bake {

namespace {

[[noreturn]] void Fail(GError* error) {
    // The message is copied first, as g_clear_error frees the error that holds it.
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw std::invalid_argument(message);
}

// Adding half of alpha rounds to the nearest value: red 64 at alpha 128 gives (64 * 255 + 64) /
// 128 = 128.
Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return uint8_t(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha); };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Image Rasterize(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Fail(error);

    std::vector<uint32_t> canvas(size_t(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool isDrawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Cairo only borrows the canvas, so the context and the surface end before its pixels are
    // read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!isDrawn) Fail(error);

    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = Unpremultiply(canvas[size_t(y) * width + x]);
    }
    return image;
}

}  // namespace Bake
