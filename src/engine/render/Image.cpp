#include "engine/render/Image.h"

#include <fstream>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

constexpr int CHANNELS = 4;

}  // namespace

Image::Image(int width, int height, Color32 fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Pixels(std::size_t(m_Width) * m_Height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || std::max(width, height) > MAX_SIDE) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return std::nullopt;

    Image image(width, height);
    const auto* const topRow = reinterpret_cast<const Color32*>(decoded.get());
    for (int y = 0; y < height; ++y) {
        std::copy_n(topRow + (height - 1 - y) * width, width, image.m_Pixels.begin() + y * width);
    }
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    if (IsEmpty()) return bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    const Color32* const topRow = &m_Pixels[(m_Height - 1) * m_Width];
    stbi_write_png_to_func(append, &bytes, m_Width, m_Height, CHANNELS, topRow, -m_Width * CHANNELS);
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;  // the write below reports it
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (IsEmpty() || !(std::ofstream(file, std::ios::binary) << EncodePng() << std::flush)) {
        throw IOException(fmt::format("Cannot write the picture {}.", file.string()));
    }
}

Color32 Image::GetPixel(int x, int y) const {
    if (IsEmpty()) return {0, 0, 0, 0};
    return m_Pixels[std::clamp(y, 0, m_Height - 1) * m_Width + std::clamp(x, 0, m_Width - 1)];
}

void Image::SetPixel(int x, int y, Color32 color) {
    if (x >= 0 && x < m_Width && y >= 0 && y < m_Height) m_Pixels[y * m_Width + x] = color;
}

Image Image::Halved() const {
    Image half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    Color32* target = half.m_Pixels.data();
    // An odd row or column is skipped in the middle, which keeps both halves within half a pixel of their place.
    for (int y = 0; y < half.m_Height; ++y) {
        const int row = y * 2 + (m_Height % 2 && y * 2 >= half.m_Height);
        for (int x = 0; x < half.m_Width; ++x) {
            const int column = x * 2 + (m_Width % 2 && x * 2 >= half.m_Width);
            const Color32 a = GetPixel(column, row), b = GetPixel(column + 1, row);
            const Color32 c = GetPixel(column, row + 1), d = GetPixel(column + 1, row + 1);
            const auto mean = [&](std::uint8_t Color32::*channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            *target++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

Color Image::GetPixelBilinear(float u, float v) const {
    const Vector2 point = Vector2(Mathf::Clamp01(u) * m_Width, Mathf::Clamp01(v) * m_Height) - 0.5f;
    const int x = Mathf::FloorToInt(point.x);
    const int y = Mathf::FloorToInt(point.y);
    const auto row = [&](int at) { return Color::Lerp(GetPixel(x, at), GetPixel(x + 1, at), point.x - x); };
    return Color::Lerp(row(y), row(y + 1), point.y - y);
}

}  // namespace Engine
